/*
 * Draws the parts that disclosure forms have in common: title, address line, footer, item lines
 * with codes, electrical and heating blocks, insulation rows, notices and the comment column.
 * PrintFormPage hands each page to the derived form, which calls these helpers from top to bottom,
 * passing the y one returns on to the next. Measures and texts that differ between forms come from
 * the shape given to the constructor. Helpers that take a step number read the section opened
 * last, so the form must open the right one first.
 */
#include "forms/DisclosureReport.h"

#include "datastore/InspectionTable.h"
#include "forms/FormCodes.h"
#include "printing/PrintPage.h"

namespace {

// kBold is kPlain with the lowest bit added, and kCentredBold carries that bit too. LabelBlank
// gets the same flags and size as the printed label, since a blank's position depends on how wide
// the text before it runs.
constexpr int kPlain = 0x20;
constexpr int kBold = 0x21;
constexpr int kCentredBold = 0x81;
constexpr int kFooterSize = 9;
// The footer's texts stand at fixed heights whatever y the page passes.
constexpr double kFooterY = 9.7;
// Where the item lines begin, where the comment column begins, and the space
// a value keeps from what follows it on its line.
constexpr double kLineX = 0.6;
constexpr double kCommentLeft = 4.4;
constexpr double kValueGap = 0.05;

}  // namespace

// The shape is kept by reference, not copied, so it must outlive the report. Passing a temporary
// would leave the report reading a destroyed object.
CDisclosureReport::CDisclosureReport(PrintOptions& options, const DisclosureShape& shape)
    : CFormReport(options), m_shape(shape)
{
}

// Page numbers run from 1, and a number outside 1 to 4 prints nothing.
void CDisclosureReport::PrintFormPage(CPrintPage& page, int pageNumber)
{
    switch (pageNumber) {
    case 1:
        PrintPage1(page);
        break;
    case 2:
        PrintPage2(page);
        break;
    case 3:
        PrintPage3(page);
        break;
    case 4:
        PrintPage4(page);
        break;
    default:
        break;
    }
}

// Steps are numbered on from the binding's first one: firstStep 5 with three labels gives entries
// for steps 5, 6 and 7. A section below 1 or past the bindings returns false before items is
// cleared, so the caller's list keeps its old content then.
bool CDisclosureReport::CommentTable(int section, std::vector<CommentItem>& items) const
{
    if (section < 1 || section > static_cast<int>(m_shape.commentBindings.size()))
        return false;
    // Sections count from 1 but the vector from 0, so section 1 reads entry 0; the check above
    // keeps the index in range.
    const CommentBinding& binding = m_shape.commentBindings[size_t(section - 1)];
    items.clear();
    for (size_t i = 0; i < binding.labels.size(); ++i)
        items.push_back({binding.firstStep + static_cast<int>(i), binding.labels[i]});
    return true;
}

void CDisclosureReport::PrintPageTitle(CPrintPage& page, double y)
{
    y += 0.05;
    for (const DisclosureShape::TitleLine& line : m_shape.title)
        y = page.PrintString(y, 0.5, line.flags, line.size, line.text);
}

// The rule is drawn at the bottom of the label rather than of the value, and the return value
// leaves 0.1 below it.
double CDisclosureReport::PrintAddressHeading(CPrintPage& page, double y, double x0)
{
    const double y1 = page.PrintString(y, x0 + 0.5, kPlain, 9, L"Property Address:");
    PrintValue(page, {y, 1.7, x0 + 6.3}, kPlain, 9,
               AddressLine(m_pInspection->DwellingAddress, m_pInspection->DwellingCSZ), L"Property Address");
    page.PrintLine(y1, x0 + 1.5, y1, x0 + 6.3, 1, 0);
    return y1 + 0.1;
}

