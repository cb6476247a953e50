/*
 * Builds the numbers, major systems and titles that copies take, from plain strings and a copy
 * number, with no state kept between calls.
 */
#include "editor/frame/CategoryCopyRules.h"

CString CopyStepNumber(const CString& templateNumber, int n)
{
    return FormatString(L"%s.%d", templateNumber.GetString(), n);
}

CopyMajorSystem MajorSystemOfCopy(const CString& keyword, int n)
{
    CopyMajorSystem result;
    if (keyword.IsEmpty()) {
        result.majorSystem = L"Other";
        return result;
    }
    result.majorSystem = keyword;
    const wchar_t first = keyword.GetAt(0);
    const int blank = keyword.Find(L' ');
    // A keyword outside "0" to "6" or without a blank is kept as it is, so "7 Roof" stays "7 Roof"
    // and its title is not numbered. "3 Roof - Flat" with n 2 goes on and becomes "3 2Roof - Flat
    // #2".
    if (first < L'0' || first > L'6' || blank < 0)
        return result;

    result.majorSystem =
        FormatString(L"%s %d%s", keyword.Left(blank).GetString(), n, keyword.Mid(blank + 1).GetString());
    if (keyword.Find(L'-') >= 0) {
        result.majorSystem.AppendFormat(L" #%d", n);
        result.numberTitle = true;
    }
    return result;
}

CString NumberedCopyTitle(const CString& base, int n)
{
    return FormatString(L"%s #%d", base.GetString(), n);
}

std::vector<CString> CopyTitles(const CString& name, const CString& base, int n, int count)
{
    std::vector<CString> titles = {name};
    // The typed name stands for number n, so c starts at 1: base "Roof", n 2 and count 3 give the
    // name, "Roof #3" and "Roof #4".
    for (int c = 1; c < count; ++c)
        titles.push_back(NumberedCopyTitle(base, n + c));
    return titles;
}
