// The page table of a report: how many of its items each page prints. It
// grows with the report, so no page is ever past its end.
#pragma once

#include <vector>

// Sets the entry of a page, growing the table to hold it; an index below 0
// names no page.
inline void SetPageItemCount(std::vector<int>& counts, int index, int count)
{
    if (index < 0)
        return;
    if (index >= int(counts.size()))
        counts.resize(size_t(index) + 1, 0);
    counts[size_t(index)] = count;
}

// The entry of a page; 0 for a page the table does not hold.
inline int PageItemCount(const std::vector<int>& counts, int index)
{
    return index >= 0 && index < int(counts.size()) ? counts[size_t(index)] : 0;
}
