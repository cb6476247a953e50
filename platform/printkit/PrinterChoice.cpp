/*
 * Holds one process-wide choice, a printer context and an optional override device, in a
 * function-local static shared by the functions below. An accepted dialog turns the override or
 * the new QPrinter into a context and stores its handle. That handle is what PDC_GetPrinterDC
 * returns until it is deleted or another dialog replaces it.
 */
#include "platform/printkit/PrinterChoice.h"

#include <QPageRanges>
#include <QPageSize>
#include <QPrinter>

#include "platform/printkit/DeviceContext.h"
#include "platform/printkit/PrintKit.h"
#include "platform/printkit/QtPrinterDevice.h"
#include "platform/ui/UiHook.h"

namespace {

struct Choice {
    HDC printer = nullptr;
    std::shared_ptr<PageDevice> override;
};

Choice& Chosen()
{
    static Choice choice;
    return choice;
}

std::unique_ptr<QPrinter> NewLetterPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    return printer;
}

// Whatever a print dialog left on the printer, the job prints every page it
// is given once: the reports' own page range and copies decide.
void LeaveRangeAndCopiesToTheReport(QPrinter& printer)
{
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    printer.setCopyCount(1);
}

}  // namespace

void SetPrintDeviceOverride(std::shared_ptr<PageDevice> device)
{
    Chosen().override = std::move(device);
}

BOOL PDC_Init()
{
    return TRUE;
}

BOOL PDC_PrintDlg(PRINTDLG* dialog)
{
    if (!dialog)
        return FALSE;
    // Cleared first, so a cancelled dialog leaves the caller with null while the printer chosen
    // earlier stays in force.
    dialog->hDC = nullptr;
    std::unique_ptr<QPrinter> printer = NewLetterPrinter();
    if (!GetUiHook().ExecPrintDialog(*printer, dialog->hwndOwner))
        return FALSE;
    LeaveRangeAndCopiesToTheReport(*printer);
    std::shared_ptr<PageDevice> device = Chosen().override;
    if (!device)
        device = std::make_shared<QtPrinterDevice>(std::move(printer));
    if (Chosen().printer)
        PDC_DeleteDC(Chosen().printer);
    Chosen().printer = CreatePrinterDC(std::move(device));
    dialog->hDC = Chosen().printer;
    return TRUE;
}

HDC PDC_GetPrinterDC()
{
    return Chosen().printer;
}

BOOL PDC_DeleteDC(HDC dc)
{
    // Deleting the chosen context also forgets it, so PDC_GetPrinterDC returns null afterwards and
    // not a dead handle.
    if (dc && dc == Chosen().printer)
        Chosen().printer = nullptr;
    return RemoveDeviceContext(dc) ? TRUE : FALSE;
}
