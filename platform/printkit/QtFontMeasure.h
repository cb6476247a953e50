// Fonts of the Qt printer device: a font description turned into a QFont at
// printer pixels, with "Times New Roman", "Arial" and "Courier New" served by
// their Liberation metric twins, and the metrics Qt gives for it.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "platform/printkit/FontMeasure.h"

// The family that draws the face: the Liberation twin of the three standard
// faces (any letter case); an empty face by the pitch and family bits; any
// other face as it is.
QString ResolvedFontFamily(const std::wstring& face, BYTE pitchAndFamily);

QFont QFontFromLogFont(const LOGFONT& font);

class QtFontMeasure : public FontMeasure {
public:
    explicit QtFontMeasure(const LOGFONT& font);

    int TextWidth(std::wstring_view text) const override;
    const TEXTMETRIC& Metrics() const override { return m_textMetrics; }
    const QFont& Font() const { return m_font; }

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    TEXTMETRIC m_textMetrics;
};
