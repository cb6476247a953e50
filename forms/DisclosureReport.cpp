#include "forms/DisclosureReport.h"

#include "datastore/InspectionTable.h"
#include "forms/FormCodes.h"
#include "printing/PrintPage.h"

namespace {

constexpr int kPlain = 0x20;
constexpr int kBold = 0x21;
constexpr int kFooterSize = 9;
// The footer's texts stand at fixed heights whatever y the page passes.
constexpr double kFooterY = 9.7;

}  // namespace

CDisclosureReport::CDisclosureReport(PrintOptions& options, const DisclosureShape& shape)
    : CFormReport(options), m_shape(shape)
{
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
    const CommentEntry closing = AdditionalComments(first, last, closingLabel);
    return PrintCategoryComments(page, y, first, last, bottomLimit, m_shape.comments, closing);
}

CString CDisclosureReport::AddressLine(const CString& address, const CString& cityLine)
{
    if (cityLine.IsEmpty()) return address;
    return address + L" " + cityLine;
}
