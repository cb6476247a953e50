#include "printing/SectionTitleItem.h"

#include "printing/PictureFile.h"
#include "printing/PrintPage.h"
#include "printing/PageMeasures.h"

namespace {

constexpr int kTitleSize = 14;

}  // namespace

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
    const double ruleBelow = y1 + 0.1 + 0.27;
    // Between the title's two rules.
    PrintPicturesBesideTitle(InspectionReportUnit(), page, picturePath, int(scaling), y, ruleBelow);
    PrintReportRule(page, ruleBelow);
    return y1 + 0.1 + 0.365;
}
