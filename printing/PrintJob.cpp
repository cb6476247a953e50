/*
 * Forwards print job calls to the printing kit and passes its result codes back, except that
 * aborting reports a fixed 1.
 */
#include "printing/PrintJob.h"

#include "common/ui/Messages.h"

namespace {

constexpr DWORD kPrinterDialogSize = 68;
constexpr DWORD kPrinterDialogFlags = 0x00040041;

}  // namespace

int StartPrintDoc(HDC dc, DOCINFO* document)
{
    return PDC_StartDoc(dc, document);
}

int StartPrintPage(HDC dc)
{
    return PDC_StartPage(dc);
}

int EndPrintPage(HDC dc)
{
    return PDC_EndPage(dc);
}

int EndPrintDoc(HDC dc)
{
    return PDC_EndDoc(dc);
}

void ShowPrintFailure(HDC dc, const wchar_t* whatHappened)
{
    const std::wstring why = GetJobFailure(dc);
    // An empty reason leaves just the caller's sentence, without a trailing space.
    Alert(why.empty() ? CString(whatHappened) : CString(whatHappened) + L" " + CString(why));
}

int AbortPrintDoc(HDC dc)
{
    PDC_AbortDoc(dc);
    return 1;
}

int SelectPrinter(PRINTDLG& dialog)
{
    // The kit is initialised ahead of each dialog, so callers need no start-up step of their own.
    PDC_Init();
    return PDC_PrintDlg(&dialog);
}

int GetPrinterError()
{
    return 0;
}

PRINTDLG MakePrinterDialogBlock(QWidget* owner)
{
    PRINTDLG dialog;
    dialog.lStructSize = kPrinterDialogSize;
    dialog.hwndOwner = owner;
    dialog.Flags = kPrinterDialogFlags;
    return dialog;
}
