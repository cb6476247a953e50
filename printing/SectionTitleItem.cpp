#include "printing/SectionTitleItem.h"

#include <algorithm>

#include "printing/PictureFile.h"
#include "printing/PrintPage.h"
#include "printing/PageMeasures.h"

namespace {

constexpr int kTitleSize = 14;
// The title stands this far below the rule above it; the rule below it
// stands this far below the title's top, or below a title of more lines
// this far below its last line; the item ends this far below that rule.
constexpr double kTitleTop = 0.15;
constexpr double kRuleBelow = 0.37;
constexpr double kBelowTitle = 0.1;
constexpr double kBelowRule = 0.095;
// The page builder adds this below every title's height.
constexpr double kBuilderGap = 0.1;

// The rule below a title whose text is that tall, from the item's top.
double RuleBelow(double titleHeight)
{
    return kTitleTop + std::max(kRuleBelow, titleHeight + kBelowTitle);
}

}  // namespace

CSectionTitleItem::CSectionTitleItem(const CString& title, const CString& picturePath, double scaling)
    : title(title), picturePath(picturePath), scaling(scaling)
{
}

double CSectionTitleItem::CalcHeight(CPrintPage& page, double y)
{
    const double below = page.PrintString(y, kTextLeft, PT_MEASURE | PT_CENTER | PT_BOLD, kTitleSize, title);
    const double title = MeasuredHeight(below, y);
    height = title + 0.2;
    // A title of more lines pushes the rule below it down: the item is as
    // tall as it prints.
    if (title + kBelowTitle > kRuleBelow)
        height = RuleBelow(title) + kBelowRule - kBuilderGap;
    return height;
}

double CSectionTitleItem::Print(CPrintPage& page, double y)
{
    PrintReportRule(page, y);
    const double y1 = y + kTitleTop;
    const double titleHeight =
        MeasuredHeight(page.PrintString(y1, kTextLeft, PT_CENTER | PT_BOLD, kTitleSize, title), y1);
    const double ruleBelow = y + RuleBelow(titleHeight);
    // Between the title's two rules.
    PrintPicturesBesideTitle(InspectionReportUnit(), page, picturePath, int(scaling), y, ruleBelow);
    PrintReportRule(page, ruleBelow);
    return ruleBelow + kBelowRule;
}
