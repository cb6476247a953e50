/*
 * Turns the logo into a GDI bitmap that belongs to this function, which therefore deletes it once
 * PrintBitMap has drawn it.
 */
#include "printing/ReportLogo.h"

#include "datastore/OptionsTable.h"
#include "platform/printkit/GdiObjects.h"
#include "platform/printkit/PrintKit.h"
#include "printing/PrintPage.h"

void PrintReportLogo(CPrintPage& page)
{
    const std::unique_ptr<CReportBitmap> logo = GetOptions()->GetReportIconBitmap();
    if (!logo)
        return;
    const HBITMAP bitmap = CreateBitmapFromPicture(CDecodedPicture(logo->GetImage()));
    page.PrintBitMap(0.0, 0.1, 1.0, 3.0, bitmap);
    DeleteObject(bitmap);
}
