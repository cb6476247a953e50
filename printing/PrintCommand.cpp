/*
 * Fills one PrintOptions in stages and hands it to the report: name before the sheet opens, then
 * the sheet's categories, then the chosen printer's device context.
 */
#include "printing/PrintCommand.h"

#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/InspectionTypeTable.h"
#include "platform/ui/MessageBox.h"
#include "printing/PrintJob.h"
#include "printing/PrintPropertyDlg.h"

void RunPrintCommand(QWidget* frame, CInspectionTable& inspection, CCategoryTable& categories,
                     const ReportMaker& makeReport)
{
    PrintOptions options;
    categories.SelectByInspection(inspection.InspectionID);
    options.SetReportName(inspection.DocType);

    CPrintPropertyDlg sheet(L"Print Properties", frame, 0, &categories, &options);
    if (sheet.DoModal() != IDOK)
        return;
    PRINTDLG printer = MakePrinterDialogBlock(frame);
    if (!SelectPrinter(printer)) {
        GetPrinterError();
        return;
    }
    options.selectedCategories.Copy(sheet.GetSelectedCategories());
    options.printerDC = printer.hDC;
    // Options hold only a pointer to the record. Both options and report live on this call's
    // stack, so printing has to finish before the function returns.
    options.inspection = &inspection;

    if (std::unique_ptr<CReportPrinter> report =
            makeReport(options, CInspectionTypeTable::ReportStyleOfID(inspection.DocTypeID)))
        report->Print();
}
