// The thin job functions over the printing kit that every report and form
// drives, and the choice of printer.
#pragma once

#include "platform/printkit/PrintKit.h"

// Above 0: the job started.
int StartPrintDoc(HDC dc, DOCINFO* document);
// Nonzero: the page may be drawn.
int StartPrintPage(HDC dc);
int EndPrintPage(HDC dc);
// 0 when the printer or file did not take the document whole.
int EndPrintDoc(HDC dc);
// After an EndPrintDoc that gave 0: tells the user, with the sentence given
// and then the kit's reason, which names the file or printer.
void ShowPrintFailure(HDC dc, const wchar_t* whatHappened);
// In place of EndPrintDoc after a Cancel: the job is thrown away (no sheet,
// no file). Returns 1.
int AbortPrintDoc(HDC dc);

// The kit's printer dialog on the block; nonzero when a printer was chosen,
// the block then holding its device context.
int SelectPrinter(PRINTDLG& dialog);
// Nothing the program reports: always 0.
int GetPrinterError();

// The printer dialog block the print command fills.
PRINTDLG MakePrinterDialogBlock(QWidget* owner);
