#include "printing/StepPicture.h"

#include <algorithm>

#include "printing/PrintPage.h"
#include "printing/PageMeasures.h"

bool CStepPicture::Decode(CPrintPage& page)
{
    m_picture.reset();
    if (m_path.IsEmpty())
        return false;
    auto picture = std::make_unique<CPictureBitmap>();
    if (!picture->LoadFromFileForPrinter(page.GetDC(), m_path) || !picture->IsLoaded() ||
        picture->GetWidth() <= 0 || picture->GetHeight() <= 0)
        return false;
    m_picture = std::move(picture);
    return true;
}

double CStepPicture::Measure(CPrintPage& page, double left)
{
    m_width = m_height = 0;
    m_scaled = false;
    if (!Decode(page) || page.GetPixelsPerInchY() <= 0)
        return 0.0;
    const double placeWidth = std::max(kTextRight - left, 0.1) * page.GetPixelsPerInchX();
    const double placeHeight = kMaxPictureHeight * page.GetPixelsPerInchY();
    const int width = m_picture->GetWidth(), height = m_picture->GetHeight();
    const double factor = std::min({1.0, placeWidth / width, placeHeight / height});
    m_scaled = factor < 1.0;
    m_width = std::max(1, int(width * factor));
    m_height = std::max(1, int(height * factor));
    return double(m_height) / page.GetPixelsPerInchY() + 0.1;
}

void CStepPicture::Draw(CPrintPage& page, double left, double bottom)
{
    if (m_height == 0 || (!m_picture && !Decode(page)))
        return;
    const int x = int(left * page.GetPixelsPerInchX());
    const int top = int(bottom * page.GetPixelsPerInchY() - m_height);
    if (m_scaled)
        m_picture->DrawOnPrinter(page.GetDC(), x, top, m_width, m_height);
    else
        m_picture->DrawOnPrinter(page.GetDC(), x, top, -1, -1);
    m_picture.reset();
}
