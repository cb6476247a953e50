// Measures shared by the narrative reports' items and page furniture, in
// inches.
#pragma once

#include "printing/PrinterCE.h"

class CPrintPage;

// The left text margin of every item and the right end of report texts.
constexpr double kTextLeft = 0.5;
constexpr double kTextRight = 7.75;
// Rules run across the page between these.
constexpr double kRuleLeft = 0.25;
constexpr double kRuleRight = 7.75;
// Pictures end this far right, clear of the border's rule at the right limit.
constexpr double kPictureRight = kRuleRight - 0.05;
constexpr double kRuleWidth = 0.02;
constexpr double kThinRuleWidth = 0.01;
// A picture of a row is never taller than this, so that it fits the body of
// every report's page below the line and heading that stand above it there.
constexpr double kMaxPictureHeight = 7.0;

// The options' column widths, copied when an item is made.
struct ColumnWidths {
    double w1 = 0.0;
    double w2 = 0.0;
    double w3 = 0.0;
    double w4 = 0.0;
};
ColumnWidths OptionsColumnWidths();

// The y after a text call: a refused text (0.0, the page is full) leaves the
// chain where it was instead of starting again at the top of the page.
inline double NextY(double result, double y)
{
    return result > 0.0 ? result : y;
}

// The height a measuring text call at y gives (0 for a refused one).
inline double MeasuredHeight(double result, double y)
{
    return result > y ? result - y : 0.0;
}

// The height of one line of text in that size and weight, measured at x.
double OneLineHeight(CPrintPage& page, double x, int flags, int size);

// Whether the room a page builder added up reaches the page's limit: a sum
// of measured heights that should reach it exactly may fall short of it by a
// rounding error.
inline bool ReachesLimit(double total, double limit)
{
    return total >= limit - 1e-9;
}

// A page builder's limit is the body of an 11 in. tall page; a shorter page
// (a printable area that leaves margins) has that much less room above its
// footer.
double BodyLimitOn(const CPrintPage& page, double limit);

// A rule across the page at y through the general report's kit object.
void PrintReportRule(CPrintPage& page, double y, double width = kRuleWidth);
