// The line layout of PDC_DrawText: where each line and each tab-separated
// run of a text lands in a rectangle for a set of DT_ flags.
//
// - Without DT_SINGLELINE, CR LF, CR and LF break lines (a break at the very
//   end adds no line); with it they are dropped and the text is one line.
// - DT_WORDBREAK (without DT_SINGLELINE) wraps at blanks so that lines fit
//   the rectangle's width; the blanks at a wrap are dropped; a word wider
//   than the rectangle is broken between characters, so nothing is lost.
// - DT_EXPANDTABS: tab stops every 8 average character widths from the left.
// - Without DT_NOPREFIX, "&&" shows as "&" and a single "&" is dropped.
// - DT_CENTER or DT_RIGHT place each line; DT_VCENTER or DT_BOTTOM place the
//   block of lines in the rectangle's height (with any number of lines).
// - Lines are tmHeight apart, plus tmExternalLeading with DT_EXTERNALLEADING.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/printkit/FontMeasure.h"
#include "platform/printkit/GdiTypes.h"

struct TextRun {
    int x = 0;
    std::wstring text;
};

struct TextLine {
    int top = 0;
    int left = 0;
    int width = 0;
    std::vector<TextRun> runs;
    // The line's text with its runs joined by tabs.
    std::wstring Text() const;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int lineHeight = 0;
    // What DT_CALCRECT writes back: the given left and top, the widest line's
    // width and all lines' height.
    RECT needed;
    // PDC_DrawText's result: from the rectangle's top to the bottom of the
    // last line (the lines' height with DT_CALCRECT).
    int height = 0;
};

TextLayout LayoutText(std::wstring_view text, const RECT& rect, UINT format, const FontMeasure& font);
