// A decoded picture file (JPEG, GIF, BMP or 2bp) with its size in pixels:
// for the screen (LoadFromFile, Draw) or as a bitmap of the printing kit for
// a printed page (LoadFromFileForPrinter, DrawOnPrinter). The object owns
// the one picture it holds; a second load replaces it.
#pragma once

#include "platform/imaging/DecodedPicture.h"
#include "platform/imaging/PictureLimits.h"
#include "platform/printkit/GdiTypes.h"
#include "platform/text/CString.h"

class QPainter;

class CPictureBitmap {
public:
    CPictureBitmap() = default;
    virtual ~CPictureBitmap();
    CPictureBitmap(const CPictureBitmap&) = delete;
    CPictureBitmap& operator=(const CPictureBitmap&) = delete;

    // Decodes the file for the screen, with the same results as the printer's
    // load below.
    BOOL LoadFromFile(const CString& path, const PictureDecodeLimits& limits = {});
    // Draws the screen picture with its top left at (x, y): at its own size
    // when width and height are both -1, else stretched. Nothing without one.
    BOOL Draw(QPainter& painter, int x, int y, int width, int height) const;
    // The screen picture (null when none is held).
    const QImage& GetImage() const { return m_picture.GetImage(); }

    // Decodes the file at its natural size, or scaled down to the limits.
    // TRUE when the file opened, even when it did not decode (no bitmap is
    // held then, and the report run in progress notes the picture left
    // out); FALSE, with nothing changed, when it could not be opened.
    BOOL LoadFromFileForPrinter(HDC printerDC, const CString& path, const PictureDecodeLimits& limits = {});
    // Copies the bitmap with its top left at (x, y): at its own size when
    // width and height are both -1, else stretched. Nothing without a bitmap.
    BOOL DrawOnPrinter(HDC printerDC, int x, int y, int width, int height);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    BOOL IsLoaded() const { return m_hBitmap != nullptr || !m_picture.IsNull(); }
    HBITMAP GetBitmap() const { return m_hBitmap; }

private:
    void Release();

    int m_nHeight = 0;
    int m_nWidth = 0;
    HBITMAP m_hBitmap = nullptr;
    CDecodedPicture m_picture;  // the screen's
};
