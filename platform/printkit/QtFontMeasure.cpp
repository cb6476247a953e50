#include "platform/printkit/QtFontMeasure.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDefaultPixelSize = 50;
constexpr int kProbePixelSize = 1000;

QString Family(const LOGFONT& font)
{
    return ResolvedFontFamily(FaceNameOf(font), font.lfPitchAndFamily);
}

QFont BaseFont(const LOGFONT& font, int pixelSize)
{
    QFont qfont(Family(font));
    qfont.setPixelSize(std::max(1, pixelSize));
    qfont.setWeight(QFont::Weight(std::clamp(int(font.lfWeight == FW_DONTCARE ? FW_NORMAL : font.lfWeight), 1, 1000)));
    qfont.setItalic(font.lfItalic != 0);
    qfont.setUnderline(font.lfUnderline != 0);
    qfont.setStrikeOut(font.lfStrikeOut != 0);
    // Unhinted outlines and no kerning: the same widths at every resolution,
    // and measured widths that are the drawn ones.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setKerning(false);
    const BYTE family = font.lfPitchAndFamily & 0xF0;
    qfont.setStyleHint(family == FF_ROMAN ? QFont::Serif : family == FF_MODERN ? QFont::Monospace : QFont::SansSerif);
    return qfont;
}

// A positive height is the cell height (ascent plus descent).
int PixelSizeFor(const LOGFONT& font)
{
    if (font.lfHeight == 0)
        return kDefaultPixelSize;
    if (font.lfHeight < 0)
        return -font.lfHeight;
    const QFontMetricsF probe(BaseFont(font, kProbePixelSize));
    const double cell = probe.ascent() + probe.descent();
    return cell > 0 ? int(std::lround(font.lfHeight * kProbePixelSize / cell)) : int(font.lfHeight);
}

LONG Up(qreal value)
{
    return LONG(std::ceil(value - 1e-6));
}

}  // namespace

QString ResolvedFontFamily(const std::wstring& face, BYTE pitchAndFamily)
{
    const QString name = QString::fromStdWString(face).trimmed();
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (name.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    if (!name.isEmpty())
        return name;
    const BYTE family = pitchAndFamily & 0xF0;
    if (family == FF_ROMAN)
        return QStringLiteral("Liberation Serif");
    if (family == FF_MODERN || (pitchAndFamily & 0x3) == FIXED_PITCH)
        return QStringLiteral("Liberation Mono");
    return QStringLiteral("Liberation Sans");
}

QFont QFontFromLogFont(const LOGFONT& font)
{
    return BaseFont(font, PixelSizeFor(font));
}

QtFontMeasure::QtFontMeasure(const LOGFONT& font) : m_font(QFontFromLogFont(font)), m_metrics(m_font)
{
    m_textMetrics.tmAscent = Up(m_metrics.ascent());
    m_textMetrics.tmDescent = Up(m_metrics.descent());
    m_textMetrics.tmHeight = m_textMetrics.tmAscent + m_textMetrics.tmDescent;
    m_textMetrics.tmInternalLeading = std::max<LONG>(0, m_textMetrics.tmHeight - m_font.pixelSize());
    m_textMetrics.tmExternalLeading = std::max<LONG>(0, LONG(std::lround(m_metrics.leading())));
    m_textMetrics.tmAveCharWidth = std::max<LONG>(1, LONG(std::lround(m_metrics.averageCharWidth())));
    m_textMetrics.tmMaxCharWidth = std::max<LONG>(1, Up(m_metrics.maxWidth()));
    m_textMetrics.tmWeight = m_font.weight();
    CopyRequestedStyle(font, m_textMetrics);
}

// Unhinted advances without kerning add up: a text is as wide as its pieces
// (the blanks before each word and the word) side by side. Line breaking
// measures word by word and whole lines again, and a report's words repeat,
// so each piece keeps its advance.
int QtFontMeasure::TextWidth(std::wstring_view text) const
{
    if (text.empty())
        return 0;
    // A tab moves to a stop counted from the start of the measured text, so
    // its width depends on what stands before it: such a text is measured whole.
    if (text.find(L'\t') != std::wstring_view::npos)
        return int(Up(Advance(text)));
    qreal advance = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && text[end] == L' ')
            ++end;
        while (end < text.size() && text[end] != L' ')
            ++end;
        advance += PieceAdvance(text.substr(start, end - start));
        start = end;
    }
    return int(Up(advance));
}

qreal QtFontMeasure::PieceAdvance(std::wstring_view piece) const
{
    if (piece.size() > kCachedTextLength)
        return Advance(piece);
    const auto found = m_advances.find(piece);
    if (found != m_advances.end())
        return found->second;
    if (m_advances.size() >= kCachedTexts)
        m_advances.clear();
    const qreal advance = Advance(piece);
    m_advances.emplace(std::wstring(piece), advance);
    return advance;
}

qreal QtFontMeasure::Advance(std::wstring_view text) const
{
    return m_metrics.horizontalAdvance(QString::fromWCharArray(text.data(), qsizetype(text.size())));
}
