#include "forms/DisclosureReport.h"

#include "datastore/InspectionTable.h"
#include "forms/FormCodes.h"
#include "printing/PrintPage.h"

namespace {

constexpr int kPlain = 0x20;
constexpr int kBold = 0x21;
constexpr int kCentredBold = 0x81;
constexpr int kFooterSize = 9;
// The footer's texts stand at fixed heights whatever y the page passes.
constexpr double kFooterY = 9.7;

}  // namespace

CDisclosureReport::CDisclosureReport(PrintOptions& options, const DisclosureShape& shape)
    : CFormReport(options), m_shape(shape)
{
}

void CDisclosureReport::PrintFormPage(CPrintPage& page, int pageNumber)
{
    switch (pageNumber) {
    case 1: PrintPage1(page); break;
    case 2: PrintPage2(page); break;
    case 3: PrintPage3(page); break;
    case 4: PrintPage4(page); break;
    default: break;
    }
}

bool CDisclosureReport::BoundComments(const CommentBinding* bindings, int count, int section,
                                      std::vector<CommentItem>& items)
{
    if (section < 1 || section > count) return false;
    const CommentBinding& binding = bindings[section - 1];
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

double CDisclosureReport::PrintAddressHeading(CPrintPage& page, double y, double x0)
{
    const double y1 = page.PrintString(y, x0 + 0.5, kPlain, 9, L"Property Address:");
    page.PrintString(y, 1.7, kPlain, 9, AddressLine(m_pInspection->DwellingAddress, m_pInspection->DwellingCSZ));
    page.PrintLine(y1, x0 + 1.5, y1, x0 + 6.3, 1, 0);
    return y1 + 0.1;
}

void CDisclosureReport::PrintPageFooter(CPrintPage& page, int pageNumber, double y)
{
    const double y1 = page.PrintString(y, 0.5, kPlain, kFooterSize, L"EVALUATOR:");
    page.PrintString(kFooterY, 1.7, kPlain, kFooterSize, m_ownerInfo.m_Name);
    page.PrintString(kFooterY, 5.6, kPlain, kFooterSize, L"DATE:");
    page.PrintString(kFooterY, 6.0, kPlain, kFooterSize, m_pInspection->DateText);
    CString number;
    number.Format(L"Page %i of ___", pageNumber);
    page.PrintString(kFooterY - 0.1, 7.0, kBold, 7, number);
    page.PrintString(kFooterY - 0.11, 7.6, kBold, 7, m_shape.pageCount);
    if (m_shape.revision) page.PrintString(kFooterY + 0.1, 7.1, kPlain, 7, m_shape.revision);
    page.PrintLine(y1, 1.5, y1, 5.5, 1, 0);
    page.PrintLine(y1, 5.95, y1, 6.7, 1, 0);
}

std::vector<double> CDisclosureReport::PrintItemLines(CPrintPage& page, double y, double x,
                                                      const std::vector<DisclosureItem>& lines, double gap)
{
    std::vector<double> bottoms;
    for (const DisclosureItem& line : lines) {
        if (!bottoms.empty()) y = bottoms.back() + gap;
        const double bottom = page.PrintString(y, x, kPlain, 9, PadWithDots(line.label, line.width));
        PrintItemCode(page, bottom, line.step);
        bottoms.push_back(bottom);
    }
    return bottoms;
}

double CDisclosureReport::PrintLines(CPrintPage& page, double y, double x, int flags, int size,
                                     const std::vector<const wchar_t*>& lines)
{
    for (const wchar_t* line : lines) y = page.PrintString(y, x, flags, size, line);
    return y;
}

void CDisclosureReport::PrintStoredRating(CPrintPage& page, double y, double x, int k)
{
    if (HasStep(k)) page.PrintString(y, x, kPlain, 9, StepAt(k).InspectResult);
}

const DisclosureChoice* CDisclosureReport::Chosen(const std::vector<DisclosureChoice>& choices, const CString& rating)
{
    for (const DisclosureChoice& choice : choices)
        if (rating.str() == choice.value) return &choice;
    return nullptr;
}

double CDisclosureReport::PrintServiceSize(CPrintPage& page, double y, const ServiceSizeLayout& layout)
{
    const double heading = page.PrintString(y, 0.65, kBold, 10, L"ELECTRICAL SERVICE(S) # of Services  _______");
    PrintStoredRating(page, y, layout.countX, 0);
    const double sizeLine = page.PrintString(heading + layout.sizeGap, 0.6, kPlain, 9, L"7. Service size:");

    const double ampsY = sizeLine + 0.05;
    const double ampsLine =
        page.PrintString(ampsY, 0.6, kPlain, 9, L"Amps: 30 _____ 60 _____ 100 _____ 150 ____ Other _______");
    if (const DisclosureChoice* chosen = Chosen(layout.amps, StepAt(1).InspectResult))
        page.PrintString(ampsY - m_shape.valueRaise, chosen->markX, kPlain, 9, L"X");
    else
        PrintStoredRating(page, ampsY - 0.01, 3.75, 1);

    const double voltsY = ampsLine + 0.05;
    const double voltsLine = page.PrintString(voltsY, 0.6, kPlain, 9, layout.voltsLine);
    if (const DisclosureChoice* chosen = Chosen(layout.volts, StepAt(2).InspectResult))
        page.PrintString(voltsY - m_shape.valueRaise, chosen->markX, kPlain, 9, L"X");
    return voltsLine;
}

double CDisclosureReport::PrintHeatingPlant(CPrintPage& page, double y, const wchar_t* line, double firstX,
                                            double secondX, int firstStep, const std::vector<DisclosureItem>& items)
{
    const double below = page.PrintString(y, 0.6, kPlain, 9, line);
    PrintStoredRating(page, y - m_shape.valueRaise, firstX, firstStep);
    PrintStoredRating(page, y - m_shape.valueRaise, secondX, firstStep + 1);
    return PrintItemLines(page, below + 0.05, 0.6, items, 0.05).back();
}

double CDisclosureReport::PrintInsulationRows(CPrintPage& page, double y, const std::vector<const wchar_t*>& labels,
                                              const std::vector<InsulationCell>& cells)
{
    double below = y;
    for (size_t row = 0; row < labels.size(); ++row) {
        const double top = row == 0 ? y : below + 0.025;
        below = page.PrintString(top, 0.6, kPlain, 9, labels[row]);
        for (size_t cell = 0; cell < cells.size(); ++cell) {
            const int k = static_cast<int>(cells.size() * row + cell);
            const InsulationCell& place = cells[cell];
            if (HasStep(k)) {
                const CString& rating = StepAt(k).InspectResult;
                page.PrintString(top, place.textX, kPlain, 9, cell == 0 ? RateToFormCode(rating) : rating);
            }
            page.PrintLine(below, place.ruleLeft, below, place.ruleRight, 1, 0);
        }
    }
    return below;
}

double CDisclosureReport::PrintSignatureLine(CPrintPage& page, double y)
{
    if (m_ownerInfo.m_Phone.GetLength() > 3) page.PrintString(y - 0.12, 3.8, kPlain, 8, m_ownerInfo.m_Phone);
    page.PrintString(y - 0.12, 5.7, kPlain, 8, m_pInspection->DateText);
    page.PrintLine(y, 0.6, y, 6.8, 1, 0);
    const double labels = y + 0.03;
    const double below = page.PrintString(labels, 1.0, kPlain, 8, L"Evaluator Signature");
    page.PrintString(labels, 3.8, kPlain, 8, L"Phone Number");
    page.PrintString(labels, 5.7, kPlain, 8, L"Date");
    return below;
}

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

CommentEntry CDisclosureReport::AdditionalComments(int first, int last, const wchar_t* label)
{
    CString joined;
    for (int section = first; section <= last; ++section) {
        if (!OpenSection(section) || m_categories.CategoryComments.IsEmpty()) continue;
        joined += (joined.IsEmpty() ? CString(label) : CString()) + L" " + m_categories.CategoryComments;
    }
    if (joined.IsEmpty()) return {};
    return {label, joined};
}

double CDisclosureReport::PrintCommentColumn(CPrintPage& page, double y, int first, int last,
                                             const wchar_t* closingLabel, double bottomLimit)
{
    return PrintCommentColumn(page, y, {{first, last, closingLabel}}, bottomLimit);
}

double CDisclosureReport::PrintCommentColumn(CPrintPage& page, double y, const std::vector<CommentGroup>& groups,
                                             double bottomLimit)
{
    std::vector<CommentEntry> entries;
    for (const CommentGroup& group : groups) {
        std::vector<CommentEntry> steps = StepComments(group.first, group.last);
        entries.insert(entries.end(), steps.begin(), steps.end());
        const CommentEntry closing = AdditionalComments(group.first, group.last, group.closingLabel);
        if (!closing.text.IsEmpty()) entries.push_back(closing);
    }
    return PrintCommentEntries(page, y, entries, bottomLimit, m_shape.comments);
}

CString CDisclosureReport::AddressLine(const CString& address, const CString& cityLine)
{
    if (cityLine.IsEmpty()) return address;
    return address + L" " + cityLine;
}
