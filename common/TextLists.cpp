#include "common/TextLists.h"

#include "common/ReportText.h"

CString StripBracketPrefix(const CString& text)
{
    const int close = text.Find(L']');
    if (text.Left(1) != L"[" || close < 0)
        return text;
    return text.Mid(close + 1);
}

int FindInStringArray(const CStringArray& list, const CString& text)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i] == text)
            return i;
    return -1;
}

void SplitString(const CString& text, CStringArray& list, const CString& separator)
{
    // The report helper gives no pieces for a text without the separator,
    // where this one gives the whole text.
    SplitAtDelimiter(text, list, separator);
    if (list.IsEmpty() && !text.IsEmpty())
        list.Add(text);
}

CString JoinStringArray(const CStringArray& list, const CString& separator)
{
    CString joined;
    for (int i = 0; i < list.GetSize(); ++i) {
        if (i > 0)
            joined += separator;
        joined += list[i];
    }
    return joined;
}
