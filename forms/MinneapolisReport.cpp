/*
 * Runs the disclosure report for two cities and holds what its pages share: the choice of page,
 * the reading of ratings, the comment labels, and the drawing of headers, keys and item cells. The
 * city's name decides the number of pages, the wording and one extra item. Findings are reached by
 * opening a section and then asking for a step, so the open section is shared state, and a method
 * that opens another one changes what later reads return. The methods that print blocks of text
 * return the y below them, from which the caller goes on.
 */
#include "forms/MinneapolisReport.h"

#include "common/ChoiceList.h"
#include "common/ui/Messages.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "forms/MinneapolisLayout.h"
#include "forms/MinneapolisTexts.h"
#include "printing/PrintPage.h"

using namespace MinneapolisLayout;

namespace {

// The marker is a tail on the stored rating: "B:Repair/Replace" stands for code B with the RR
// column filled, plain "B" for code B alone.
const wchar_t kRepairReplaceMarker[] = L":Repair/Replace";
const wchar_t kRRCode[] = L"RR";

// Labels "first." to "last.".
void AddNumbered(std::vector<std::wstring>& labels, int first, int last)
{
    // Both ends are included: 1 and 3 give "1.", "2." and "3.".
    for (int n = first; n <= last; ++n)
        labels.push_back(std::to_wstring(n) + L".");
}

// The comment labels of category position c, in the order of its steps array.
std::vector<std::wstring> ItemLabels(int c, bool minneapolis)
{
    // Position i here must belong to position i of GetStepsArray(c), because CommentTable pairs
    // the two lists by index. A label added or removed in one needs the same change in the other,
    // or the labels after it move to the wrong steps.
    std::vector<std::wstring> labels;
    switch (c) {
    case 1:
        // Category 1 shows why the number cannot be computed from the step. Steps 0 to 4 are "1."
        // to "4b.", and step 16 is "16."; as 17 and 18 are left out, step 19 is "17." and step 20
        // "17a.". Leaving out 25 and 26 makes step 27 "22." and step 33 "24d.".
        AddNumbered(labels, 1, 3);
        labels.insert(labels.end(), {L"4a.", L"4b."});
        AddNumbered(labels, 5, 17);
        labels.push_back(L"17a.");
        AddNumbered(labels, 18, 24);
        labels.insert(labels.end(), {L"24a.", L"24b.", L"24c.", L"24d."});
        // This pairs with step 34, which GetStepsArray adds under the same city test.
        if (minneapolis)
            labels.push_back(L"24e.");
        break;
    case 2:
        AddNumbered(labels, 25, 33);
        break;
    case 3:
        AddNumbered(labels, 34, 40);
        break;
    case 4:
        AddNumbered(labels, 41, 48);
        break;
    case 5:
        AddNumbered(labels, 49, 55);
        labels.push_back(L"55a.");
        break;
    case 6:
        AddNumbered(labels, 56, 63);
        break;
    case 7:
        AddNumbered(labels, 64, 68);
        break;
    case 8:
        // The steps here are 0, 1, 4 and 5, so "70." belongs to step 4 and "71." to step 5.
        labels = {L"69.", L"69 a).", L"70.", L"71."};
        break;
    case 9:
        AddNumbered(labels, 72, 83);
        break;
    case 10:
        AddNumbered(labels, 84, 88);
        break;
    case 11:
        // The sub-item takes a step of its own: "91a." is step 3, which puts "92." at step 4.
        labels = {L"89.", L"90.", L"91.", L"91a.", L"92."};
        break;
    case 12:
        AddNumbered(labels, 93, 95);
        break;
    default:
        break;
    }
    return labels;
}

void AddRange(std::vector<int>& steps, int first, int last)
{
    for (int k = first; k <= last; ++k)
        steps.push_back(k);
}

}  // namespace

CMinneapolisReport::CMinneapolisReport(PrintOptions& options, CString city)
    : CFormReport(options), m_strCity(std::move(city))
{
}

