#include "common/PictureFiles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/PictureTags.h"
#include "platform/files/DeviceFileOps.h"
#include "platform/text/Utf8.h"

namespace {

// Only the first entries of a folder are looked at, as on the handheld.
constexpr size_t kMaxFolderEntries = 101;

bool EndsWithSeparator(const CString& folder)
{
    const CString last = folder.Right(1);
    return last == L"\\" || last == L"/";
}

bool IsJpegName(const CString& name)
{
    return name.Find(L".JPG") >= 0 || name.Find(L".jpg") >= 0;
}

// Ascending by UTF-16 code units, the order the handheld sorted names in.
void SortByUtf16(std::vector<CString>& names)
{
    std::vector<std::pair<std::u16string, CString>> keyed;
    for (const CString& name : names)
        keyed.emplace_back(WideToUtf16(name.str()), name);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = keyed[i].second;
}

}  // namespace

CString NthJpeg(const CString& folder, int n)
{
    const CString error = L"ERROR";
    CStringArray listed;
    if (!EndsWithSeparator(folder) || !ListDeviceFolder(folder + L"*", listed))
        return error;

    // Sorting every name before the limit keeps the n-th picture the same
    // from run to run, whatever order the file system lists them in.
    std::vector<CString> names(listed.begin(), listed.end());
    SortByUtf16(names);
    if (names.size() > kMaxFolderEntries)
        names.resize(kMaxFolderEntries);
    std::erase_if(names, [](const CString& name) { return !IsJpegName(name); });

    if (n < 1 || static_cast<size_t>(n) > names.size())
        return error;
    return folder + names[static_cast<size_t>(n - 1)];
}

CString ImageType(const CString& path)
{
    const auto occursAfterFirst = [&path](const wchar_t* a, const wchar_t* b) {
        return path.Find(a, 1) >= 0 || path.Find(b, 1) >= 0;
    };
    if (occursAfterFirst(L"jpg", L"JPG"))
        return L"JPG";
    if (occursAfterFirst(L"bmp", L"BMP"))
        return L"BMP";
    return L"InvalidImage";
}

CString TagPictureFile(const CString& tag, const CString& pictureCardPath)
{
    const CString kind = TagKind(tag);
    if (kind == L"Known Picture")
        return TagPath(tag, pictureCardPath);
    if (kind == L"Generic Picture")
        return NthJpeg(pictureCardPath, GenericPictureNumber(tag));
    return CString();
}

std::vector<TaggedPicture> PicturesOfTags(const CString& text, const CString& pictureCardPath)
{
    std::vector<TaggedPicture> pictures;
    CString rest = text;
    for (CString tag = FirstTag(rest); !tag.IsEmpty(); tag = FirstTag(rest)) {
        rest.Replace(tag, L"");
        pictures.push_back({tag, TagPictureFile(tag, pictureCardPath), TagScaling(tag), TagKind(tag) != L"ERROR"});
    }
    return pictures;
}
