#include "editor/ViewFactory.h"

#include "editor/ViewKinds.h"

#if __has_include("editor/MoravelView.h") && __has_include("editor/InspectionSetupView2.h")
#include "editor/InspectionSetupView2.h"
#include "editor/MoravelView.h"
#define MORAVEL_HAS_SETUP_PAGES 1
#endif

CMoravelViewBase* CreateStandardView(int kind)
{
    switch (kind) {
#ifdef MORAVEL_HAS_SETUP_PAGES
    case VIEW_INSPECTION_SETUP:
        return new CMoravelView();
    case VIEW_INSPECTION_SETUP2:
        return new CInspectionSetupView2();
#endif
    default:
        // The category list, step list, inspection list, review comments and
        // category form come with their own issues.
        return nullptr;
    }
}

bool IsStandardViewBuilt(int kind)
{
#ifdef MORAVEL_HAS_SETUP_PAGES
    return kind == VIEW_INSPECTION_SETUP || kind == VIEW_INSPECTION_SETUP2;
#else
    (void)kind;
    return false;
#endif
}
