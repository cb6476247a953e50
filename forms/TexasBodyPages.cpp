#include "forms/TexasBodyPages.h"

#include "printing/ItemSplit.h"
#include "printing/PageMeasures.h"

void CTexasBodyPages::Begin(Limit limit)
{
    m_limitOf = std::move(limit);
    m_items.Clear();
    m_counts.clear();
    m_headings.clear();
    m_taken = 0.0;
    m_limit = 0.0;
}

void CTexasBodyPages::NewPage(const CString& heading, double taken)
{
    m_limit = m_limitOf(Count(), heading);
    m_counts.push_back(0);
    m_headings.push_back(heading);
    m_taken = taken;
}

bool CTexasBodyPages::Overfills(double room) const
{
    return ReachesLimit(m_taken + room, m_limit);
}

void CTexasBodyPages::Place(std::unique_ptr<CReportItem> item)
{
    m_taken += item->height;
    ++m_counts.back();
    m_items.Append(std::move(item));
}

bool CTexasBodyPages::PlaceOrCut(CPrintPage& page, std::unique_ptr<CReportItem> item, const CString& heading)
{
    for (bool cut = false;; NewPage(heading)) {
        if (!Overfills(item->height)) {
            Place(std::move(item));
            return cut;
        }
        // An item that a page holds whole moves to the next; a taller one is
        // cut where this page ends, just short of its limit.
        const bool empty = ItemsOnLastPage() == 0;
        ItemSplit parts;
        if (empty || ReachesLimit(item->height, m_limit))
            parts = item->Split(page, m_limit - m_taken - 1e-6);
        if (parts) {
            Place(std::move(parts.head));
            item = std::move(parts.rest);
            cut = true;
        } else if (empty) {
            // Not even its first line fits: it stays whole on a page of its own.
            Place(std::move(item));
            return cut;
        }
    }
}
