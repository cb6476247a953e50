// Draws one page of a form whose texts stand at the y the text above them
// returned. Once a text does not fit on the page (the canvas refuses it, or
// it would run past the page's foot), that text and every later text, rule
// and box of the page are left out, so no chain of y values starts again at
// the top of the page.
//
// The texts the inspection supplies go through Comment: a measuring pen
// lays the page out with them empty, and the drawing pen gives them only
// the room that layout left at the foot of the page, leaving out a text
// that would need more, so the fixed parts of the form always fit.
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
    // A text of the inspection, in the room left for such texts.
    double Comment(double y, double left, double right, int flags, int size, const CString& text);
    double CommentAfter(double y, double x, int flags, int size, const CString& text);
    void Rule(double y1, double x1, double y2, double x2, int width);
    // A box with its left side drawn too.
    void Box(double top, double left, double bottom, double right);

    // The height the inspection's texts may add to the page.
    void SetCommentRoom(double inches) { m_commentRoom = inches; }
    // Whether a text of the inspection was left out for want of room.
    bool CommentLeftOut() const { return m_bCommentLeftOut; }
    // Whether something was left out because the page is full.
    bool Full() const { return m_bFull; }

private:
    double Refuse();
    // Where TextAfter starts on the line y; false: on the next line at x.
    bool StartAfter(double& x) const;
    double FittedComment(double y, double left, double right, int flags, int size, const CString& text);

    CPrintPage& m_page;
    Mode m_mode;
    bool m_bFull = false;
    bool m_bCommentLeftOut = false;
    double m_commentRoom = 0.0;
    double m_lastBottom = 0.0;
};
