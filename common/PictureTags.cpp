/*
 * Finds "***" tags in a text and reads or writes their parts by plain searching, with no parser
 * state. FirstTag does the cutting for StripAllTags. TagPath first rebases the tag and strips its
 * markers, and GenericPictureNumber relies on TagScaling to know which scaling text to take away.
 */
#include "common/PictureTags.h"

#include "common/Conversions.h"

namespace {

const wchar_t kMarker[] = L"***";
constexpr int kMarkerLength = 3;
const wchar_t kScaling[] = L";Scaling=";

}  // namespace

CString FirstTag(const CString& text)
{
    const int open = text.Find(kMarker);
    if (open < 0)
        return CString();
    // The search starts behind the opening marker, so "****" holds no tag.
    const int close = text.Find(kMarker, open + kMarkerLength);
    if (close < 0)
        return CString();
    return text.Mid(open, close + kMarkerLength - open);
}

CString GetFirstTag(const CString& text)
{
    return FirstTag(text);
}

CString StripTagMarkers(const CString& tag)
{
    return tag.Mid(kMarkerLength, tag.GetLength() - 2 * kMarkerLength);
}

CString StripAllTags(const CString& text)
{
    CString stripped = text;
    // A pass removes all copies of one tag and shortens the text, so the loop ends.
    for (CString tag = FirstTag(stripped); !tag.IsEmpty(); tag = FirstTag(stripped))
        stripped.Replace(tag, L"");
    return stripped;
}

CString TagKind(const CString& tag)
{
    if (tag.Find(L"Path=") >= 0)
        return L"Known Picture";
    if (tag.Find(L"Picture-") >= 0)
        return L"Generic Picture";
    return L"ERROR";
}

CString RebaseTagPath(const CString& tag, const CString& pictureCardPath)
{
    CString rebased = tag;
    if (rebased.Find(L"Path=C:\\") >= 0)
        rebased.Replace(L"C:\\", pictureCardPath);
    return rebased;
}

CString TagPath(const CString& tag, const CString& pictureCardPath)
{
    CString path = StripTagMarkers(RebaseTagPath(tag, pictureCardPath));
    const int semicolon = path.Find(L';');
    if (semicolon >= 0)
        path = path.Left(semicolon);
    path.Replace(L"Path=", L"");
    return path;
}

int TagScaling(const CString& tag)
{
    CString plain = tag;
    plain.Remove(L'*');
    // Searching "=" from here skips the one in "Path=".
    const int scaling = plain.Find(kScaling);
    if (scaling < 0)
        return 100;
    return StringToLong(plain.Mid(plain.Find(L'=', scaling) + 1));
}

CString GenericPictureTag(int number)
{
    return CString(kMarker) + L"Picture-" + IntToString(number) + kScaling + L"100" + kMarker;
}

int GenericPictureNumber(const CString& tag)
{
    CString number = tag;
    number.Replace(L"Picture-", L"");
    number.Replace(kMarker, L"");
    // "***Picture-12;Scaling=100***" is "12;Scaling=100" by now and becomes "12".
    number.Replace(CString(kScaling) + IntToString(TagScaling(tag)), L"");
    return StringToLong(number);
}
