/*
 * Sends a category's picture to the routine for its file type and returns the y where the layout
 * goes on. JPEG files go to the shared PrintPictureFile, while bitmaps are sized, decoded and
 * drawn here; both are held to the same place. A picture that is not handled returns y unchanged
 * and so takes up no room.
 */
#include "printing/BrackwellPictures.h"

#include <QSize>
#include <algorithm>

#include "common/LeftOutPictures.h"
#include "common/PictureBitmap.h"
#include "common/PictureFiles.h"
#include "platform/imaging/PictureDecoder.h"
#include "printing/PictureFile.h"
#include "printing/PrintPage.h"

namespace {

const PicturePlace kPicturePlace{kBrackwellPictureWidth, kBrackwellPictureHeight};

// The kit's pictures and the bitmaps alike: 300 of the file's pixels an inch.
constexpr double kPixelsPerInchAtFullSize = 300.0;

double PrintBitmapFile(CPrintPage& page, const CString& path, double x, double y, const CString& anchor, int scale,
                       const CString& mode)
{
    QSize size;
    if (scale <= 0)
        return y;
    if (!ReadPictureFileSize(path, size) || size.isEmpty()) {
        NoteLeftOutPicture(path, CheckPictureFile(path));
        return y;
    }
    // At scale 100, 2400 by 1200 pixels come to 8 by 4 in.; a fit factor of 0.5 then brings them
    // to the 4 in. width.
    double width = size.width() * (scale / 100.0) / kPixelsPerInchAtFullSize;
    double height = size.height() * (scale / 100.0) / kPixelsPerInchAtFullSize;
    const double fit = PictureFitFactor(width, height, kPicturePlace);
    width *= fit;
    height *= fit;
    // Measuring stops before the costly decoding and ignores the anchor, so it reports the full
    // height even for "LowerLeft".
    if (mode != L"Print")
        return y + height;
    const double top = anchor == L"LowerLeft" ? y - height : y;

    // Truncation could turn a very thin picture into zero pixels; one pixel is the least drawn.
    const int widthPx = std::max(1, int(width * page.GetPixelsPerInchX()));
    const int heightPx = std::max(1, int(height * page.GetPixelsPerInchY()));
    PictureDecodeLimits drawnSize;
    drawnSize.maxWidth = widthPx;
    drawnSize.maxHeight = heightPx;
    CPictureBitmap bitmap;
    // When loading fails nothing is drawn, but the picture's height is still returned, so what
    // follows stays where it was measured.
    if (bitmap.LoadFromFileForPrinter(page.GetDC(), path, drawnSize) && bitmap.IsLoaded())
        bitmap.DrawOnPrinter(page.GetDC(), int(x * page.GetPixelsPerInchX()), int(top * page.GetPixelsPerInchY()),
                             widthPx, heightPx);
    return top + height;
}

}  // namespace

double PrintJpegFile(CPrintPage& page, const CString& path, double x, double y, const CString& anchor, int scale,
                     const CString& mode)
{
    return PrintPictureFile(BrackwellReportUnit(), page, path, x, y, anchor, scale, mode, kPicturePlace);
}

double PrintPictureByType(CPrintPage& page, const CString& path, double x, double y, const CString& anchor, int scale,
                          const CString& mode)
{
    if (!PictureOpensOrNoted(path))
        return y;
    const CString type = ImageType(path);
    if (type == L"JPG")
        return PrintJpegFile(page, path, x, y, anchor, scale, mode);
    if (type == L"BMP")
        return PrintBitmapFile(page, path, x, y, anchor, scale, mode);
    return y;
}
