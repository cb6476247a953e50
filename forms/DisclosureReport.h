// What the truth-in-sale disclosure reports share: the three title lines of
// the first page, the property address line of the later pages, the
// evaluator footer, the code cell of an item line and the comment column,
// where the category comments of a page's sections follow their steps'
// comments under the page's closing item. Each form gives its own values,
// its print job and the comment labels of its sections.
#pragma once

#include "forms/FormReport.h"

// One numbered line: its label padded with dots and the code of its step.
struct DisclosureItem {
    const wchar_t* label;
    int width;  // the dotted width of the label
    int step;
};

// A printed choice whose blank gets an "X" when a step's rating is exactly
// the choice's value.
struct DisclosureChoice {
    const wchar_t* value;
    double markX;
};

// The electrical service: the number of services as stored on the heading's
// line, then the amperage and the voltage marked on their printed choices.
struct ServiceSizeLayout {
    double countX;
    double sizeGap;  // from the heading's bottom to "7. Service size:"
    // The choices in the order of their blanks on the line; the X of the
    // chosen one stands on its blank. An amperage no choice holds goes to the
    // Other blank after them.
    std::vector<const wchar_t*> amps;
    const wchar_t* voltsLine;
    std::vector<const wchar_t*> volts;
};

// One cell of an insulation row: where its value stands and its rule.
struct InsulationCell {
    double textX;
    double ruleLeft;
    double ruleRight;
};

// A group of sections whose category comments close under one item.
struct CommentGroup {
    int first;
    int last;
    const wchar_t* closingLabel;
};

// The comment entries of one section: the first step position, then one
// label for each step from there on.
struct CommentBinding {
    int firstStep;
    std::vector<const wchar_t*> labels;
};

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
    double valueRaise;         // of a value or mark above the line it fills in
    const wchar_t* revision;   // the form's revision under the page number, or nullptr
    CFormReport::FormJob job;
    // The comment entries of sections 1 to the last bound.
    std::vector<CommentBinding> commentBindings;
};

// The two truth-in-sale forms share one shape of four pages.
class CDisclosureReport : public CFormReport {
public:
    virtual void PrintPage1(CPrintPage& page) = 0;
    virtual void PrintPage2(CPrintPage& page) = 0;
    virtual void PrintPage3(CPrintPage& page) = 0;
    virtual void PrintPage4(CPrintPage& page) = 0;

protected:
    CDisclosureReport(PrintOptions& options, const DisclosureShape& shape);

    // The comments of pages 2 and 3 stop above the footer.
    static constexpr double kFooterLimit = 9.55;

    FormJob Job() const override { return m_shape.job; }
    void PrintFormPage(CPrintPage& page, int pageNumber) override;
    // The entries of section (from 1) out of the shape's bindings; false for
    // a section past them.
    bool CommentTable(int section, std::vector<CommentItem>& items) const override;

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
    void PrintCodeText(CPrintPage& page, double y, const CString& rating, const CString& item)
    {
        PrintCodeText(page, y, rating, m_shape.code, item);
    }
    void PrintCodeRule(CPrintPage& page, double y) { PrintCodeRule(page, y, m_shape.code); }

    // The lines from y at x, each gap below the bottom of the one before, with
    // their codes from the open section. Returns each line's bottom.
    std::vector<double> PrintItemLines(CPrintPage& page, double y, double x, const std::vector<DisclosureItem>& lines,
                                       double gap);
    // The lines of a passage one below the other; the y below the last.
    static double PrintLines(CPrintPage& page, double y, double x, int flags, int size,
                             const std::vector<const wchar_t*>& lines);
    // A label drawn at x: values written on its blanks keep to them.
    struct BlankLabel {
        const wchar_t* text;
        double x;
        int flags;
        int size;
    };
    // The rating of step k of the open section as stored, at x on the
    // label's blank-th blank, up to the label's next text or the comment
    // column; nothing for a missing step. item: what a message names.
    void PrintStoredRating(CPrintPage& page, double y, const BlankLabel& label, int blank, double x, int k,
                           const CString& item);
    // The position of the choice the rating is exactly; -1 for none.
    static int Chosen(const std::vector<const wchar_t*>& choices, const CString& rating);
    // An X in the middle of the label's blank-th blank.
    void PrintMarkOnBlank(CPrintPage& page, double y, const wchar_t* label, int blank);

    // The electrical service heading at y with its count, amperage and
    // voltage lines from steps 0 to 2 of the open section; the bottom of the
    // voltage line.
    double PrintServiceSize(CPrintPage& page, double y, const ServiceSizeLayout& layout);
    // A heating plant's line at y with the stored ratings of steps
    // firstStep and firstStep + 1 in its two blanks, then its items; the
    // bottom of the last item.
    double PrintHeatingPlant(CPrintPage& page, double y, const wchar_t* line, double firstX, double secondX,
                             int firstStep, const std::vector<DisclosureItem>& items);
    // The insulation rows from y, one label each with its cells filled from
    // consecutive steps of the open section: the first cell shows the form
    // code, the others the rating as stored. The bottom of the last label.
    double PrintInsulationRows(CPrintPage& page, double y, const std::vector<const wchar_t*>& labels,
                               const std::vector<InsulationCell>& cells);
    // The signature rule at y with the evaluator's telephone (when it has
    // more than 3 characters) and the date above it and their labels below;
    // the y below "Evaluator Signature".
    double PrintSignatureLine(CPrintPage& page, double y);
    // "IMPORTANT NOTICES" and the notices in a box from y, x 0.5 to the
    // box's right; its gap stands above the heading, between the notices and
    // below the last. The y of the box's bottom.
    struct NoticeBox {
        double gap;
        int size;
        double right;
    };
    static double PrintImportantNotices(CPrintPage& page, double y,
                                        const std::vector<std::vector<const wchar_t*>>& notices, const NoticeBox& box);

    // The category comments of sections first to last as one entry under
    // the label; an empty entry when they have none.
    CommentEntry AdditionalComments(int first, int last, const wchar_t* label);
    // The step comments of sections first to last, then their category
    // comments under the closing label, from y down the comment column and
    // never below the limit. Returns the y below the last entry printed.
    double PrintCommentColumn(CPrintPage& page, double y, int first, int last, const wchar_t* closingLabel,
                              double bottomLimit);
    // The same for groups of sections one after the other: once a comment
    // does not fit, none after it prints.
    double PrintCommentColumn(CPrintPage& page, double y, const std::vector<CommentGroup>& groups, double bottomLimit);

    // An address and, when there is one, a blank and its city line.
    static CString AddressLine(const CString& address, const CString& cityLine);

private:
    const DisclosureShape& m_shape;
};
