// The main window's Print command: the print sheet, the printer dialog, then
// the report chosen for the report kind and the inspection's type, printed
// once and deleted.
#pragma once

#include <functional>
#include <memory>

#include "platform/text/CString.h"
#include "printing/ReportPrinter.h"

class CCategoryTable;
class CInspectionTable;
class QWidget;

// Makes the report the options' kind and the document type ask for, given
// the inspection type's report style; nullptr when there is none to print.
using ReportMaker = std::function<std::unique_ptr<CReportPrinter>(PrintOptions& options, const CString& reportStyle)>;

// inspection: the document's record on the current inspection; categories:
// the document's category record, which the sheet lists the inspection's
// categories from. Nothing is printed when the sheet or the printer dialog
// is cancelled.
void RunPrintCommand(QWidget* frame, CInspectionTable& inspection, CCategoryTable& categories,
                     const ReportMaker& makeReport);
