#include "editor/frame/ViewFactory.h"

#include "editor/lists/CategoryView.h"
#include "editor/lists/InspectionOverview.h"
#include "editor/setup/InspectionSetupView2.h"
#include "editor/setup/MoravelView.h"
#include "editor/frame/ViewKinds.h"

CMoravelViewBase* CreateStandardView(int kind)
{
    switch (kind) {
    case VIEW_INSPECTION_SETUP:
        return new CMoravelView();
    case VIEW_INSPECTION_SETUP2:
        return new CInspectionSetupView2();
    case VIEW_INSPECTION_LIST:
        return new CInspectionOverview();
    case VIEW_CATEGORY_LIST:
        return new CCategoryView();
    default:
        // The step list, review comments and category form come with their
        // own issues.
        return nullptr;
    }
}

bool IsStandardViewBuilt(int kind)
{
    return kind == VIEW_INSPECTION_SETUP || kind == VIEW_INSPECTION_SETUP2 || kind == VIEW_INSPECTION_LIST ||
           kind == VIEW_CATEGORY_LIST;
}