bool CMinneapolisReport::IsMinneapolis() const
{
    // The search is for a part of the name and minds the case: "City of Minneapolis" matches,
    // "MINNEAPOLIS" does not. Whatever does not match, an empty name included, is handled as
    // Hopkins.
    return m_strCity.Find(L"Minneapolis") >= 0;
}

const MinneapolisCityTexts& CMinneapolisReport::Texts() const
{
    return IsMinneapolis() ? MinneapolisTexts() : HopkinsTexts();
}

CFormReport::FormJob CMinneapolisReport::Job() const
{
    // The leading number is the page count. With 4 pages for Hopkins, pages 5 and 6 of
    // PrintFormPage belong to Minneapolis.
    if (IsMinneapolis())
        return {6, L"Print Mpls Truth Report", L"Printing Mpls Truth Report...", false};
    return {4, L"Print Hopkins Report", L"Printing Hopkins Report...", false};
}

void CMinneapolisReport::PrintFormPage(CPrintPage& page, int pageNumber)
{
    // A page number outside 1 to 6 draws nothing.
    switch (pageNumber) {
    case 1:
        PrintPageA(page, pageNumber);
        break;
    case 2:
        PrintPageB(page, pageNumber);
        break;
    case 3:
        PrintPageC(page, pageNumber);
        break;
    case 4:
        PrintPageD(page, pageNumber);
        break;
    case 5:
        PrintPageE(page, pageNumber);
        break;
    case 6:
        PrintPageF(page, pageNumber);
        break;
    default:
        break;
    }
}

// Codes.

CString CMinneapolisReport::RateToFormCode(const CString& rating)
{
    // Trim changes the string in place, so it works on a copy of the rating.
    CString code = rating;
    code.Trim();
    // What stands before the marker is the code: " B:Repair/Replace" gives "B". A rating that
    // starts with the marker gives an empty code, and one without it comes back trimmed but
    // otherwise whole.
    const int marker = code.Find(kRepairReplaceMarker);
    return marker >= 0 ? code.Left(marker) : code;
}

bool CMinneapolisReport::IsRepairReplace(const CString& rating)
{
    return rating.Find(kRepairReplaceMarker) >= 0;
}

CString CMinneapolisReport::RateToRRCode(const CString& rating)
{
    // The other case is a single blank, not an empty string.
    return IsRepairReplace(rating) ? CString(kRRCode) : CString(L" ");
}

CString CMinneapolisReport::JoinWithBlank(const CString& a, const CString& b)
{
    // With both empty the result is a, which is empty too, so no stray blank appears and calls can
    // be chained in a loop.
    if (b.IsEmpty())
        return a;
    if (a.IsEmpty())
        return b;
    return a + L" " + b;
}

// Comment entries.

std::vector<int> CMinneapolisReport::GetStepsArray(int c) const
{
    // The result lists the steps that carry a form item, in printing order. It serves the comment
    // labels as well as the search for repair/replace items, so a step left out here is missing
    // from both.
    std::vector<int> steps;
    switch (c) {
    case 1:
        AddRange(steps, 0, 16);   // 17 and 18 are the amps and volts
        AddRange(steps, 19, 24);  // 25 and 26 are the heating type and fuel
        AddRange(steps, 27, 33);
        if (IsMinneapolis())
            steps.push_back(34);
        break;
    case 2:
        AddRange(steps, 0, 8);
        break;
    case 3:
        AddRange(steps, 0, 6);
        break;
    case 4:
    case 5:
    case 6:
        AddRange(steps, 0, 7);
        break;
    case 7:
    case 10:
        AddRange(steps, 0, 4);
        break;
    case 8:
        steps = {0, 1, 4, 5};
        break;  // 2 and 3 are the insulation's type and depth
    case 9:
        AddRange(steps, 0, 11);
        break;
    case 11:
        AddRange(steps, 0, 4);
        break;
    case 12:
        AddRange(steps, 0, 2);
        break;
    // Section 0, the dwelling's facts, has no item list and ends up here as well. The caller gets
    // an alert and an empty list.
    default: {
        CString message;
        message.Format(L"No elements to access for this category = %i", c);
        Alert(message);
        break;
    }
    }
    return steps;
}

