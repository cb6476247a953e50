#include "common/PictureBitmap.h"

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
    m_hBitmap = nullptr;
    m_nWidth = m_nHeight = 0;
}

BOOL CPictureBitmap::LoadFromFileForPrinter(HDC /*printerDC*/, const CString& path, const PictureDecodeLimits& limits)
{
    {
        CFile file;
        if (!file.Open(path, CFile::modeRead))
            return FALSE;
    }
    Release();
    m_hBitmap = CreateBitmapFromPicture(DecodePictureFile(path, limits));
    BITMAP description;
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
    const HDC memory = PDC_CreateCompatibleDC(printerDC);
    const HGDIOBJ previous = PDC_SelectObject(memory, m_hBitmap);
    if (width == -1 && height == -1)
        PDC_BitBlt(printerDC, x, y, m_nWidth, m_nHeight, memory, 0, 0, SRCCOPY);
    else
        PDC_StretchBlt(printerDC, x, y, width, height, memory, 0, 0, m_nWidth, m_nHeight, SRCCOPY);
    if (previous)
        PDC_SelectObject(memory, previous);
    PDC_DeleteDC(memory);
    return TRUE;
}
