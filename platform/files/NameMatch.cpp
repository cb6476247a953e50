/*
 * Compares names through Qt's Unicode case rules, after converting the wide text to QString. The
 * wildcard matcher walks name and pattern together and folds single characters only where they
 * differ as they stand.
 */
#include "platform/files/NameMatch.h"

#include <QString>
#include <string>

namespace {

QString ToQ(std::wstring_view text)
{
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size()));
}

bool SameCharNoCase(wchar_t a, wchar_t b)
{
    if (a == b)
        return true;
    return FoldNameCase(std::wstring_view(&a, 1)) == FoldNameCase(std::wstring_view(&b, 1));
}

}  // namespace

std::wstring FoldNameCase(std::wstring_view name)
{
    return ToQ(name).toCaseFolded().toStdWString();
}

int CompareNamesNoCase(std::wstring_view a, std::wstring_view b)
{
    return ToQ(a).compare(ToQ(b), Qt::CaseInsensitive);
}

bool SameNameNoCase(std::wstring_view a, std::wstring_view b)
{
    return CompareNamesNoCase(a, b) == 0;
}

bool MatchesWildcard(std::wstring_view name, std::wstring_view pattern)
{
    // Without this a name with no dot, such as "readme", would fail for want of one.
    if (pattern == L"*.*")
        pattern = L"*";
    // Greedy match with one backtrack point: the position after the last "*".
    size_t n = 0, p = 0;
    size_t starP = std::wstring_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == L'?' || SameCharNoCase(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::wstring_view::npos) {
            // Let the last star take one more character and retry. For "aab" against "*ab", the
            // "b" fails at the second "a", so the star takes the first "a" and the rest matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}
