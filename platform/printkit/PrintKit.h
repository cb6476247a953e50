// The printing kit's device-context functions. Lengths are printer pixels of
// the printable area: 2400 x 3300 at 300 per inch on the Qt printer device.
// See DeviceContext.h for the page rules of a print job, TextLayout.h for
// PDC_DrawText's layout and PrinterChoice.h for the printer dialog. All of it
// is used from the user-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/printkit/GdiObjects.h"
#include "platform/printkit/GdiTypes.h"

class PageDevice;
class QWidget;

// The printer dialog block.
struct PRINTDLG {
    DWORD lStructSize = 0;
    QWidget* hwndOwner = nullptr;
    HDC hDC = nullptr;  // out: the chosen printer's context
    DWORD Flags = 0;
    WORD nFromPage = 0;
    WORD nToPage = 0;
    WORD nMinPage = 0;
    WORD nMaxPage = 0;
    WORD nCopies = 0;
};

// The document block; the kit reads the name only.
struct DOCINFO {
    int cbSize = 0;
    const wchar_t* lpszDocName = nullptr;
    const wchar_t* lpszOutput = nullptr;
};

// Readies the kit; TRUE.
BOOL PDC_Init();
// The printer dialog through the ui hook; TRUE when a printer was chosen,
// with its context in dialog->hDC (it stays the kit's until the next choice).
BOOL PDC_PrintDlg(PRINTDLG* dialog);
// The context of the printer chosen last; nullptr before any.
HDC PDC_GetPrinterDC();

// HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY, BITSPIXEL, PLANES; 0 for others.
int PDC_GetDeviceCaps(HDC dc, int index);

// A job id above 0 when the job started; 0 for a memory context.
int PDC_StartDoc(HDC dc, const DOCINFO* document);
// Nonzero when the page may be drawn.
int PDC_StartPage(HDC dc);
// Nonzero when a page was open.
int PDC_EndPage(HDC dc);
// Nonzero when a job was open and its printer or file took it (a job with
// no page is thrown away and fails nothing); 0 when none was open or the
// device failed the job: GetJobFailure says why.
int PDC_EndDoc(HDC dc);
// Why the last job PDC_EndDoc ended on the context did not reach its printer
// or file whole, naming it; empty when it did (or the device cannot say).
std::wstring GetJobFailure(HDC dc);
// Throws the open job away (nothing printed, no file); nonzero when one was open.
int PDC_AbortDoc(HDC dc);

// Lays out and draws the text (length -1: up to its terminator) in the
// rectangle with the selected font and the text colour; with DT_CALCRECT
// draws nothing and writes the needed rectangle back. Returns the height.
int PDC_DrawText(HDC dc, const wchar_t* text, int length, RECT* rect, UINT format);
// Outlined with the selected pen, filled with the selected brush.
BOOL PDC_Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL PDC_Polyline(HDC dc, const POINT* points, int count);

// The object selected before of the same kind; nullptr when the object is
// unknown (or a bitmap for a printer context: bitmaps go to memory contexts).
HGDIOBJ PDC_SelectObject(HDC dc, HGDIOBJ object);
// The colour before; CLR_INVALID for an unknown context.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
COLORREF PDC_SetTextColor(HDC dc, COLORREF colour);
// The metrics of the selected font on the context's device.
BOOL PDC_GetTextMetrics(HDC dc, TEXTMETRIC* metrics);

// A memory context for copying bitmaps from; dc may be nullptr.
HDC PDC_CreateCompatibleDC(HDC dc);
// Deletes a context; an open job on it is thrown away.
BOOL PDC_DeleteDC(HDC dc);
// Copies the source rectangle of the bitmap selected into source onto the
// target rectangle, scaled (SRCCOPY only).
BOOL PDC_StretchBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, DWORD rasterOperation);
BOOL PDC_BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                DWORD rasterOperation);

// A printer context drawing on the device (the recording device in tests);
// delete it with PDC_DeleteDC.
HDC CreatePrinterDC(std::shared_ptr<PageDevice> device);
