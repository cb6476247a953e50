// The report canvas on the chosen printer with an open page, as a report
// driver makes it: 2364 x 3300 pixels, line spacing 1.2, 10-point texts.
#pragma once

#include <memory>

#include "platform/printkit/PrintKit.h"
#include "printing/PrintPage.h"
#include "printing/PrinterCE.h"

inline std::unique_ptr<CPrintPage> OpenReportCanvas()
{
    const HDC dc = PDC_GetPrinterDC();
    uPPC_InitPrinterCE(InspectionReportUnit());
    DOCINFO document{20, L"Print Inspection", nullptr};
    PDC_StartDoc(dc, &document);
    PDC_StartPage(dc);
    auto page = std::make_unique<CPrintPage>(0, 0, 2400 - 36, 3300, dc);
    page->SetLineSpacing(1.2);
    page->m_nReportFontSize = 10;
    return page;
}
