/*
 * Cuts the section code and the cost out of report text, and turns costs into amounts and back:
 * CostText finds the cost, CostValue reads its number for adding up, and FormatTotal prints the
 * sum.
 */
#include "reportfiles/RelocationSummaryText.h"

#include <charconv>
#include <string>

namespace {

bool IsDigit(const std::wstring& s, size_t i)
{
    return i < s.size() && s[i] >= L'0' && s[i] <= L'9';
}

// The length of the cost starting at a "$", 0 when none starts there.
size_t CostLength(const std::wstring& s, size_t dollar)
{
    size_t end = dollar + 1;
    if (!IsDigit(s, end))
        return 0;
    // A comma counts only with a digit after it, so "$250, then" gives "$250". At the end of the
    // text s[end] is the terminating null, which may be read.
    while (IsDigit(s, end) || (s[end] == L',' && IsDigit(s, end + 1)))
        ++end;
    if (end < s.size() && s[end] == L'.' && IsDigit(s, end + 1) && IsDigit(s, end + 2))
        end += 3;
    return end - dollar;
}

}  // namespace

CString SectionCode(const CString& title)
{
    const int open = title.Find(L'(');
    const int close = open < 0 ? -1 : title.Find(L')', open);
    if (close < 0)
        return L"* ERROR *";
    return title.Mid(open, close - open + 1);
}

CString CostText(const CString& text)
{
    const std::wstring& s = text.str();
    // A "$" with no digit after it is passed over: "US$ or $40" gives "$40".
    for (size_t dollar = s.find(L'$'); dollar != std::wstring::npos; dollar = s.find(L'$', dollar + 1)) {
        const size_t length = CostLength(s, dollar);
        if (length > 0)
            return CString(s.substr(dollar, length).c_str());
    }
    return CString();
}

double CostValue(const CString& cost)
{
    std::string digits;
    for (wchar_t ch : cost.str()) {
        // Commas go because from_chars would stop at one: "$1,200.50" is read as "1200.50".
        if ((ch >= L'0' && ch <= L'9') || ch == L'.')
            digits += static_cast<char>(ch);
    }
    double value = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

CString FormatTotal(double total)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, total, std::chars_format::fixed, 2);
    return L"$" + CString::FromUtf8(std::string(buffer, result.ptr));
}
