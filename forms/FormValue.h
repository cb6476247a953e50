// A value that a form prints at a position (an answer, a material list, an
// address, a number) stays in its room: from its x to the next thing printed
// on its line or the edge of the printable area, and within its line or the
// box the form gives it. Where it does not fit it is set smaller, down to
// kValueFloorSize; then it wraps onto more lines where its box has room;
// then it is cut at a word, and the form says so once, naming the item.
#pragma once

#include "platform/text/CString.h"

class CPrintPage;

// The smallest size a value is set in before it wraps or is cut.
constexpr int kValueFloorSize = 6;

// Where a value may print. bottom 0: the one line at top, as tall as a line
// of the value's own size; a value printed there reads as one line (its line
// breaks become blanks).
struct ValueRoom {
    double top = 0.0;
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// How a value is set in its room.
struct ValueFit {
    CString text;  // the value, or the part of it before the cut
    int size = 0;
    double top = 0.0;  // where it is drawn: lowered on its line when set smaller
    bool cut = false;
    // The y below the room's line or the value's lines; 0.0 when the page
    // refused the value (its top lies below the page's bottom limit).
    double bottom = 0.0;
};

// Measures only.
ValueFit FitValue(CPrintPage& page, const ValueRoom& room, int flags, int size, const CString& value);
// Draws the value as FitValue sets it.
ValueFit PrintValue(CPrintPage& page, const ValueRoom& room, int flags, int size, const CString& value);

// Where a value written on the label's underscores may stand: after the
// blank-th blank (from 0) of the label drawn at labelX begins, from x when x
// lies on it (or past it with no text after it), else from the blank's start,
// to where the label's next text begins (otherwise when none follows it, or
// the label has no such blank).
struct BlankSpan {
    double left;
    double right;
    double start = 0.0;  // the blank's own ends
    double end = 0.0;
};
BlankSpan LabelBlank(CPrintPage& page, double labelX, int flags, int size, const CString& label, int blank, double x,
                     double otherwise);

// What a form says of an item it could not hold in full, so the inspector
// attaches a sheet; the comment blocks say the same.
CString NoRoomMessage(const CString& item);

// Prints the values of one run and says once that one was cut, naming the
// first item cut.
class CValuePrinter {
public:
    // Before the first page of a run.
    void Reset() { m_bCutSaid = false; }
    // The y below the value (PrintValue); item names it in the message.
    double Print(CPrintPage& page, const ValueRoom& room, int flags, int size, const CString& value,
                 const CString& item);
    // A cut of the run's values, made elsewhere, said as Print says it.
    void SayCut(const CString& item);

private:
    bool m_bCutSaid = false;
};
