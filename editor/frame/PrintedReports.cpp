#include "editor/frame/PrintedReports.h"

#include "common/ui/Messages.h"
#include "printing/InspectionReport.h"

namespace {

// How the message names a report this build cannot print yet.
const wchar_t* ReportName(PrintedReport report)
{
    switch (report) {
    case PrintedReport::Summary: return L"summary report";
    case PrintedReport::TexasMajorSystems: return L"Texas major systems report";
    case PrintedReport::MajorSystems: return L"major systems report";
    case PrintedReport::TexasInspection: return L"Texas inspection form";
    case PrintedReport::RatedInspection: return L"rated inspection report";
    case PrintedReport::FloridaWdo: return L"Florida wood-destroying organisms form";
    case PrintedReport::Wdi: return L"wood-destroying insect form";
    case PrintedReport::SaintPaul: return L"St Paul truth-in-sale form";
    case PrintedReport::Minneapolis: return L"truth-in-sale form";
    case PrintedReport::CityEval: return L"city evaluation form";
    case PrintedReport::Maplewood: return L"Maplewood form";
    case PrintedReport::Brackwell: return L"full-narrative report";
    case PrintedReport::Inspection: break;
    }
    return L"report";
}

} // namespace

std::unique_ptr<CReportPrinter> MakePrintedReport(const ReportChoice& choice, PrintOptions& options)
{
    if (choice.report == PrintedReport::Inspection)
        return std::make_unique<CInspectionReport>(options);
    Alert(CString(L"The ") + ReportName(choice.report) + L" cannot be printed in this version.");
    return nullptr;
}
