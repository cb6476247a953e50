// Which printed report the Print command builds, by the report kind of the
// print options and the inspection's document type and report style.
#pragma once

#include "platform/text/CString.h"

enum class PrintedReport {
    Summary,            // CSummaryReport
    TexasMajorSystems,  // CTexasMajorSystemsReport
    MajorSystems,       // CMajorSystemsReport
    TexasInspection,    // CTexasInspectionReport
    RatedInspection,    // CRatedInspectionReport
    FloridaWdo,         // CFloridaWdoReport
    Wdi,                // CWdiReport
    SaintPaul,          // CSaintPaulReport
    Minneapolis,        // CMinneapolisReport
    CityEval,           // CCityEvalReport
    Maplewood,          // CMaplewoodReport
    Brackwell,          // CBrackwellReport
    Inspection,         // CInspectionReport
};

struct ReportChoice {
    PrintedReport report = PrintedReport::Inspection;
    CString city;  // for the city forms; empty otherwise
    bool operator==(const ReportChoice&) const = default;
};

// Report kinds of the print options.
constexpr int PRINT_KIND_INSPECTION = 0;
constexpr int PRINT_KIND_SUMMARY = 1;
constexpr int PRINT_KIND_MAJOR_SYSTEMS = 2;

// The first rule that matches wins; each test asks whether the document type
// contains a text, letter case counting. A kind other than 1 and 2 is taken
// as the inspection report.
ReportChoice ChooseReport(int reportKind, const CString& docType, const CString& reportStyle);
