/*
 * Reads names and style from font descriptions, and keeps one measure per key.
 */
#include "platform/printkit/FontMeasure.h"

#include <cwchar>

std::wstring FaceNameOf(const LOGFONT& font)
{
    // The bound stops the scan in a name that fills the field without a terminator.
    return std::wstring(font.lfFaceName, wcsnlen(font.lfFaceName, LF_FACESIZE));
}

void CopyRequestedStyle(const LOGFONT& font, TEXTMETRIC& metrics)
{
    metrics.tmItalic = font.lfItalic;
    metrics.tmUnderlined = font.lfUnderline;
    metrics.tmStruckOut = font.lfStrikeOut;
    metrics.tmPitchAndFamily = font.lfPitchAndFamily;
    metrics.tmCharSet = font.lfCharSet;
}

// The reference stays valid as long as the cache: entries are never erased, and each measure has
// its own allocation.
const FontMeasure& FontMeasureCache::Get(const LOGFONT& font)
{
    Key key{font.lfHeight,    font.lfWidth,     font.lfWeight,         font.lfItalic,
            font.lfUnderline, font.lfStrikeOut, font.lfPitchAndFamily, FaceNameOf(font)};
    auto found = m_measures.find(key);
    if (found == m_measures.end())
        found = m_measures.emplace(std::move(key), m_factory(font)).first;
    return *found->second;
}
