#include "printing/StepPicture.h"

#include <QSize>
#include <algorithm>

#include "common/PictureBitmap.h"
#include "platform/imaging/PictureDecoder.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"

double CStepPicture::Measure(CPrintPage& page, double left)
{
    m_width = m_height = 0;
    m_scaled = false;
    QSize size;
    if (m_path.IsEmpty() || !ReadPictureFileSize(m_path, size) || size.isEmpty() || page.GetPixelsPerInchY() <= 0)
        return 0.0;
    const double placeWidth = std::max(kTextRight - left, 0.1) * page.GetPixelsPerInchX();
    const double placeHeight = kMaxPictureHeight * page.GetPixelsPerInchY();
    const int width = size.width(), height = size.height();
    const double factor = std::min({1.0, placeWidth / width, placeHeight / height});
    m_scaled = factor < 1.0;
    m_width = std::max(1, int(width * factor));
    m_height = std::max(1, int(height * factor));
    return double(m_height) / page.GetPixelsPerInchY() + 0.1;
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
