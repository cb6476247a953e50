/*
 * Sizes a picture for a printer page, then draws it. MeasureIn leaves the pixel size in m_width,
 * m_height and m_scaled, and Draw relies on them, so measuring comes first and on a page of the
 * same resolution; a height of 0 makes Draw do nothing.
 */
#include "printing/StepPicture.h"

#include <QSize>
#include <algorithm>

#include "common/LeftOutPictures.h"
#include "common/PictureBitmap.h"
#include "platform/imaging/PictureDecoder.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"

double CStepPicture::Measure(CPrintPage& page, double left)
{
    const double height = MeasureIn(page, {std::max(kPictureRight - left, 0.1), kMaxPictureHeight});
    // The 0.1 in. gap is added only to a picture that prints.
    return height > 0.0 ? height + 0.1 : 0.0;
}

double CStepPicture::MeasureIn(CPrintPage& page, const PicturePlace& place, int scaling)
{
    m_width = m_height = 0;
    m_scaled = false;
    QSize size;
    if (m_path.IsEmpty() || scaling <= 0 || page.GetPixelsPerInchY() <= 0)
        return 0.0;
    if (!ReadPictureFileSize(m_path, size) || size.isEmpty()) {
        NoteLeftOutPicture(m_path, CheckPictureFile(m_path));
        return 0.0;
    }
    // Its own size is one printer pixel per picture pixel on a 300 dpi printer.
    const double scale = scaling / 100.0 * page.GetPixelsPerInchY() / 300.0;
    const double width = size.width() * scale, height = size.height() * scale;
    const double placeWidth = place.width * page.GetPixelsPerInchX();
    const double placeHeight = place.height * page.GetPixelsPerInchY();
    // The cap of 1.0 keeps a small picture from growing to fill its place. At 600 dpi and 100
    // percent, 1200 by 900 pixels become 2400 by 1800; a place of 3 by 4 in. gives the factor
    // 0.75, so 1800 by 1350 pixels, 2.25 in. high.
    const double factor = std::min({1.0, placeWidth / width, placeHeight / height});
    m_width = std::max(1, int(width * factor));
    m_height = std::max(1, int(height * factor));
    m_scaled = m_width != size.width() || m_height != size.height();
    return double(m_height) / page.GetPixelsPerInchY();
}

void CStepPicture::Draw(CPrintPage& page, double left, double bottom)
{
    if (m_height == 0)
        return;
    PictureDecodeLimits drawnSize;
    if (m_scaled) {
        drawnSize.maxWidth = m_width;
        drawnSize.maxHeight = m_height;
    }
    CPictureBitmap picture;
    if (!picture.LoadFromFileForPrinter(page.GetDC(), m_path, drawnSize) || !picture.IsLoaded())
        return;
    const int x = int(left * page.GetPixelsPerInchX());
    const int top = int(bottom * page.GetPixelsPerInchY() - m_height);
    if (m_scaled)
        picture.DrawOnPrinter(page.GetDC(), x, top, m_width, m_height);
    else
        picture.DrawOnPrinter(page.GetDC(), x, top, -1, -1);
}
