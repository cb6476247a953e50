// Font metrics of the recording device, fixed so that tests can work out
// every line and page break by hand. For a font of character height E
// (-lfHeight when negative, lfHeight when positive, 50 when 0), whatever its
// face, weight or slant:
//   every character, blanks and tabs included, is E / 2 pixels wide (at least 1);
//   tmHeight = E, tmAscent = E - E / 5, tmDescent = E / 5, no leading;
//   tmAveCharWidth = tmMaxCharWidth = E / 2.
// A 10-point font at 300 pixels per inch (lfHeight -41) has lines 41 pixels
// tall and characters 20 pixels wide.
#pragma once

#include "platform/printkit/FontMeasure.h"

class FixedFontMeasure : public FontMeasure {
public:
    explicit FixedFontMeasure(const LOGFONT& font);

    int TextWidth(std::wstring_view text) const override;
    const TEXTMETRIC& Metrics() const override { return m_metrics; }

    static int CharacterHeight(const LOGFONT& font);

private:
    TEXTMETRIC m_metrics;
};
