// The body pages of a Texas report while its builder fills them: each page's
// heading, how many items of the report's list it holds and the room they
// take, up to the page's limit. An item that does not fit in the room left
// goes to the next page; one taller than a whole page is cut where the page
// ends and goes on at the top of the next.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/text/CString.h"
#include "printing/ReportItemList.h"

class CPrintPage;

class CTexasBodyPages {
public:
    // The room of body page index (from 0) for its items under that heading.
    using Limit = std::function<double(int index, const CString& heading)>;

    explicit CTexasBodyPages(CReportItemList& items) : m_items(items) {}

    // Before a build: no page, the items' list emptied.
    void Begin(Limit limit);
    // A page with taken of its room kept free at its top.
    void NewPage(const CString& heading, double taken = 0.0);

    // Whether room more reaches the limit of the page being filled.
    bool Overfills(double room) const;
    // Appends the measured item to the page being filled.
    void Place(std::unique_ptr<CReportItem> item);
    // Places the measured item where it fits, in parts when it is taller
    // than a page; the pages it opens take that heading. True when it was cut.
    bool PlaceOrCut(CPrintPage& page, std::unique_ptr<CReportItem> item, const CString& heading);

    void SetHeading(int index, const CString& heading) { m_headings[size_t(index)] = heading; }
    int Count() const { return int(m_counts.size()); }
    int ItemsOnLastPage() const { return m_counts.empty() ? 0 : m_counts.back(); }
    const std::vector<int>& ItemCounts() const { return m_counts; }
    const std::vector<CString>& Headings() const { return m_headings; }

private:
    CReportItemList& m_items;
    Limit m_limitOf;
    std::vector<int> m_counts;
    std::vector<CString> m_headings;
    double m_taken = 0.0;
    double m_limit = 0.0;
};
