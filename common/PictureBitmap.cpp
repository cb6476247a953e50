/*
 * Loads a picture file into one of two forms, a screen image or a printing kit bitmap, and draws
 * it at its own or a given size. Both loads test that the file opens before they release the old
 * picture, so a failed open changes nothing. A file that opens but does not decode still gives
 * TRUE, and drawing then does nothing and also returns TRUE.
 */
#include "common/PictureBitmap.h"

#include <QPainter>

#include "common/LeftOutPictures.h"
#include "platform/files/CFile.h"
#include "platform/imaging/PictureDecoder.h"
#include "platform/printkit/GdiObjects.h"
#include "platform/printkit/PrintKit.h"

CPictureBitmap::~CPictureBitmap()
{
    Release();
}

void CPictureBitmap::Release()
{
    if (m_hBitmap)
        DeleteObject(m_hBitmap);
    // Clearing the handle keeps a later Release, such as the destructor's, from deleting the same
    // bitmap twice.
    m_hBitmap = nullptr;
    m_picture = CDecodedPicture();
    m_nWidth = m_nHeight = 0;
}

namespace {

bool CanOpen(const CString& path)
{
    CFile file;
    return file.Open(path, CFile::modeRead) != FALSE;
}

}  // namespace

BOOL CPictureBitmap::LoadFromFile(const CString& path, const PictureDecodeLimits& limits)
{
    if (!CanOpen(path))
        return FALSE;
    Release();
    m_picture = DecodePictureFile(path, limits);
    m_nWidth = m_picture.GetWidth();
    m_nHeight = m_picture.GetHeight();
    return TRUE;
}

BOOL CPictureBitmap::Draw(QPainter& painter, int x, int y, int width, int height) const
{
    if (m_picture.IsNull())
        return TRUE;
    // Both must be -1 for the natural size; a single -1 would be passed on as a real measure.
    if (width == -1 && height == -1)
        painter.drawImage(QPoint(x, y), m_picture.GetImage());
    else
        m_picture.Draw(painter, QRectF(x, y, width, height));
    return TRUE;
}

BOOL CPictureBitmap::LoadFromFileForPrinter(HDC /*printerDC*/, const CString& path, const PictureDecodeLimits& limits)
{
    if (!CanOpen(path))
        return FALSE;
    Release();
    m_hBitmap = CreateBitmapFromPicture(DecodePictureFile(path, limits));
    if (!m_hBitmap)
        NoteLeftOutPicture(path, PictureTrouble::NotAPicture);
    BITMAP description;
    // Without a bitmap the sizes stay at the 0 that Release gave them.
    if (m_hBitmap && GetObject(m_hBitmap, sizeof(description), &description)) {
        m_nWidth = description.bmWidth;
        m_nHeight = description.bmHeight;
    }
    return TRUE;
}

BOOL CPictureBitmap::DrawOnPrinter(HDC printerDC, int x, int y, int width, int height)
{
    if (!m_hBitmap)
        return TRUE;
    // A bitmap can be copied only from a device context it is selected into, hence the temporary
    // one.
    const HDC memory = PDC_CreateCompatibleDC(printerDC);
    const HGDIOBJ previous = PDC_SelectObject(memory, m_hBitmap);
    if (width == -1 && height == -1)
        PDC_BitBlt(printerDC, x, y, m_nWidth, m_nHeight, memory, 0, 0, SRCCOPY);
    else
        PDC_StretchBlt(printerDC, x, y, width, height, memory, 0, 0, m_nWidth, m_nHeight, SRCCOPY);
    // The bitmap must be deselected before the context goes, since this object keeps it and
    // deletes it later in Release.
    if (previous)
        PDC_SelectObject(memory, previous);
    PDC_DeleteDC(memory);
    return TRUE;
}
