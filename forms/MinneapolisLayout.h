// The column positions and text flags of the Minneapolis and Hopkins
// disclosure report, in inches from the sheet's left edge.
#pragma once

#include "forms/FormReport.h"
#include "printing/PrintPage.h"

namespace MinneapolisLayout {

constexpr int kPlain = 0x20;
constexpr int kBold = 0x21;
constexpr int kItalic = 0x22;
constexpr int kUnderlined = 0x24;
constexpr int kBoldUnderlined = 0x25;
constexpr int kCentred = 0x80;
constexpr int kBoldCentred = 0x81;

constexpr double kColumnBaseX = 2.5;
constexpr double kCodeColumnX = kColumnBaseX + 0.75;
constexpr double kRRColumnX = kCodeColumnX + 0.75;
constexpr double kRRColumnRightX = kRRColumnX + 0.75;
constexpr double kCommentColumnX = kRRColumnRightX + 0.5;

// The code and Required cells: a rule from X + 0.04 to X + 0.5 with the text
// at X + 0.25 raised 0.13 in.; the item number follows the rule.
constexpr CodeColumn kCodeCell{kCodeColumnX + 0.04, kCodeColumnX + 0.5, kCodeColumnX + 0.25, 0.13, 9,
                               kCodeColumnX + 0.54};
constexpr CodeColumn kRRCell{kRRColumnX + 0.04, kRRColumnX + 0.5, kRRColumnX + 0.25, 0.13, 9, kRRColumnX + 0.54};
constexpr CommentColumn kComments{kCommentColumnX, 7.6, 9};

constexpr double kCheckBox = 0.13;

// A text of the form; the y below it. A text the canvas refuses because the
// page is full gives the page's bottom, so the texts chained below it stay
// off the page instead of starting again at its top.
inline double PrintText(CPrintPage& page, double y, double x, int flags, int size, const CString& text)
{
    const double next = page.PrintString(y, x, flags, size, text);
    return next > 0.0 ? next : page.GetPageHeightInches();
}

}  // namespace MinneapolisLayout
