// What the two termite forms share: the number of categories the form needs
// before it prints, the texts made of a step, the exact answers that mark a
// box, and the one message for a page that could not hold everything.
#pragma once

#include <functional>

#include "forms/FormReport.h"

class CFormPen;

class CTermiteForm : public CFormReport {
protected:
    CTermiteForm(PrintOptions& options, int minimumCategories);

    // Fewer categories than the form needs: says so, and nothing is printed.
    bool CanPrint() override;
    bool CommentTable(int, std::vector<CommentItem>&) const override { return false; }

    // The formatted materials of step k of the open section.
    CString MaterialsText(int k);
    // Its formatted materials immediately followed by its comments.
    CString StepText(int k);
    // Whether step k's rating is exactly that answer (case and blanks count).
    bool Rated(int k, const wchar_t* answer);

    // A 0.138 in. answer box at (y, x) with an "X" when marked.
    void AnswerBox(CFormPen& pen, double y, double x, bool marked);
    // Lays the page out twice: measured with the inspection's texts empty,
    // then drawn with the room that left at the foot of the page shared by
    // those texts. The layout returns the y below its last text. One message
    // in a run when a value was cut (naming the first) or a text left out.
    void PrintFitted(CPrintPage& page, const std::function<double(CFormPen&)>& layout);

private:
    int m_nMinimumCategories;
    bool m_bLeftOutReported = false;
};
