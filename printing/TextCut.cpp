#include "printing/TextCut.h"

#include <vector>

namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\r' || c == L'\n';
}

// The ends of the text's words: where a cut may fall, shortest first.
std::vector<int> WordEnds(const CString& text)
{
    std::vector<int> ends;
    for (int i = 1; i < text.GetLength(); ++i)
        if (IsBlank(text[i]) && !IsBlank(text[i - 1]))
            ends.push_back(i);
    return ends;
}

// The longest of the candidate lengths whose part of the text fits; -1 when
// none does. A longer part never takes less room, so the search halves.
int LongestFitting(const std::vector<int>& lengths, const CString& text,
                   const std::function<bool(const CString&)>& fits)
{
    int low = 0;
    int high = int(lengths.size()) - 1;
    int found = -1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (fits(text.Left(lengths[size_t(middle)]))) {
            found = lengths[size_t(middle)];
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return found;
}

}  // namespace

CString CutAtWord(const CString& text, const std::function<bool(const CString&)>& fits)
{
    int length = LongestFitting(WordEnds(text), text, fits);
    if (length < 0) {
        std::vector<int> characters;
        for (int i = 1; i < text.GetLength(); ++i)
            characters.push_back(i);
        length = LongestFitting(characters, text, fits);
    }
    return length < 0 ? CString() : text.Left(length);
}