// The y places just the "EVALUATOR:" label and, through its bottom, the two rules. The other texts
// keep to kFooterY, so a y other than 9.7 would part the label and the rules from the values.
void CDisclosureReport::PrintPageFooter(CPrintPage& page, int pageNumber, double y)
{
    const double y1 = page.PrintString(y, 0.5, kPlain, kFooterSize, L"EVALUATOR:");
    // The right limit is 5.6 - 0.05 = 5.55, which keeps a long name clear of "DATE:" at 5.6. The
    // date is held to 6.95 before the page number in the same way.
    PrintValue(page, {kFooterY, 1.7, 5.6 - kValueGap}, kPlain, kFooterSize, m_ownerInfo.m_Name, L"EVALUATOR");
    page.PrintString(kFooterY, 5.6, kPlain, kFooterSize, L"DATE:");
    PrintValue(page, {kFooterY, 6.0, 7.0 - kValueGap}, kPlain, kFooterSize, m_pInspection->DateText, L"DATE");
    CString number;
    number.Format(L"Page %i of ___", pageNumber);
    page.PrintString(kFooterY - 0.1, 7.0, kBold, 7, number);
    // The page count on the blank after "of".
    const BlankSpan count = LabelBlank(page, 7.0, kBold, 7, number, 0, 0.0, page.GetPageWidthInches());
    page.PrintString(kFooterY - 0.11, count.start, kBold, 7, m_shape.pageCount);
    if (m_shape.revision)
        page.PrintString(kFooterY + 0.1, 7.1, kPlain, 7, m_shape.revision);
    page.PrintLine(y1, 1.5, y1, 5.5, 1, 0);
    page.PrintLine(y1, 5.95, y1, 6.7, 1, 0);
}

// Codes are printed at the bottom of their line, not at its top. An empty list gives an empty
// vector, so a caller that takes back() must pass at least one line.
std::vector<double> CDisclosureReport::PrintItemLines(CPrintPage& page, double y, double x,
                                                      const std::vector<DisclosureItem>& lines, double gap)
{
    std::vector<double> bottoms;
    for (const DisclosureItem& line : lines) {
        // The first line stands at y itself; the gap is added from the second line on.
        if (!bottoms.empty())
            y = bottoms.back() + gap;
        const double bottom = page.PrintString(y, x, kPlain, 9, PadWithDots(line.label, line.width));
        PrintItemCode(page, bottom, line.step);
        bottoms.push_back(bottom);
    }
    return bottoms;
}

double CDisclosureReport::PrintLines(CPrintPage& page, double y, double x, int flags, int size,
                                     const std::vector<const wchar_t*>& lines)
{
    for (const wchar_t* line : lines)
        y = page.PrintString(y, x, flags, size, line);
    return y;
}

// LabelBlank works out the room from the label as printed, so label must carry the exact text, x,
// flags and size used to draw it. The comment column's left edge is passed as the outer limit.
void CDisclosureReport::PrintStoredRating(CPrintPage& page, double y, const BlankLabel& label, int blank, double x,
                                          int k, const CString& item)
{
    if (!HasStep(k))
        return;
    const BlankSpan span = LabelBlank(page, label.x, label.flags, label.size, label.text, blank, x, kCommentLeft);
    PrintValue(page, {y, span.left, span.right - kValueGap}, kPlain, 9, StepAt(k).InspectResult, item);
}

// The whole rating has to match: "100" finds the choice "100", while "100 amps" finds none. With
// duplicate choices the first wins.
int CDisclosureReport::Chosen(const std::vector<const wchar_t*>& choices, const CString& rating)
{
    for (size_t i = 0; i < choices.size(); ++i)
        if (rating.str() == choices[i])
            return static_cast<int>(i);
    return -1;
}

// The label must already stand at kLineX in plain 9 point, because the blank is located from those
// values.
void CDisclosureReport::PrintMarkOnBlank(CPrintPage& page, double y, const wchar_t* label, int blank)
{
    const BlankSpan span = LabelBlank(page, kLineX, kPlain, 9, label, blank, 0.0, 0.0);
    // This call measures the X from a left edge of 0, so the text end read next is its width.
    // Nothing may be printed between the two calls. On a blank from 1.0 to 1.5, an X 0.1 wide
    // starts at 1.0 + (0.5 - 0.1) / 2 = 1.2.
    page.PrintStringInRect(0.0, 0.0, 0, page.GetPageWidthInches(), kPlain | PT_MEASURE | PT_SINGLELINE, 9, L"X");
    const double width = page.GetTextEnd(true, false);
    page.PrintString(y, span.start + (span.end - span.start - width) / 2, kPlain, 9, L"X");
}

