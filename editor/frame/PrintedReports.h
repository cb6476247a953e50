// The printed report the Print command makes for a report choice. Reports
// whose classes this build does not have say so and give nothing to print.
#pragma once

#include <memory>

#include "editor/frame/ReportChoice.h"
#include "printing/ReportPrinter.h"

std::unique_ptr<CReportPrinter> MakePrintedReport(const ReportChoice& choice, PrintOptions& options);
