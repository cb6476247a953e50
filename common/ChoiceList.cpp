#include "common/ChoiceList.h"

namespace {

const wchar_t kOtherMarker[] = L"Other:";
constexpr int kOtherLength = 6;

// Removes every "Other:" that follows a separator; the separator stays.
// Repeated from the start, so "Other:Other:" behind a ";" goes entirely.
void RemoveOtherMarkers(CString& s)
{
    for (int p = s.Find(L";Other:"); p >= 0; p = s.Find(L";Other:"))
        s.Delete(p + 1, kOtherLength);
}

// Removes the first "]" and the bracket part it closes. A "]" before the
// first "[" goes alone; a "]" with no "[" at all closes a part that begins
// at the start of the text.
void RemoveFirstBracketPart(CString& s)
{
    const int close = s.Find(L']');
    int open = s.Find(L'[');
    if (open > close) {
        s.Delete(close);
        return;
    }
    if (open < 0)
        open = 0;
    const bool closesText = close == s.GetLength() - 1;
    if (closesText) {
        // A trailing part takes the separator before it with it.
        if (open > 0 && s[open - 1] == L';')
            s = s.Left(open - 1);
        else
            s = s.Left(open);
        return;
    }
    // A part inside the text takes the separator after it with it.
    const int end = s[close + 1] == L';' ? close + 1 : close;
    s.Delete(open, end - open + 1);
}

}  // namespace

CString FormatChoiceList(const CString& stored, const CString& delimiter)
{
    CString s = stored.Left(stored.GetLength() - 1);
    if (stored.Left(kOtherLength) == kOtherMarker)
        s.Delete(0, kOtherLength);
    RemoveOtherMarkers(s);
    while (s.Find(L']') >= 0)
        RemoveFirstBracketPart(s);

    CString out;
    for (int p = s.Find(L';'); p >= 0; p = s.Find(L';')) {
        out += s.Left(p) + delimiter + L' ';
        s = s.Mid(p + 1);
    }
    out += s;
    if (out.GetLength() > 2)
        out += L".  ";
    return out;
}