// Reads steps 0, 1 and 2 of the open section for the count, the amperage and the voltage.
double CDisclosureReport::PrintServiceSize(CPrintPage& page, double y, const ServiceSizeLayout& layout)
{
    const BlankLabel services{L"ELECTRICAL SERVICE(S) # of Services  _______", 0.65, kBold, 10};
    const double heading = page.PrintString(y, services.x, services.flags, services.size, services.text);
    PrintStoredRating(page, y, services, 0, layout.countX, 0, L"# of Services");
    const double sizeLine = page.PrintString(heading + layout.sizeGap, 0.6, kPlain, 9, L"7. Service size:");

    const double ampsY = sizeLine + 0.05;
    const wchar_t* const amps = L"Amps: 30 _____ 60 _____ 100 _____ 150 ____ Other _______";
    const double ampsLine = page.PrintString(ampsY, kLineX, kPlain, 9, amps);
    // The index of the matching choice is also the number of its blank, counted from 0. With
    // choices 30, 60, 100 and 150, a rating of "100" gives 2 and marks the third blank, while
    // "200" gives -1 and is written on blank 4, after "Other". The choices must therefore be
    // exactly those printed before "Other", in the same order.
    if (const int chosen = Chosen(layout.amps, StepAt(1).InspectResult); chosen >= 0) {
        PrintMarkOnBlank(page, ampsY - m_shape.valueRaise, amps, chosen);
    } else {
        const int other = static_cast<int>(layout.amps.size());
        PrintStoredRating(page, ampsY - 0.01, {amps, kLineX, kPlain, 9}, other, 3.75, 1, L"Amps: Other");
    }

    const double voltsY = ampsLine + 0.05;
    const double voltsLine = page.PrintString(voltsY, kLineX, kPlain, 9, layout.voltsLine);
    // The voltage line has no fallback: a rating that matches no choice leaves it unmarked.
    if (const int chosen = Chosen(layout.volts, StepAt(2).InspectResult); chosen >= 0)
        PrintMarkOnBlank(page, voltsY - m_shape.valueRaise, layout.voltsLine, chosen);
    return voltsLine;
}

// The items list must not be empty, because the result is the last of the bottoms PrintItemLines
// returns.
double CDisclosureReport::PrintHeatingPlant(CPrintPage& page, double y, const wchar_t* line, double firstX,
                                            double secondX, int firstStep, const std::vector<DisclosureItem>& items)
{
    const double below = page.PrintString(y, kLineX, kPlain, 9, line);
    const BlankLabel label{line, kLineX, kPlain, 9};
    // The text before the first blank names the item in messages: a line starting "12. Boiler"
    // gives "12.". The line therefore needs a blank after its number.
    const CString number = CString(line).Left(CString(line).Find(L' '));
    PrintStoredRating(page, y - m_shape.valueRaise, label, 0, firstX, firstStep, number);
    PrintStoredRating(page, y - m_shape.valueRaise, label, 1, secondX, firstStep + 1, number);
    return PrintItemLines(page, below + 0.05, 0.6, items, 0.05).back();
}

// With no labels the result is y itself, and nothing is drawn.
double CDisclosureReport::PrintInsulationRows(CPrintPage& page, double y, const std::vector<const wchar_t*>& labels,
                                              const std::vector<InsulationCell>& cells)
{
    double below = y;
    for (size_t row = 0; row < labels.size(); ++row) {
        const double top = row == 0 ? y : below + 0.025;
        below = page.PrintString(top, 0.6, kPlain, 9, labels[row]);
        for (size_t cell = 0; cell < cells.size(); ++cell) {
            // Steps run across a row before going down. With three cells in a row, row 2 and cell
            // 1 (both from 0) read step 3 * 2 + 1 = 7, so adding a cell shifts the steps of all
            // later rows.
            const int k = static_cast<int>(cells.size() * row + cell);
            const InsulationCell& place = cells[cell];
            if (HasStep(k)) {
                const CString& rating = StepAt(k).InspectResult;
                // To the next cell, or a little past the last cell's rule.
                const double right = cell + 1 < cells.size() ? cells[cell + 1].ruleLeft : place.ruleRight + 0.1;
                PrintValue(page, {top, place.textX, right - kValueGap}, kPlain, 9,
                           cell == 0 ? RateToFormCode(rating) : rating, labels[row]);
            }
            // The rule is drawn even when the step is missing, which leaves an empty blank on the
            // form.
            page.PrintLine(below, place.ruleLeft, below, place.ruleRight, 1, 0);
        }
    }
    return below;
}

