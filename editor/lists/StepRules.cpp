/*
 * Turns step records into row and status texts, derives the number and major system of a
 * duplicated step, and maps a chosen sheet page to its index among those present.
 */
#include "editor/lists/StepRules.h"

#include "datastore/MaterialTemplateTable.h"
#include "datastore/StepTable.h"

const wchar_t kStatusComplete[] = L"Complete";
const wchar_t kStatusIncomplete[] = L"Incomplete";
const wchar_t kStatusNone[] = L"None";

CString StepRowText(const CStepTable& step, bool showStepNumbers)
{
    return showStepNumbers ? step.StepNumber + L". " + step.StepTitle : step.StepTitle;
}

bool TemplateHasMaterials(int stepTemplateID)
{
    CMaterialTemplateTable materials;
    materials.SelectByStep(stepTemplateID);
    return materials.GetRecordCount() > 0;
}

CString CommentsStatusOf(const CStepTable& step)
{
    return step.Comments.IsEmpty() ? kStatusIncomplete : kStatusComplete;
}

CString PictureStatusOf(const CStepTable& step)
{
    return step.BitmapPath.IsEmpty() ? kStatusIncomplete : kStatusComplete;
}

CString DuplicateStepSuffix(int n)
{
    constexpr int kLetters = 26;
    CString suffix;
    // n = 2 gives k = 0 and "a"; n = 28 gives k = 26, so one "z" is taken off and "za" results.
    int k = std::max(n - 2, 0);
    for (; k >= kLetters; k -= kLetters)
        suffix += L'z';
    suffix += static_cast<wchar_t>(L'a' + k);
    return suffix;
}

CString DuplicateMajorSystem(const CString& sourceMajorSystem, const CString& name)
{
    const int dash = sourceMajorSystem.Find(L'-');
    if (dash < 0)
        return sourceMajorSystem;
    // The dash itself is dropped: "A-Roof*" duplicated as "Roof #2" gives "ARoof #2*".
    CString major = sourceMajorSystem.Left(dash) + name;
    if (sourceMajorSystem.Find(L'*') >= 0)
        major += L'*';
    return major;
}

int StartPageIndex(int chosenPage, bool hasMaterialsPage)
{
    const bool known = chosenPage >= PAGE_MATERIALS && chosenPage <= PAGE_INFO;
    const int page = known ? chosenPage : 0;
    if (hasMaterialsPage)
        return page;
    // Comments moves from 1 to 0; Materials would become -1 and is held at 0.
    return std::max(page - 1, 0);
}