bool CMinneapolisReport::CommentTable(int section, std::vector<CommentItem>& items) const
{
    // The labels are built once, at the first call, and kept for the whole run. They have to be:
    // the comment items take c_str() pointers into these strings, which would dangle if the lists
    // were local. Both cities are kept because the static is shared by reports of either one.
    // Entry 0 is empty so that the section number can be the index.
    static const std::vector<std::wstring> kLabels[2][13] = {{{},
                                                              ItemLabels(1, false),
                                                              ItemLabels(2, false),
                                                              ItemLabels(3, false),
                                                              ItemLabels(4, false),
                                                              ItemLabels(5, false),
                                                              ItemLabels(6, false),
                                                              ItemLabels(7, false),
                                                              ItemLabels(8, false),
                                                              ItemLabels(9, false),
                                                              ItemLabels(10, false),
                                                              ItemLabels(11, false),
                                                              ItemLabels(12, false)},
                                                             {{},
                                                              ItemLabels(1, true),
                                                              ItemLabels(2, true),
                                                              ItemLabels(3, true),
                                                              ItemLabels(4, true),
                                                              ItemLabels(5, true),
                                                              ItemLabels(6, true),
                                                              ItemLabels(7, true),
                                                              ItemLabels(8, true),
                                                              ItemLabels(9, true),
                                                              ItemLabels(10, true),
                                                              ItemLabels(11, true),
                                                              ItemLabels(12, true)}};
    // This runs before the range check, so a section outside 1 to 12 raises the alert first and
    // then returns false with items untouched.
    const std::vector<int> steps = GetStepsArray(section);
    if (section < 1 || section > 12)
        return false;
    const std::vector<std::wstring>& labels = kLabels[IsMinneapolis() ? 1 : 0][section];
    items.clear();
    // The loop stops at the shorter list, so neither one is read past its end.
    for (size_t i = 0; i < steps.size() && i < labels.size(); ++i)
        items.push_back({steps[i], labels[i].c_str()});
    return true;
}

// Looks through the item steps of sections 1 to 12 and stops at the first hit. The section it
// stopped in stays open, or section 12 if nothing was found, so callers must reopen their own
// section before reading steps again.
bool CMinneapolisReport::HasRepairReplaceItems()
{
    for (int c = 1; c <= 12; ++c) {
        OpenSection(c);
        // Steps that GetStepsArray leaves out, such as the amps and volts, do not count here even
        // if their rating has the marker. HasStep comes first because a section may lack a listed
        // step.
        for (int k : GetStepsArray(c))
            if (HasStep(k) && IsRepairReplace(StepAt(k).InspectResult))
                return true;
    }
    return false;
}

// Drawing helpers.

double CMinneapolisReport::PrintLines(CPrintPage& page, double y, double x, int flags, int size,
                                      const std::vector<const wchar_t*>& lines)
{
    // Each line starts at the bottom of the one before. An empty list returns y unchanged, which
    // the notes below rely on when no lines remain.
    for (const wchar_t* line : lines)
        y = PrintText(page, y, x, flags, size, line);
    return y;
}

void CMinneapolisReport::PrintCheckBox(CPrintPage& page, double y, double x)
{
    PrintBoxWithEdge(page, y, x, y + kCheckBox, x + kCheckBox);
}

void CMinneapolisReport::PrintMark(CPrintPage& page, double y, double x, int size)
{
    // The mark goes straight to the page because no caller needs the y below it.
    page.PrintString(y, x, kPlain, size, L"X");
}

CString CMinneapolisReport::DwellingLine() const
{
    const CInspectionTable& inspection = *m_pInspection;
    // Without a city line the address is returned alone, free of a trailing blank.
    if (inspection.DwellingCSZ.IsEmpty())
        return inspection.DwellingAddress;
    return inspection.DwellingAddress + L" " + inspection.DwellingCSZ;
}

