/*
 * Maps each step title of a category to its rows, so Find can answer repeated searches from memory
 * and reads again only when the order may have changed.
 */
#include "editor/lists/StepTitleIndex.h"

#include "datastore/StepTable.h"
#include "datastore/StepTitleReader.h"

void CStepTitleIndex::Read()
{
    m_titles.clear();
    m_bRead = true;
    m_steps.SelectByCategory(m_nCategoryID);
    // The titles alone where they can be read so (in the selection's order,
    // ties included), else the selected rows.
    CStepTitleReader titles(L"Step");
    if (titles.Open(m_nCategoryID)) {
        for (int row = 0; titles.Next(); ++row)
            m_titles[titles.StepTitle.str()].rows.push_back(row);
        if (!titles.Failed())
            return;
        // Drops the titles of a broken-off read, or their rows would be listed twice.
        m_titles.clear();
    }
    for (int row = 0, count = m_steps.GetRecordCount(); row < count; ++row) {
        m_steps.GetRow(row);
        if (m_steps.HasCurrentRow())
            m_titles[m_steps.StepTitle.str()].rows.push_back(row);
    }
}

int CStepTitleIndex::Find(const CString& title)
{
    auto found = m_titles.find(title.str());
    if (!m_bRead || (found != m_titles.end() && found->second.reorderable)) {
        Read();
        // Read rebuilt the map, so the earlier iterator is no longer valid.
        found = m_titles.find(title.str());
    }
    if (found == m_titles.end())
        return -1;
    Titled& titled = found->second;
    // Marked as the row is handed out, so the next search for a shared title reads again.
    titled.reorderable = titled.rows.size() > 1;
    return titled.rows.front();
}

void CStepTitleIndex::Added(const CString& title, int row)
{
    m_titles[title.str()] = Titled{{row}, false};
}
