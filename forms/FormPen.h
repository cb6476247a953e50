// Draws one page of a form whose texts stand at the y the text above them
// returned. Once a text does not fit on the page (the canvas refuses it, or
// it would run past the page's foot), that text and every later text, rule
// and box of the page are left out, so no chain of y values starts again at
// the top of the page.
//
// The texts the inspection supplies (answers, comments, setup fields) are
// values that stay in their room (FitValue): a measuring pen lays the page
// out with each of them on one line, and the drawing pen shares what that
// layout left at the foot of the page among the values that need more
// lines, in the order they are drawn. A value that still does not fit is set
// smaller, then cut at a word; the pen keeps the item of the first cut.
#pragma once

#include "platform/text/CString.h"

class CPrintPage;

class CFormPen {
public:
    enum class Mode { Draw, Measure };
    explicit CFormPen(CPrintPage& page, Mode mode = Mode::Draw);

    // The text from x to the right edge of the form's texts; the y below it.
    double Text(double y, double x, int flags, int size, const CString& text);
    // The text between left and right.
    double TextIn(double y, double left, double right, int flags, int size, const CString& text);
    // On the line of the text drawn last: at x, or a blank past the end of
    // that text when it reaches x; on the line below it at x when no room is
    // left on its line.
    double TextAfter(double y, double x, int flags, int size, const CString& text);
    // x, or a blank past the end of the text drawn last when it reaches x.
    double After(double x) const;
    // A value of the inspection from left to right, on one line or more
    // while the room left for such texts lasts; item names it in the form's
    // message. An empty value keeps its line. The y below it.
    double Comment(double y, double left, double right, int flags, int size, const CString& text, const CString& item);
    double CommentAfter(double y, double x, int flags, int size, const CString& text, const CString& item);
    // A value on one line from x to right.
    double Value(double y, double x, double right, int flags, int size, const CString& text, const CString& item);
    // The same on the line of the text drawn last: from x, or a blank past
    // the end of that text when it reaches x.
    double ValueAfter(double y, double x, double right, int flags, int size, const CString& text, const CString& item);
    // An "X" at x in the box from top to bottom whose right side stands at
    // right: set smaller where it would reach a side, its letter in the
    // middle of the box's height.
    void Mark(double top, double x, double bottom, double right, int flags, int size);
    void Rule(double y1, double x1, double y2, double x2, int width);
    // A box with its left side drawn too.
    void Box(double top, double left, double bottom, double right);

    // The height the inspection's texts may add to the page.
    void SetCommentRoom(double inches) { m_commentRoom = inches; }
    // The item of the first value cut for want of room; empty when none was.
    const CString& FirstCut() const { return m_firstCut; }
    // Whether something was left out because the page is full.
    bool Full() const { return m_bFull; }

private:
    double Refuse();
    // Where TextAfter starts on the line y; false: on the next line at x.
    bool StartAfter(double& x) const;
    // The value in the room from y down to bottom (0: its one line).
    double FittedValue(double y, double left, double right, double bottom, int flags, int size, const CString& text,
                       const CString& item);

    CPrintPage& m_page;
    Mode m_mode;
    bool m_bFull = false;
    CString m_firstCut;
    double m_commentRoom = 0.0;
    double m_lastBottom = 0.0;
};
