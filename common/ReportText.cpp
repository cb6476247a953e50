/*
 * Cuts texts at fixed marks, handing back pieces without changing the source text.
 */
#include "common/ReportText.h"

void SplitAtDelimiter(const CString& text, CStringArray& pieces, const CString& delimiter)
{
    pieces.RemoveAll();
    if (delimiter.IsEmpty())
        return;
    int at = text.Find(delimiter);
    if (at < 0)
        return;
    int start = 0;
    while (at >= 0) {
        pieces.Add(text.Mid(start, at - start));
        start = at + delimiter.GetLength();
        // The search goes on behind the delimiter, so "a,,b" cut at "," gives "a", "" and "b".
        at = text.Find(delimiter, start);
    }
    pieces.Add(text.Mid(start));
}

CString GetNameLicensePart(const CString& key, const CString& nameField)
{
    // For "name#12" the index is 4, giving "name" and "#12".
    const int hash = nameField.Find(L'#');
    if (key == L"Inspector")
        return hash < 0 ? nameField : nameField.Left(hash);
    if (key == L"License")
        return hash < 0 ? CString() : nameField.Mid(hash);
    return L"*ERROR*";
}

CString GetTextAfterDashes(const CString& text)
{
    const int dashes = text.Find(L"---");
    return dashes < 0 ? text : text.Mid(dashes + 3);
}
