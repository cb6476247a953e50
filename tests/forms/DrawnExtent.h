// Where a drawn text's lines really stand on the sheet, in printer pixels,
// and whether two drawn texts cover each other.
#pragma once

#include <algorithm>

#include "platform/printkit/KitCall.h"

// From the top of the text's rectangle down its laid-out height, across its
// widest line.
inline RECT DrawnExtent(const KitCall& call)
{
    RECT extent{call.rect.left, call.rect.top, call.rect.left, call.rect.top + call.result};
    if (!call.lines.empty())
        extent.left = call.lines.front().left;
    for (const TextLine& line : call.lines) {
        extent.left = std::min(extent.left, line.left);
        extent.right = std::max(extent.right, line.left + line.width);
    }
    return extent;
}

// touch: how many pixels a text may reach into the one above or beside it.
inline bool TextsOverlap(const KitCall& a, const KitCall& b, int touch = 0)
{
    const RECT ra = DrawnExtent(a);
    const RECT rb = DrawnExtent(b);
    return ra.left < rb.right - touch && rb.left < ra.right - touch && ra.top < rb.bottom - touch &&
           rb.top < ra.bottom - touch;
}
