// The items of a report in print order, owned by the list.
#pragma once

#include <memory>
#include <vector>

#include "printing/ReportItem.h"

class CReportItemList {
public:
    void Append(std::unique_ptr<CReportItem> item);
    // Deletes the last item; the one before it becomes the last.
    void RemoveLastItem();
    void Clear() { m_items.clear(); }

    CReportItem* Head() const { return m_items.empty() ? nullptr : m_items.front().get(); }
    CReportItem* Tail() const { return m_items.empty() ? nullptr : m_items.back().get(); }
    int GetCount() const { return int(m_items.size()); }

private:
    std::vector<std::unique_ptr<CReportItem>> m_items;
};

inline void RemoveLastItem(CReportItemList& list)
{
    list.RemoveLastItem();
}
