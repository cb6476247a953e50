// A decoded picture file (JPEG, GIF, BMP or 2bp) as a bitmap of the printing
// kit, with its size in pixels, for drawing on a printed page. The object
// owns its bitmap.
#pragma once

#include "platform/imaging/PictureLimits.h"
#include "platform/printkit/GdiTypes.h"
#include "platform/text/CString.h"

class CPictureBitmap {
public:
    CPictureBitmap() = default;
    virtual ~CPictureBitmap();
    CPictureBitmap(const CPictureBitmap&) = delete;
    CPictureBitmap& operator=(const CPictureBitmap&) = delete;

    // Decodes the file at its natural size, or scaled down to the limits.
    // TRUE when the file opened, even when it did not decode (no bitmap is
    // held then); FALSE, with nothing changed, when it could not be opened.
    BOOL LoadFromFileForPrinter(HDC printerDC, const CString& path, const PictureDecodeLimits& limits = {});
    // Copies the bitmap with its top left at (x, y): at its own size when
    // width and height are both -1, else stretched. Nothing without a bitmap.
    BOOL DrawOnPrinter(HDC printerDC, int x, int y, int width, int height);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    BOOL IsLoaded() const { return m_hBitmap != nullptr; }
    HBITMAP GetBitmap() const { return m_hBitmap; }

private:
    void Release();

    int m_nHeight = 0;
    int m_nWidth = 0;
    HBITMAP m_hBitmap = nullptr;
};
