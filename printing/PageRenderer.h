// The canvas's drawing layer: the only code that makes fonts, pens and
// brushes and calls the kit's drawing functions. Every operation works on the
// state it is given.
#pragma once

#include "printing/TextState.h"

class CPageRenderer {
public:
    virtual ~CPageRenderer() = default;

    // Measures the state's text only: sets lastHeight, lastEndX and lastRect;
    // returns the font size times the spacing, truncated.
    virtual int MeasureText(TextState& state, double lineSpacing);
    // Draws (or with PT_MEASURE measures) the state's text in the rectangle
    // from (x, y) to (rightLimit, bottomLimit); returns the height used.
    virtual int DrawText(TextState& state, double lineSpacing);
    // A line from (x, y) to (rightLimit, bottomLimit).
    virtual void DrawLine(TextState& state, int width);
    // A box with the corners (x, y) and (rightLimit, bottomLimit), filled as the state says.
    virtual void DrawBox(TextState& state, int width);
};

// The font description of the state's font on the context's vertical resolution.
LOGFONT StateFont(const TextState& state);
// The stock brush of a fill code; the hollow brush for codes without one.
int FillBrushId(int fill);
