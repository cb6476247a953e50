/*
 * Appends and removes at the tail, keeping the items' next pointers in step with the vector so
 * that both give print order.
 */
#include "printing/ReportItemList.h"

void CReportItemList::Append(std::unique_ptr<CReportItem> item)
{
    if (!item)
        return;
    item->next = nullptr;
    if (!m_items.empty())
        m_items.back()->next = item.get();
    m_items.push_back(std::move(item));
}

void CReportItemList::RemoveLastItem()
{
    if (m_items.empty())
        return;
    m_items.pop_back();
    if (!m_items.empty())
        m_items.back()->next = nullptr;
}