CString CMinneapolisReport::StepValue(int k)
{
    const CStepTable& step = StepAt(k);
    // The three parts are joined below without separators, so a blank between them has to come
    // from the parts themselves. An entirely empty step returns before the choice list is
    // formatted, and callers can test the result with IsEmpty.
    if (step.InspectResult.IsEmpty() && step.Materials.IsEmpty() && step.Comments.IsEmpty())
        return CString();
    return step.InspectResult + FormatChoiceList(step.Materials, GetOptions()->MaterialsDelimiter) + step.Comments;
}

// Cells of an item line.

void CMinneapolisReport::PrintCell(CPrintPage& page, double y, int k, const CString& itemNumber,
                                   const CodeColumn& column, CString (*code)(const CString&))
{
    // The code ends before the item number that follows it.
    if (HasStep(k))
        PrintValue(page, {y - column.textRaise, column.textX, column.textRight - 0.02}, kPlain, column.size,
                   code(StepAt(k).InspectResult), itemNumber);
    // The rule and the item number are drawn even if the step does not exist, which leaves the
    // form's cell blank but complete. In the code column the value may run from 3.50 to 3.77, and
    // the item number follows at 3.79.
    PrintCodeRule(page, y, column);
    page.PrintString(y - column.textRaise, column.textRight, kPlain, column.size, itemNumber);
}

void CMinneapolisReport::PrintItemCode(CPrintPage& page, double y, int k, const CString& itemNumber)
{
    PrintCell(page, y, k, itemNumber, kCodeCell, &RateToFormCode);
}

void CMinneapolisReport::PrintItemCells(CPrintPage& page, double y, int k, const CString& itemNumber)
{
    // Both cells read the same rating through different functions: "B:Repair/Replace" puts "B" in
    // the first column and "RR" in the second, while "M" leaves the second one blank.
    PrintItemCode(page, y, k, itemNumber);
    PrintCell(page, y, k, itemNumber, kRRCell, &RateToRRCode);
}

void CMinneapolisReport::PrintYesNoBoxes(CPrintPage& page, double y, double x, int k)
{
    page.PrintString(y, x, kPlain, 9, L"Yes");
    PrintCheckBox(page, y, x + 0.25);
    page.PrintString(y, x + 0.45, kPlain, 9, L"No");
    PrintCheckBox(page, y, x + 0.64);
    // The empty boxes are already drawn by now, so a missing step still shows the question.
    if (!HasStep(k))
        return;
    const CStepTable& step = StepAt(k);
    // The answer may be a choice, stored with a semicolon, or a rating, stored without one. Yes is
    // tested first, so "Yes;" in the materials wins over a rating of "No".
    if (step.Materials.str() == L"Yes;" || step.InspectResult.str() == L"Yes")
        PrintMark(page, y + 0.03, x + 0.28, 7);
    else if (step.Materials.str() == L"No;" || step.InspectResult.str() == L"No")
        PrintMark(page, y + 0.03, x + 0.67, 7);
}

// Shared parts of the pages.

double CMinneapolisReport::PrintFirstPageHeader(CPrintPage& page, double y, double x)
{
    const double t1 = PrintText(page, y + 0.05, x + 6.0, kItalic, 8, L"( Staple Upper Right Corner )");
    const double t2 = PrintText(page, t1, x + 0.5, kPlain, 12, Texts().title);
    PrintText(page, t2, x + 1.25, kBold, 9, SharedDisclosureTexts().readNotice);
    const double next = PrintText(page, t2, 6.0, kPlain, 9, L"Page _____ of _____");
    // Number and letter are fixed, since this header belongs to page A. The numbers are printed
    // over the underscores, 0.01 in. higher, so that they sit on the line.
    PrintText(page, t2 - 0.01, 6.4, kPlain, 9, L"1");
    CString count;
    count.Format(L"%i", PageCount());
    PrintText(page, t2 - 0.01, 7.05, kPlain, 9, count);
    PrintText(page, t2, 7.35, kBold, 10, L"A");
    return next;
}

