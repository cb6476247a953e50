// The base of every printed report and form: it keeps the print options it
// was made with; Print runs the whole print job.
#pragma once

#include "printing/PrintOptions.h"

class CReportPrinter {
public:
    // The options must outlive the report's Print.
    explicit CReportPrinter(PrintOptions& options) : options(options) {}
    virtual ~CReportPrinter() = default;
    CReportPrinter(const CReportPrinter&) = delete;
    CReportPrinter& operator=(const CReportPrinter&) = delete;

    virtual void Print() = 0;

protected:
    PrintOptions& options;
};
