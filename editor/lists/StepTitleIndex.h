// The steps of one target category by their titles, read once for a merge
// of many staged steps into it: the first step of each title in the order
// of the category's step selection, as a search of its rows from the top
// finds it, by its row in that selection.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/text/CString.h"

class CStepTable;

class CStepTitleIndex {
public:
    // Selects the category's steps into `steps` at the first search.
    CStepTitleIndex(CStepTable& steps, int categoryID) : m_steps(steps), m_nCategoryID(categoryID) {}

    // The row in `steps` of the first step titled exactly `title`; -1 when
    // none is. The step found may be renumbered by the merge that follows:
    // where other steps share its title, the next search of it selects the
    // steps and reads the titles again, since their order may have changed.
    int Find(const CString& title);
    // A step added to `steps` at `row` under a title no step had.
    void Added(const CString& title, int row);

private:
    struct Titled {
        std::vector<int> rows;     // in the selection's order
        bool reorderable = false;  // shared by several and merged into since read
    };
    void Read();

    CStepTable& m_steps;
    int m_nCategoryID;
    bool m_bRead = false;
    std::map<std::wstring, Titled> m_titles;
};
