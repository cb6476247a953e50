// Table cell boundaries of the report rows, from column widths in inches.
#pragma once

#include <array>
#include <cstddef>

// 1440 twips make an inch. The rows start 108 twips left of the margin
// ("\trleft-108") with a gap of 108 twips, so the first boundary is pulled
// back by that much; each boundary is truncated toward zero.
struct CellBoundaries {
    std::array<double, 5> x{};

    // The n-th boundary (1 to 5) as written after "\cellx".
    int At(int n) const { return static_cast<int>(x[static_cast<std::size_t>(n - 1)]); }
};

CellBoundaries ComputeCellBoundaries(double w1, double w2, double w3, double w4, double w5);