double CMinneapolisReport::PrintPageHeader(CPrintPage& page, double y, int pageNumber, const wchar_t* letter)
{
    double next;
    // Page 5 carries a title in place of the address and has no rule, so it also goes without the
    // 0.1 in. gap that follows the rule on the other pages.
    if (pageNumber == 5) {
        next = PrintText(page, y, 0.5, kBold, 9, L"MINNEAPOLIS TRUTH-IN-SALE-OF-HOUSING");
    } else {
        const double a1 = PrintText(page, y, 0.5, kPlain, 9, L"Property Address:");
        PrintValue(page, {y, 1.5, 5.9}, kPlain, 9, DwellingLine(), L"Property Address");
        page.PrintLine(a1, 1.5, a1, 5.9, 1, 0);
        next = a1 + 0.1;
    }
    PrintText(page, y, 6.0, kPlain, 9, L"Page _____ of _____");
    CString number;
    number.Format(L"%i", pageNumber);
    PrintText(page, y - 0.01, 6.4, kPlain, 9, number);
    CString count;
    count.Format(L"%i", PageCount());
    PrintText(page, y - 0.01, 7.05, kPlain, 9, count);
    PrintText(page, y, 7.35, kBold, 9, letter);
    return next;
}

double CMinneapolisReport::PrintCodeKey(CPrintPage& page, double y, double x, int pageNumber)
{
    const double r1 = PrintCodeKeyRow1(page, y + 0.05, x);
    const double r2 = PrintCodeKeyRow2(page, r1, x, 0);
    // Page 2 carries the complete key, with both notes between the code rows and the handout note.
    // On other pages the handout note follows the second row directly.
    double r5 = r2;
    if (pageNumber == 2) {
        const double r3 = PrintRRNote(page, r2 + 0.1, x);
        r5 = PrintCommentNote(page, r3 + 0.1, x) + 0.1;
    }
    const double bottom = PrintHandoutNote(page, r5, x, pageNumber) + 0.05;
    // The height is known only now, so the box is drawn around text already printed. Its sides are
    // fixed at 0.5 and 7.7, whereas the text moves with x.
    PrintBoxWithEdge(page, y, 0.5, bottom, 7.7);
    return bottom;
}

double CMinneapolisReport::PrintCodeKeyRow1(CPrintPage& page, double y, double x)
{
    const double next = PrintText(page, y, x + 0.5, kBoldUnderlined, 9, L"EVALUATION CODES:");
    PrintText(page, y, x + 2.1, kBold, 9, L"M:");
    PrintText(page, y, x + 2.3, kPlain, 9, L"= Meets Minimum Requirements");
    PrintText(page, y, x + 4.2, kBold, 9, L"B:");
    PrintText(page, y, x + 4.4, kPlain, 9, L"= Below Minimum Requirements");
    PrintText(page, y, x + 6.3, kBold, 9, L"C:");
    PrintText(page, y, x + 6.5, kPlain, 9, L"= Comments");
    return next;
}

double CMinneapolisReport::PrintCodeKeyRow2(CPrintPage& page, double y, double x, double dx)
{
    // dx shifts this row alone against the first one.
    x += dx;
    const double next = PrintText(page, y, x + 0.5, kBold, 9, L"N/A:");
    PrintText(page, y, x + 0.8, kPlain, 9, L"= Not Applicable/Does Not Apply");
    PrintText(page, y, x + 2.8, kBold, 9, L"SC:");
    PrintText(page, y, x + 3.05, kPlain, 9, L"= Suggested Correction");
    PrintText(page, y, x + 4.5, kBold, 9, L"RR:");
    PrintText(page, y, x + 4.8, kPlain, 9, L"= Repair/Replace");
    PrintText(page, y, x + 6.0, kBold, 9, L"Y:");
    PrintText(page, y, x + 6.2, kPlain, 9, L"= Yes");
    PrintText(page, y, x + 6.6, kBold, 9, L"N:");
    PrintText(page, y, x + 6.8, kPlain, 9, L"= No");
    return next;
}

