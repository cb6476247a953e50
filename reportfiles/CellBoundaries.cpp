/*
 * Turns column widths in inches into running cell boundaries in twips, each built on the one
 * before.
 */
#include "reportfiles/CellBoundaries.h"

#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kRowIndent = 108.0;

}  // namespace

CellBoundaries ComputeCellBoundaries(double w1, double w2, double w3, double w4, double w5)
{
    CellBoundaries cells;
    // Widths of 1.0 and 0.5 give 1440 - 108 = 1332, then 1332 + 720 = 2052.
    cells.x[0] = std::trunc(w1 * kTwipsPerInch) - kRowIndent;
    const double widths[] = {w2, w3, w4, w5};
    for (size_t i = 0; i < 4; ++i)
        cells.x[i + 1] = std::trunc(cells.x[i] + widths[i] * kTwipsPerInch);
    return cells;
}
