/*
 * Maps the report kind, document type and report style to a printed report by substring tests. The
 * summary and major systems kinds are settled first; other kinds go through the rule table, then
 * the style test, then the plain inspection report.
 */
#include "editor/frame/ReportChoice.h"

namespace {

bool Contains(const CString& text, const wchar_t* part)
{
    return text.Find(part) >= 0;
}

// One row of the table: a text to look for in the document type, the report it selects and the
// city handed to that report.
struct FormRule {
    const wchar_t* docTypePart;
    PrintedReport report;
    const wchar_t* city;
};

// The inspection-report rules in the order they are tried.
const FormRule kFormRules[] = {
    {L"Texas", PrintedReport::TexasInspection, L""},
    {L"RatingType", PrintedReport::RatedInspection, L""},
    {L"FL Termite", PrintedReport::FloridaWdo, L""},
    {L"Termite", PrintedReport::Wdi, L""},
    {L"St Paul - Truth", PrintedReport::SaintPaul, L""},
    {L"Minneapolis - Truth", PrintedReport::Minneapolis, L"Minneapolis"},
    {L"Bloomington", PrintedReport::CityEval, L"Bloomington"},
    {L"Maplewood", PrintedReport::Maplewood, L""},
    {L"Hopkins", PrintedReport::Minneapolis, L"Hopkins"},
    {L"So. St. Paul", PrintedReport::CityEval, L"So. St. Paul"},
};

}  // namespace

ReportChoice ChooseReport(int reportKind, const CString& docType, const CString& reportStyle)
{
    if (reportKind == PRINT_KIND_SUMMARY)
        return {PrintedReport::Summary, L""};
    if (reportKind == PRINT_KIND_MAJOR_SYSTEMS)
        return {Contains(docType, L"Texas") ? PrintedReport::TexasMajorSystems : PrintedReport::MajorSystems, L""};

    // Order decides: "FL Termite" also contains "Termite", so its row must stay ahead of the
    // general one, and a type containing "Texas" takes the Texas report whatever else it contains.
    for (const FormRule& rule : kFormRules)
        if (Contains(docType, rule.docTypePart))
            return {rule.report, rule.city};
    // Tried after the table, so a type that also contains "RatingType" gets the rated report. Both
    // the type and the style must match.
    if (Contains(docType, L"BW Buyers Inspection") && Contains(reportStyle, L"Full Narrative"))
        return {PrintedReport::Brackwell, L""};
    return {PrintedReport::Inspection, L""};
}
