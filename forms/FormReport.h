// The base of the fixed-layout city forms: the tables a form reads by
// position, the print driver that runs its pages, the code cell of a form
// line and the comment block beside the lines.
#pragma once

#include <memory>
#include <vector>

#include "common/OwnerInfo.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTypeTable.h"
#include "datastore/StepTable.h"
#include "forms/FormValue.h"
#include "platform/printkit/GdiTypes.h"
#include "printing/ReportPrinter.h"

class CInspectionTable;
class CPrintPage;
class CProgressDlg;

// Where a form prints the code of a line: its rule on the line's bottom and
// the code text raised above it.
struct CodeColumn {
    double ruleLeft;
    double ruleRight;
    double textX;
    double textRaise;
    int size;
    double textRight;  // where the next column or box edge begins: the code ends before it
};

// The column the comments of a form's steps run down, and where they must stop.
struct CommentColumn {
    double left;
    double right;
    int size;
};

// One item of a section's comment table: the step position and the label
// printed before its comment (" 1.", "19-1.").
struct CommentItem {
    int step;
    const wchar_t* label;
};

// One entry of a comment block: the label its message names and the text
// printed.
struct CommentEntry {
    CString label;
    CString text;
};

class CFormReport : public CReportPrinter {
public:
    ~CFormReport() override;

    // Reads the page range of the options and runs PrintPages.
    void Print() override;
    // The driver: every page of the range clipped to the form's pages (all
    // for ALL_PAGES), with the progress window and its Cancel; one copy.
    // The form's job may instead print the whole form whatever the range,
    // in the given number of copies, or without a Cancel.
    void PrintPages(int fromPage, int toPage, int copies);

    // What the driver of the form shows and names.
    struct FormJob {
        int pages;
        const wchar_t* document;
        const wchar_t* caption;
        bool finishedMessage;         // "Finished Printing" after a completed job
        bool wholeForm = false;       // every page, whatever range was chosen
        bool copiesHonoured = false;  // the form once per copy; else once
        bool cancellable = true;      // whether Cancel stops the job
    };

protected:
    explicit CFormReport(PrintOptions& options);

    virtual FormJob Job() const = 0;
    // Draws page 1 to Job().pages.
    virtual void PrintFormPage(CPrintPage& page, int pageNumber) = 0;
    // Before the job: false when the inspection cannot fill the form (the
    // form says why); nothing is printed then.
    virtual bool CanPrint() { return true; }
    // Before the first page of a run.
    virtual void PreparePages() {}
    // After each page: whether the user pressed Cancel.
    virtual bool CheckCancel(CProgressDlg& progress);
    // The comment table of a section; false when the form has none for it.
    virtual bool CommentTable(int section, std::vector<CommentItem>& items) const = 0;

    // Moves to the category at position c and opens its steps; a position
    // past the inspection's categories opens none and gives false.
    bool OpenSection(int c);
    // The step at position k of the open section, or an empty record when
    // the section holds no such step.
    const CStepTable& StepAt(int k);
    bool HasStep(int k) const { return k >= 0 && k < m_nSectionSteps; }

    // The code of the step at position k on the line ending at y; the rule
    // in every case.
    void PrintItemCode(CPrintPage& page, double y, int k, const CodeColumn& column);
    // item: what a message names when the code does not fit.
    void PrintCodeText(CPrintPage& page, double y, const CString& rating, const CodeColumn& column,
                       const CString& item);
    void PrintCodeRule(CPrintPage& page, double y, const CodeColumn& column);

    // A box with its left side: the canvas's box leaves that side out.
    static void PrintBoxWithEdge(CPrintPage& page, double top, double left, double bottom, double right);
    static void PrintPlainBox(CPrintPage& page, double top, double left, double bottom, double right);

    double PrintItemComment(CPrintPage& page, double y, const CString& text, const CommentColumn& column);
    // The comments of sections first to last from y down the column, then
    // the closing entry when it has a text (a form's additional comments).
    // The entries are measured first: those whose bottom would pass the
    // limit are left out and one message names the first of them. Returns
    // the y below the last comment printed.
    double PrintCategoryComments(CPrintPage& page, double y, int first, int last, double bottomLimit,
                                 const CommentColumn& column, const CommentEntry& closing = {});
    // The entries of the steps' comments of sections first to last.
    std::vector<CommentEntry> StepComments(int first, int last);
    // The entries from y down the column, as many as fit above the limit;
    // one message names the first left out. Returns the y below the last.
    double PrintCommentEntries(CPrintPage& page, double y, const std::vector<CommentEntry>& entries, double bottomLimit,
                               const CommentColumn& column);

    // A value of the inspection in its room; the first value of a run that
    // had to be cut is said, naming its item. The y below it.
    double PrintValue(CPrintPage& page, const ValueRoom& room, int flags, int size, const CString& value,
                      const CString& item)
    {
        return m_values.Print(page, room, flags, size, value, item);
    }

    HDC m_printerDC;
    int m_nPageWidth = 0;
    int m_nPageHeight = 0;
    CInspectionTable* m_pInspection;
    COwnerInfo m_ownerInfo;
    CInspectionTypeTable m_inspectionType;
    CCategoryTable m_categories;
    CStepTable m_steps;
    CValuePrinter m_values;

private:
    CStepTable m_noStep;  // never opened: the empty record of a missing position
    int m_nSectionSteps = 0;
};
