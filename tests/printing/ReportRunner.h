// The printed reports a table of cases runs over, each on its own print
// options, and the document type text that chooses each one.
#pragma once

#include <string>

#include "common/ui/RatingFilterCombo.h"
#include "printing/BrackwellReport.h"
#include "printing/InspectionReport.h"
#include "printing/MajorSystemsReport.h"
#include "printing/RatedInspectionReport.h"
#include "printing/SummaryReport.h"

enum class Report { General, Franchise, Rated, Summary, MajorSystems };

inline std::wstring DocTypeOf(Report report)
{
    return report == Report::Rated       ? L"RatingType"
           : report == Report::Franchise ? L"BW Buyers Inspection"
                                         : L"Residential";
}

// Prints the report with every rating shown.
inline void RunReport(Report report, PrintOptions& options)
{
    options.ratingFilter = kAllRatings;
    switch (report) {
    case Report::General:
        CInspectionReport(options).Print();
        break;
    case Report::Franchise:
        CBrackwellReport(options).Print();
        break;
    case Report::Rated:
        CRatedInspectionReport(options).Print();
        break;
    case Report::Summary:
        CSummaryReport(options).Print();
        break;
    case Report::MajorSystems:
        CMajorSystemsReport(options).Print();
        break;
    }
}
