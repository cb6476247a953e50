// The printed report the Print command makes for a report choice.
#pragma once

#include <memory>

#include "editor/frame/ReportChoice.h"
#include "printing/ReportPrinter.h"

std::unique_ptr<CReportPrinter> MakePrintedReport(const ReportChoice& choice, PrintOptions& options);
