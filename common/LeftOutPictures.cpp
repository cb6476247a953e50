/*
 * Finds out why a picture cannot be used and collects such pictures for the report run in
 * progress. A CLeftOutPicturesRun points one shared pointer at its own collection, and
 * NoteLeftOutPicture adds to whatever that pointer names, so drawing code need not be handed the
 * collection. Nested runs must end in the reverse order of their start, because each destructor
 * puts back the pointer its constructor found.
 */
#include "common/LeftOutPictures.h"

#include <algorithm>

#include "platform/files/CFile.h"
#include "platform/imaging/PictureDecoder.h"

namespace {

// Report runs are made on the user-interface thread only.
CLeftOutPictures* g_currentPictures = nullptr;

const wchar_t* Why(PictureTrouble trouble)
{
    // Any value but Missing gets the second wording, so None has no sensible text here.
    return trouble == PictureTrouble::Missing ? L"the file cannot be found"
                                              : L"the file is not a picture that can be read";
}

constexpr const wchar_t* kOnePictureLeftOut = L"The report leaves out this picture:";

}  // namespace

PictureTrouble CheckPictureFile(const CString& path)
{
    if (path.IsEmpty())
        return PictureTrouble::Missing;
    if (PictureFileDecodes(path))
        return PictureTrouble::None;
    // A file that opens is there but is not a picture that can be read.
    CFile file;
    return file.Open(path, CFile::modeRead) ? PictureTrouble::NotAPicture : PictureTrouble::Missing;
}

CString LeftOutPictureLine(const CString& path, PictureTrouble trouble)
{
    return FormatString(L"%s (%s)", path.GetString(), Why(trouble));
}

CString LeftOutPictureNote(const CString& path, PictureTrouble trouble)
{
    return CString(kOnePictureLeftOut) + L" " + LeftOutPictureLine(path, trouble);
}

void CLeftOutPictures::Add(const CString& path, PictureTrouble trouble)
{
    if (trouble == PictureTrouble::None)
        return;
    // Only the path is compared, so a picture used on several pages is listed once.
    const bool known =
        std::any_of(m_pictures.begin(), m_pictures.end(), [&](const LeftOut& picture) { return picture.path == path; });
    if (!known)
        m_pictures.push_back({path, trouble});
}

CString CLeftOutPictures::Message() const
{
    // An empty collection would give the plural heading alone; IsEmpty tells that case apart.
    CString text = m_pictures.size() == 1 ? kOnePictureLeftOut : L"The report leaves out these pictures:";
    for (const LeftOut& picture : m_pictures)
        text += L"\r\n" + LeftOutPictureLine(picture.path, picture.trouble);
    return text;
}

CLeftOutPicturesRun::CLeftOutPicturesRun() : m_pOuter(g_currentPictures)
{
    g_currentPictures = &m_pictures;
}

CLeftOutPicturesRun::~CLeftOutPicturesRun()
{
    g_currentPictures = m_pOuter;
}

void NoteLeftOutPicture(const CString& path, PictureTrouble trouble)
{
    if (g_currentPictures)
        g_currentPictures->Add(path, trouble);
}

bool CheckAndNotePicture(const CString& path)
{
    const PictureTrouble trouble = CheckPictureFile(path);
    // Called for good pictures too: Add drops PictureTrouble::None.
    NoteLeftOutPicture(path, trouble);
    return trouble == PictureTrouble::None;
}
