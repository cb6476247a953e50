/*
 * Turns a ReportChoice, as ChooseReport returns it, into the printer object that builds that
 * report. The caller owns the new object, and the print options go by reference into its
 * constructor. What sets one report apart is settled by its class, except for the two city forms,
 * which also take the city from the choice.
 */
#include "editor/frame/PrintedReports.h"

#include "forms/CityEvalReport.h"
#include "forms/MaplewoodReport.h"
#include "forms/MinneapolisReport.h"
#include "forms/SaintPaulReport.h"
#include "forms/FloridaWdoReport.h"
#include "forms/WdiReport.h"
#include "forms/TexasInspectionReport.h"
#include "forms/TexasMajorSystemsReport.h"
#include "printing/BrackwellReport.h"
#include "printing/InspectionReport.h"
#include "printing/MajorSystemsReport.h"
#include "printing/RatedInspectionReport.h"
#include "printing/SummaryReport.h"

std::unique_ptr<CReportPrinter> MakePrintedReport(const ReportChoice& choice, PrintOptions& options)
{
    // There is a case for each PrintedReport value and no default, so a compiler that warns about
    // unhandled enumerators points here when a report is added.
    switch (choice.report) {
    case PrintedReport::Inspection:
        return std::make_unique<CInspectionReport>(options);
    case PrintedReport::RatedInspection:
        return std::make_unique<CRatedInspectionReport>(options);
    case PrintedReport::Brackwell:
        return std::make_unique<CBrackwellReport>(options);
    case PrintedReport::Summary:
        return std::make_unique<CSummaryReport>(options);
    case PrintedReport::MajorSystems:
        return std::make_unique<CMajorSystemsReport>(options);
    case PrintedReport::CityEval:
        // One class serves several cities: the form rules send both Bloomington and So. St. Paul
        // here.
        return std::make_unique<CCityEvalReport>(options, choice.city);
    case PrintedReport::Maplewood:
        return std::make_unique<CMaplewoodReport>(options);
    case PrintedReport::SaintPaul:
        return std::make_unique<CSaintPaulReport>(options);
    case PrintedReport::Minneapolis:
        // Hopkins uses this form too, so the city has to be passed along.
        return std::make_unique<CMinneapolisReport>(options, choice.city);
    case PrintedReport::FloridaWdo:
        return std::make_unique<CFloridaWdoReport>(options);
    case PrintedReport::Wdi:
        return std::make_unique<CWdiReport>(options);
    case PrintedReport::TexasMajorSystems:
        return std::make_unique<CTexasMajorSystemsReport>(options);
    case PrintedReport::TexasInspection:
        return std::make_unique<CTexasInspectionReport>(options);
    }
    // Reached just for a value outside the enumeration.
    return nullptr;
}