// Values stand 0.12 above the rule and their captions 0.03 below it. Nothing is printed over
// "Evaluator Signature", which leaves the space from 0.6 to 3.8 for signing by hand.
double CDisclosureReport::PrintSignatureLine(CPrintPage& page, double y)
{
    if (m_ownerInfo.m_Phone.GetLength() > 3)
        PrintValue(page, {y - 0.12, 3.8, 5.7 - kValueGap}, kPlain, 8, m_ownerInfo.m_Phone, L"Phone Number");
    PrintValue(page, {y - 0.12, 5.7, 6.8}, kPlain, 8, m_pInspection->DateText, L"Date");
    page.PrintLine(y, 0.6, y, 6.8, 1, 0);
    const double labels = y + 0.03;
    const double below = page.PrintString(labels, 1.0, kPlain, 8, L"Evaluator Signature");
    page.PrintString(labels, 3.8, kPlain, 8, L"Phone Number");
    page.PrintString(labels, 5.7, kPlain, 8, L"Date");
    return below;
}

// The first notice follows the heading without a gap. The box comes last because its bottom is
// known only once the notices are printed.
double CDisclosureReport::PrintImportantNotices(CPrintPage& page, double y,
                                                const std::vector<std::vector<const wchar_t*>>& notices,
                                                const NoticeBox& box)
{
    double below = page.PrintString(y + box.gap, 0.5, kCentredBold, 9, L"IMPORTANT NOTICES");
    for (size_t i = 0; i < notices.size(); ++i)
        below = PrintLines(page, i == 0 ? below : below + box.gap, 0.6, kPlain, box.size, notices[i]);
    const double bottom = below + box.gap;
    PrintBoxWithEdge(page, y, 0.5, bottom, box.right);
    return bottom;
}

// This opens the sections one after another, so a different section may be open afterwards. Open
// the needed one again before printing more steps.
CommentEntry CDisclosureReport::AdditionalComments(int first, int last, const wchar_t* label)
{
    CString joined;
    for (int section = first; section <= last; ++section) {
        if (!OpenSection(section) || m_categories.CategoryComments.IsEmpty())
            continue;
        // The label goes in front of the first comment found and not the later ones: label "9."
        // with comments "dry" and "worn" gives "9. dry worn".
        joined += (joined.IsEmpty() ? CString(label) : CString()) + L" " + m_categories.CategoryComments;
    }
    if (joined.IsEmpty())
        return {};
    return {label, joined};
}

double CDisclosureReport::PrintCommentColumn(CPrintPage& page, double y, int first, int last,
                                             const wchar_t* closingLabel, double bottomLimit)
{
    return PrintCommentColumn(page, y, {{first, last, closingLabel}}, bottomLimit);
}

// The entries of all groups are gathered before anything is printed, so a single call applies the
// bottom limit across them. Printing group by group could let a short later comment appear after
// an earlier one was dropped.
double CDisclosureReport::PrintCommentColumn(CPrintPage& page, double y, const std::vector<CommentGroup>& groups,
                                             double bottomLimit)
{
    std::vector<CommentEntry> entries;
    for (const CommentGroup& group : groups) {
        std::vector<CommentEntry> steps = StepComments(group.first, group.last);
        entries.insert(entries.end(), steps.begin(), steps.end());
        const CommentEntry closing = AdditionalComments(group.first, group.last, group.closingLabel);
        // A group without category comments adds no entry, so its closing label does not appear
        // alone.
        if (!closing.text.IsEmpty())
            entries.push_back(closing);
    }
    return PrintCommentEntries(page, y, entries, bottomLimit, m_shape.comments);
}

CString CDisclosureReport::AddressLine(const CString& address, const CString& cityLine)
{
    if (cityLine.IsEmpty())
        return address;
    return address + L" " + cityLine;
}