double CMinneapolisReport::PrintRRNote(CPrintPage& page, double y, double x)
{
    // The first line is pieced together because the flags apply to a whole text and "RR" must be
    // bold. lines[0] completes it, so the list needs at least one entry; the rest start again at
    // the left.
    const TextLines& lines = Texts().rrNote;
    const double n1 = PrintText(page, y, x + 0.5, kPlain, 9, L"Items marked");
    PrintText(page, y, x + 1.28, kBold, 9, L"\"RR\"");
    PrintText(page, y, x + 1.65, kPlain, 9, lines[0]);
    return PrintLines(page, n1, x + 0.5, kPlain, 9, TextLines(lines.begin() + 1, lines.end()));
}

double CMinneapolisReport::PrintCommentNote(CPrintPage& page, double y, double x)
{
    const double c1 = PrintText(page, y, x + 0.5, kPlain, 9, L"Any Item marked");
    PrintText(page, y, x + 1.5, kBold, 9, L"\"B\", \"C\", \"SC\", or \"RR\"");
    PrintText(page, y, x + 3.0, kPlain, 9, L"must have a written comment about the item.");
    PrintText(page, y, x + 5.5, kBold, 9, L"\"Y\" or \"N\"");
    PrintText(page, y, x + 6.4, kPlain, 9, L"must have");
    PrintText(page, c1, x + 0.5, kPlain, 9, L"comments when starred (*).");
    return PrintText(page, c1, x + 2.1, kUnderlined, 9, SharedDisclosureTexts().commentNote);
}

double CMinneapolisReport::PrintHandoutNote(CPrintPage& page, double y, double x, int pageNumber)
{
    // Exactly two lines are printed, so the text must have at least two; further ones would not
    // appear.
    const TextLines& lines = SharedDisclosureTexts().handoutNote;
    const double h1 = PrintText(page, y, x + 0.5, kPlain, 9, lines[0]);
    const double next = PrintText(page, h1, x + 0.5, kPlain, 9, lines[1]);
    // Page 2 is page B itself and needs no pointer to its own key.
    if (pageNumber != 2)
        PrintText(page, h1, x + 5.5, kBold, 9, L"SEE COMPLETE KEY PAGE \"B\"");
    return next;
}

double CMinneapolisReport::PrintEvaluatorLine(CPrintPage& page, double y)
{
    const double w1 = PrintText(page, y, 0.5, kItalic, 9, L"Evaluator :(print)");
    // The rules for name and date both lie at w1, the bottom of the first label, and the values
    // are raised 0.01 in. above the labels to clear them.
    page.PrintLine(w1, 1.25, w1, 3.35, 1, 0);
    PrintText(page, y - 0.01, 1.6, kPlain, 9, m_ownerInfo.m_Name);
    PrintText(page, y, 3.4, kItalic, 9, L"Date:");
    PrintText(page, y - 0.01, 3.7, kPlain, 9, m_pInspection->DateText);
    page.PrintLine(w1, 3.65, w1, 4.3, 1, 0);
    PrintText(page, y, 4.4, kItalic, 9, Texts().pagesBCDRevision);
    return w1;
}

double CMinneapolisReport::PrintPermitNote(CPrintPage& page, double y, double x)
{
    const TextLines& lines = Texts().permitNote;
    PrintText(page, y, x + 0.5, kBold, 9, L"If \"RR\" items noted, permits");
    const double may = PrintText(page, y, x + 2.3, kBoldUnderlined, 9, L"may");
    const double first = PrintText(page, y, x + 2.6, kBold, 9, lines[0]);
    // A note of one line ends on the line of "may", so its bottom is the result. Longer notes go
    // on from the bottom of lines[0], back at the left margin. An empty list is not allowed, since
    // lines[0] has been read by then.
    if (lines.size() == 1)
        return may;
    return PrintLines(page, first, x + 0.5, kBold, 9, TextLines(lines.begin() + 1, lines.end()));
}
