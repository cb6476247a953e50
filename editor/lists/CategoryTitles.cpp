/*
 * Checks proposed category titles against those the inspection holds and words the refusal.
 * CCategoryView runs the check before it duplicates or renames, and shows the message when a title
 * comes back.
 */
#include "editor/lists/CategoryTitles.h"

#include <algorithm>

#include "common/ui/Messages.h"
#include "datastore/CategoryTable.h"

CString FirstTakenCategoryTitle(int inspectionID, int exceptCategoryID, const std::vector<CString>& titles)
{
    std::vector<CString> taken;
    CCategoryTable categories;
    categories.SelectByInspection(inspectionID);
    for (int i = 0, count = categories.GetRecordCount(); i < count; ++i) {
        categories.GetRow(i);
        if (categories.CategoryID != exceptCategoryID)
            taken.push_back(categories.CategoryTitle);
    }
    // Compared in code: the database compares text without regard to case.
    for (const CString& title : titles) {
        if (std::find(taken.begin(), taken.end(), title) != taken.end())
            return title;
        // A title that passes counts as taken for those after it: given "Roof #2" twice, the
        // second one is returned.
        taken.push_back(title);
    }
    return CString();
}

void SayCategoryTitleTaken(const CString& title, const CString& notDone)
{
    Alert(FormatString(L"Another category of this inspection is already titled \"%s\", and the reports show only "
                       L"the first category of a title. %s",
                       title, notDone));
}
