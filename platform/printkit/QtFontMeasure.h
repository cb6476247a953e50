// Fonts of the Qt printer device: a font description turned into a QFont at
// printer pixels, with "Times New Roman", "Arial" and "Courier New" served by
// their Liberation metric twins, and the metrics Qt gives for it.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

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
    // Pieces up to this long keep their advance, up to this many of them.
    static constexpr size_t kCachedTextLength = 32;
    static constexpr size_t kCachedTexts = 20000;

    qreal PieceAdvance(std::wstring_view piece) const;
    qreal Advance(std::wstring_view text) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    TEXTMETRIC m_textMetrics;
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>{}(text); }
    };
    mutable std::unordered_map<std::wstring, qreal, TextHash, std::equal_to<>> m_advances;
};
