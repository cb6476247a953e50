// What the truth-in-sale disclosure reports share: the three title lines of
// the first page, the property address line of the later pages, the
// evaluator footer, the code cell of an item line and the comment column,
// where the category comments of a page's sections follow their steps'
// comments under the page's closing item. Each form gives its own values.
#pragma once

#include "forms/FormReport.h"

struct DisclosureShape {
    struct TitleLine {
        int flags;
        int size;
        const wchar_t* text;
    };
    TitleLine title[3];
    CodeColumn code;
    CommentColumn comments;
    const wchar_t* pageCount;  // printed over the blank of "Page %i of ___"
};

// One numbered line: its label padded with dots and the code of its step.
struct DisclosureItem {
    const wchar_t* label;
    int width;  // the dotted width of the label
    int step;
};

class CDisclosureReport : public CFormReport {
protected:
    CDisclosureReport(PrintOptions& options, const DisclosureShape& shape);

    // The title lines from y + 0.05, centred from x 0.5.
    void PrintPageTitle(CPrintPage& page, double y);
    // "Property Address:" and the dwelling's address with its rule; the y
    // where the page goes on.
    double PrintAddressHeading(CPrintPage& page, double y, double x0);
    // The evaluator and the date on the footer rules and the page number.
    void PrintPageFooter(CPrintPage& page, int pageNumber, double y);

    using CFormReport::PrintCodeRule;
    using CFormReport::PrintCodeText;
    using CFormReport::PrintItemCode;
    void PrintItemCode(CPrintPage& page, double y, int k) { PrintItemCode(page, y, k, m_shape.code); }
    void PrintCodeText(CPrintPage& page, double y, const CString& rating)
    {
        PrintCodeText(page, y, rating, m_shape.code);
    }
    void PrintCodeRule(CPrintPage& page, double y) { PrintCodeRule(page, y, m_shape.code); }

    // The lines from y at x, each gap below the bottom of the one before, with
    // their codes from the open section. Returns each line's bottom.
    std::vector<double> PrintItemLines(CPrintPage& page, double y, double x, const std::vector<DisclosureItem>& lines,
                                       double gap);
    // The lines of a passage one below the other; the y below the last.
    static double PrintLines(CPrintPage& page, double y, double x, int flags, int size,
                             const std::vector<const wchar_t*>& lines);
    // The rating of step k of the open section as stored; nothing for a
    // missing step.
    void PrintStoredRating(CPrintPage& page, double y, double x, int k);

    // The category comments of sections first to last as one entry under
    // the label; an empty entry when they have none.
    CommentEntry AdditionalComments(int first, int last, const wchar_t* label);
    // The step comments of sections first to last, then their category
    // comments under the closing label, from y down the comment column and
    // never below the limit. Returns the y below the last entry printed.
    double PrintCommentColumn(CPrintPage& page, double y, int first, int last, const wchar_t* closingLabel,
                              double bottomLimit);

    // An address and, when there is one, a blank and its city line.
    static CString AddressLine(const CString& address, const CString& cityLine);

private:
    const DisclosureShape& m_shape;
};
