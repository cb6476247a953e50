/*
 * Draws pictures, boxes and rules for the report units through the printing kit, with positions in
 * inches. uPPC_InitPrinterCE fills a unit's object before printing; without it, pictures and boxes
 * raise an alert and are skipped, while rules fall back to the page's own line drawing. Each
 * drawing call sets the kit's unit again, so it does not depend on what an earlier call left.
 */
#include "printing/PrinterCE.h"

#include <algorithm>

#include "common/LeftOutPictures.h"
#include "common/ui/Messages.h"
#include "platform/ui/MessageBox.h"
#include "printing/PrintPage.h"

namespace {

constexpr int kPrinterCEVersion = 2711;
constexpr const wchar_t* kKitSupportAddress = L"the printing kit's support desk";

}  // namespace

double PictureFitFactor(double width, double height, const PicturePlace& place)
{
    // The tighter side decides: a 4 by 6 picture in a 3 by 3 place gives 0.75 and 0.5, so it is
    // drawn at 0.5, as 2 by 3.
    double factor = 1.0;
    if (place.width > 0.0 && width > place.width)
        factor = std::min(factor, place.width / width);
    if (place.height > 0.0 && height > place.height)
        factor = std::min(factor, place.height / height);
    return factor;
}

CPrinterCEUnit& InspectionReportUnit()
{
    static CPrinterCEUnit unit;
    return unit;
}

CPrinterCEUnit& MajorSystemsReportUnit()
{
    static CPrinterCEUnit unit;
    return unit;
}

CPrinterCEUnit& BrackwellReportUnit()
{
    static CPrinterCEUnit unit;
    return unit;
}

void uPPC_InitPrinterCE(CPrinterCEUnit& unit)
{
    if (unit.spPrinterCE)
        return;
    if (CreatePrintKitObject(unit.spPrinterCE) < 0 || !unit.spPrinterCE) {
        unit.spPrinterCE.reset();
        MessageBox(nullptr, L"Failed to init PrinterCE", L"Init Failed...", MB_OK);
        return;
    }
    // Starts at 0, so a version that the call leaves unset counts as too old.
    int version = 0;
    unit.spPrinterCE->GetVersion(version);
    if (version < kPrinterCEVersion)
        MessageBox(nullptr,
                   CString(L"Early version of PrinterCE found... contact ") + kKitSupportAddress +
                       L" for latest version.",
                   L"Error - Cannot continue", MB_OK);
}

double uPPC_PrintJPEG(CPrinterCEUnit& unit, CPrintPage& page, const CString& path, double x, double y,
                      const CString& anchor, int scale, const CString& mode, const PicturePlace& place)
{
    CPrintKitObject* kit = unit.spPrinterCE.get();
    if (!kit) {
        Alert(L"[uPPC_PrintJPEG] 'spPrinterCE' object not initialized?");
        return y;
    }
    kit->SetUnit(kUnitInches);
    // At 300 pixels an inch a scale of 100 gives 1.0; at 600 the same scale gives 2.0.
    const double factor = scale / 100.0 * (page.GetPixelsPerInchY() / 300.0);
    float width = 0.0f, height = 0.0f;
    if (FAILED(kit->Picture(path, 0.0f, 0.0f, width, height, KitPictureMode::Measure)))
        NoteLeftOutPicture(path, PictureTrouble::NotAPicture);
    width = float(width * factor);
    height = float(height * factor);
    // Fitted after scaling, so the limit applies to the size that is printed.
    const double fit = PictureFitFactor(width, height, place);
    width = float(width * fit);
    height = float(height * fit);

    double top = y;
    // A picture measured as 0 in size is not drawn. Only drawing moves the top for "LowerLeft": y
    // 5 and height 2 give top 3 and return 5, while measuring returns 7.
    if (mode == L"Print" && width > 0.0f && height > 0.0f) {
        if (anchor == L"LowerLeft")
            top = y - height;
        if (FAILED(kit->Picture(path, float(x), float(top), width, height, KitPictureMode::Draw)))
            CheckAndNotePicture(path);
    }
    return top + height;
}

double uPPC_PrintBox(CPrinterCEUnit& unit, CPrintPage& /*page*/, double top, double left, double bottom, double right)
{
    CPrintKitObject* kit = unit.spPrinterCE.get();
    if (!kit) {
        Alert(L"[uPPC_PrintBox] 'spPrinterCE' object not initialized?");
        return 0.0;
    }
    kit->SetUnit(kUnitInches);
    kit->SetFillColour(0x00FFFFFF);
    kit->SetFillStyle(kFillNone);
    kit->SetLineWidth(0.0f);
    kit->Rectangle(float(left), float(top), float(right), float(bottom));
    return 0.0;
}

void uPPC_PrintRule(CPrinterCEUnit& unit, CPrintPage& page, double x1, double y1, double x2, double y2, double width)
{
    CPrintKitObject* kit = unit.spPrinterCE.get();
    if (!kit) {
        // PrintLine takes y before x; a width that converts to 0 pixels is raised to 1 so that the
        // rule still has a thickness.
        page.PrintLine(y1, x1, y2, x2, std::max(1, page.InchesToPixels(width, AXIS_VERTICAL)), 0);
        return;
    }
    kit->SetUnit(kUnitInches);
    // The kit takes line widths in printer pixels.
    kit->SetLineWidth(float(page.InchesToPixels(width, AXIS_VERTICAL)));
    kit->Line(float(x1), float(y1), float(x2), float(y2));
}
