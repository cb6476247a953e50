// The truth-in-sale of housing disclosure report of Minneapolis and of
// Hopkins: page A with the dwelling, the owner's declaration and the
// evaluator; the item pages B to D whose lines show each step's rating cut
// before ":Repair/Replace" and an "RR" mark; the information pages E and F.
#pragma once

#include <initializer_list>

#include "forms/FormReport.h"

struct MinneapolisCityTexts;

class CMinneapolisReport : public CFormReport {
public:
    // A city text containing "Minneapolis" prints the Minneapolis variant;
    // any other text the Hopkins one.
    CMinneapolisReport(PrintOptions& options, CString city);

    bool IsMinneapolis() const;

    // The rating trimmed and cut before the first ":Repair/Replace".
    static CString RateToFormCode(const CString& rating);
    static bool IsRepairReplace(const CString& rating);
    // "RR" for a repair/replace rating, else a single blank.
    static CString RateToRRCode(const CString& rating);
    static CString JoinWithBlank(const CString& a, const CString& b);

    // The step positions of a category's comment entries; empty, with a
    // message, for a position without entries.
    std::vector<int> GetStepsArray(int c) const;
    // Whether a step with a comment entry in positions 1 to 12 is rated
    // repair/replace.
    bool HasRepairReplaceItems();

    void PrintPageA(CPrintPage& page, int pageNumber);
    double PrintPageB(CPrintPage& page, int pageNumber);
    double PrintPageC(CPrintPage& page, int pageNumber);
    double PrintPageD(CPrintPage& page, int pageNumber);
    void PrintPageE(CPrintPage& page, int pageNumber);
    void PrintPageF(CPrintPage& page, int pageNumber);

protected:
    FormJob Job() const override;
    void PrintFormPage(CPrintPage& page, int pageNumber) override;
    bool CommentTable(int section, std::vector<CommentItem>& items) const override;

private:
    // A line of an item page and what its cells show.
    enum class Cell { None, CodeAndRR, Code, Values };
    struct ItemLine {
        CString number;
        CString text;
        Cell cell = Cell::None;
        int step = -1;
        int size = 9;
        int flags = 0x20;
        // Cell::Values: the steps filling the line's two blanks, and where.
        int secondStep = -1;
        double x = 0;
        double secondX = 0;
    };
    class ItemRows;
    struct Section {
        int category;
        const wchar_t* heading;  // nullptr: the page's column heading
        const wchar_t* note;     // beside the heading, 8 pt; nullptr: none
        double noteX;
        std::vector<ItemLine> lines;
    };

    const MinneapolisCityTexts& Texts() const;
    int PageCount() const { return IsMinneapolis() ? 5 : 4; }
    CString DwellingLine() const;
    double PrintLines(CPrintPage& page, double y, double x, int flags, int size,
                      const std::vector<const wchar_t*>& lines);
    void PrintCheckBox(CPrintPage& page, double y, double x);
    void PrintMark(CPrintPage& page, double y, double x, int size = 8);

    double PrintFirstPageHeader(CPrintPage& page, double y, double x);
    double PrintPageHeader(CPrintPage& page, double y, int pageNumber, const wchar_t* letter);
    double PrintCodeKey(CPrintPage& page, double y, double x, int pageNumber);
    double PrintCodeKeyRow1(CPrintPage& page, double y, double x);
    double PrintCodeKeyRow2(CPrintPage& page, double y, double x, double dx);
    double PrintRRNote(CPrintPage& page, double y, double x);
    double PrintCommentNote(CPrintPage& page, double y, double x);
    double PrintHandoutNote(CPrintPage& page, double y, double x, int pageNumber);
    double PrintEvaluatorLine(CPrintPage& page, double y);
    double PrintPermitNote(CPrintPage& page, double y, double x);

    // The cells of an item line ending at y.
    void PrintYesNoBoxes(CPrintPage& page, double y, double x, int k);
    void PrintItemCells(CPrintPage& page, double y, int k, const CString& itemNumber);
    void PrintItemCode(CPrintPage& page, double y, int k, const CString& itemNumber);
    // The cell of a column: the code of step k, the rule, the item number.
    void PrintCell(CPrintPage& page, double y, int k, const CString& itemNumber, const CodeColumn& column,
                   CString (*code)(const CString&));
    // Rating, formatted materials and comments of step k run together;
    // empty when all three are.
    CString StepValue(int k);

    // Page A's regions, each from the y the region above ended on.
    double PrintOwnerBlock(CPrintPage& page, double y0);
    double PrintDeclaration(CPrintPage& page, double b5);
    double PrintRoof(CPrintPage& page, double y);
    double PrintDwellingUnits(CPrintPage& page, double f0, int p);
    // The mark in the box of the kind of dwelling the value names (the kind
    // followed by suffix); none when it names none of them.
    struct DwellingKindBox {
        const wchar_t* kind;
        double x;
    };
    void MarkDwellingKind(CPrintPage& page, double f0, const CString& value, const wchar_t* suffix,
                          std::initializer_list<DwellingKindBox> boxes);
    double PrintZoning(CPrintPage& page, double g0, int p);
    double PrintOrdersAndCondemnation(CPrintPage& page, double g3, int p);
    double PrintStatements(CPrintPage& page, double y);
    double PrintEvaluatorBlock(CPrintPage& page, double k0);
    double PrintRepairReplaceQuestion(CPrintPage& page, double m0);

    // Item pages: the column headings, the sections and the common end.
    double PrintColumnHeadings(CPrintPage& page, double y1, double requiredX, const wchar_t* firstHeading, int size,
                               int flags);
    double PrintSection(CPrintPage& page, const Section& section, double y, bool first);
    double PrintItemLine(CPrintPage& page, const ItemLine& line, double y, double valueRaise);
    double PrintItemPageEnd(CPrintPage& page, double h, double l, double evaluatorY, double firstItemY, int first,
                            int last);
    double PrintContractorBlock(CPrintPage& page, double l);
    std::vector<Section> PageCSections() const;
    std::vector<Section> PageDSections() const;

    CString m_strCity;
};
