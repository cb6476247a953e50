// The settings of one print command: which report, which pages, how many
// copies, the report name, the layout switches, the rating filter, the chosen
// categories and what to print on. The command owns it; the print sheet
// edits it and the report reads it while it prints.
#pragma once

#include "platform/printkit/GdiTypes.h"
#include "platform/text/Collections.h"
#include "platform/text/CString.h"

class CInspectionTable;

// Report kinds.
constexpr int REPORT_KIND_INSPECTION = 0;
constexpr int REPORT_KIND_SUMMARY = 1;
constexpr int REPORT_KIND_MAJOR_SYSTEMS = 2;

// fromPage and toPage of "all pages".
constexpr int ALL_PAGES = -1;

class PrintOptions {
public:
    PrintOptions() = default;
    ~PrintOptions() = default;

    void SetReportName(const CString& name) { reportName = name; }

    int reportKind = REPORT_KIND_INSPECTION;
    int fromPage = 1;
    int toPage = 99;
    int startPageNumber = 1;
    int copies = 1;
    CString reportName;
    bool continuous = false;
    bool printBorders = false;
    HDC printerDC = nullptr;
    CString ratingFilter;
    CInspectionTable* inspection = nullptr;
    CStringArray selectedCategories;
};
