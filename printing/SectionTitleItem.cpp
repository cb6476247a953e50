#include "printing/SectionTitleItem.h"

#include "printing/PictureFile.h"
#include "printing/PrintPage.h"
#include "printing/PageMeasures.h"

namespace {

constexpr int kTitleSize = 14;
constexpr double kPictureLeft = 0.45;
constexpr double kPictureRight = 7.45;

} // namespace

CSectionTitleItem::CSectionTitleItem(const CString& title, const CString& picturePath, double scaling)
    : title(title), picturePath(picturePath), scaling(scaling)
{
}

double CSectionTitleItem::CalcHeight(CPrintPage& page, double y)
{
    const double below = page.PrintString(y, kTextLeft, PT_MEASURE | PT_CENTER | PT_BOLD, kTitleSize, title);
    height = MeasuredHeight(below, y) + 0.2;
    return height;
}

double CSectionTitleItem::Print(CPrintPage& page, double y)
{
    PrintReportRule(page, y);
    const double y1 = y + 0.15;
    page.PrintString(y1, kTextLeft, PT_CENTER | PT_BOLD, kTitleSize, title);
    if (PictureFileOpens(picturePath)) {
        PrintPictureFile(InspectionReportUnit(), page, picturePath, kPictureLeft, y1 + 0.373, L"LowerLeft", int(scaling), L"Print");
        PrintPictureFile(InspectionReportUnit(), page, picturePath, kPictureRight, y1 + 0.373, L"LowerLeft", int(scaling), L"Print");
    }
    PrintReportRule(page, y1 + 0.1 + 0.27);
    return y1 + 0.1 + 0.365;
}
