/*
 * Stands in for a printer by counting what happens to documents and sheets while nothing is
 * printed. BeginDocument starts fresh sheet counts, BeginSheet adds a counter, and the drawing
 * methods raise the latest one. Calls and pictures build up across documents until ClearCalls, and
 * so do the printed and discarded totals, which have no reset.
 */
#include "platform/printkit/RecordingDevice.h"

#include <algorithm>
#include <utility>

RecordingDevice::RecordingDevice(DeviceCaps caps)
    : m_caps(caps), m_fonts([](const LOGFONT& font) { return std::make_unique<FixedFontMeasure>(font); })
{
}

std::vector<KitCall> RecordingDevice::CallsOf(KitCallKind kind) const
{
    std::vector<KitCall> found;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(found),
                 [kind](const KitCall& call) { return call.kind == kind; });
    return found;
}

std::vector<KitCall> RecordingDevice::DrawnTexts(int sheet) const
{
    std::vector<KitCall> found;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(found), [sheet](const KitCall& call) {
        // Sheet 0 asks for the texts of all sheets; calls whose own sheet is 0 are left out either
        // way.
        return call.kind == KitCallKind::DrawText && call.sheet > 0 && (sheet == 0 || call.sheet == sheet);
    });
    return found;
}

int RecordingDevice::DrawingsOnSheet(int sheet) const
{
    // Sheets count from 1, so sheet 2 reads index 1; a number out of range gives 0.
    return sheet >= 1 && sheet <= int(m_drawingsPerSheet.size()) ? m_drawingsPerSheet[sheet - 1] : 0;
}

bool RecordingDevice::BeginDocument(const std::wstring&)
{
    m_failure.clear();
    // A refused start works once, and leaves the sheet counts of the document before it.
    if (m_failNext) {
        m_failNext = false;
        return false;
    }
    m_open = true;
    m_sheets = 0;
    m_drawingsPerSheet.clear();
    return true;
}

bool RecordingDevice::BeginSheet()
{
    ++m_sheets;
    m_drawingsPerSheet.push_back(0);
    return true;
}

bool RecordingDevice::FinishDocument()
{
    // Closed whatever the outcome, so a DiscardDocument after a failed finish does not count the
    // same document twice.
    const bool wasOpen = std::exchange(m_open, false);
    if (m_failFinish) {
        m_failure = *std::exchange(m_failFinish, std::nullopt);
        if (wasOpen)
            ++m_discarded;
        return false;
    }
    if (wasOpen)
        ++m_printed;
    return true;
}

void RecordingDevice::DiscardDocument()
{
    if (m_open)
        ++m_discarded;
    m_open = false;
}

void RecordingDevice::CountDrawing()
{
    // A drawing made before the first sheet has no counter to go to and is not counted.
    if (!m_drawingsPerSheet.empty())
        ++m_drawingsPerSheet.back();
}

void RecordingDevice::DrawText(const TextDrawing&)
{
    CountDrawing();
}

void RecordingDevice::DrawRectangle(const RECT&, const LOGPEN&, const LOGBRUSH&)
{
    CountDrawing();
}

void RecordingDevice::DrawPolyline(const std::vector<POINT>&, const LOGPEN&)
{
    CountDrawing();
}

void RecordingDevice::DrawPicture(const QImage& image, const QRect& source, const RECT& target)
{
    CountDrawing();
    // Cropped before scaling, so the thumbnail shows just the part drawn: 128 by 32 pixels become
    // 64 by 16, and smaller pictures keep their size.
    const QImage drawn = image.copy(source);
    m_pictures.push_back({target, drawn.width() > 64 || drawn.height() > 64
                                      ? drawn.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                      : drawn});
}
