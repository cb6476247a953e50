/*
 * Derives all sizes from the requested character height by integer arithmetic, so a text's width
 * depends only on its length.
 */
#include "platform/printkit/FixedFontMeasure.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kDefaultHeight = 50;
}

int FixedFontMeasure::CharacterHeight(const LOGFONT& font)
{
    return font.lfHeight == 0 ? kDefaultHeight : std::abs(int(font.lfHeight));
}

FixedFontMeasure::FixedFontMeasure(const LOGFONT& font)
{
    const int height = CharacterHeight(font);
    m_metrics.tmHeight = height;
    // Height 41 gives descent 8 and ascent 33; taking the ascent as the remainder makes them add
    // up despite the rounding.
    m_metrics.tmDescent = height / 5;
    m_metrics.tmAscent = height - m_metrics.tmDescent;
    m_metrics.tmAveCharWidth = std::max(1, height / 2);
    m_metrics.tmMaxCharWidth = m_metrics.tmAveCharWidth;
    m_metrics.tmWeight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : font.lfWeight;
    CopyRequestedStyle(font, m_metrics);
}

int FixedFontMeasure::TextWidth(std::wstring_view text) const
{
    return int(text.size()) * m_metrics.tmAveCharWidth;
}
