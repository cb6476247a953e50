/*
 * Creates the view object for a view kind and tells whether a kind is within the known range. The
 * two functions must agree: one decides by a switch, the other by the bounds in ViewKinds.h.
 */
#include "editor/frame/ViewFactory.h"

#include "editor/form/CategoryForm.h"
#include "editor/html/HTMLView.h"
#include "editor/lists/CategoryView.h"
#include "editor/lists/InspectionOverview.h"
#include "editor/lists/StepListCtrlView.h"
#include "editor/review/ReviewCommentsView.h"
#include "editor/setup/InspectionSetupView2.h"
#include "editor/setup/MoravelView.h"
#include "editor/frame/ViewKinds.h"

// The view is made without a parent, so the caller must give it one or delete it.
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
    case VIEW_REVIEW_COMMENTS:
        return new CReviewCommentsView();
    case VIEW_STEP_LIST:
        return new StepListCtrlView();
    case VIEW_CATEGORY_FORM:
        return new CCategoryForm();
    case VIEW_HTML_REPORT:
        return new CHTMLView();
    default:
        return nullptr;
    }
}

bool IsStandardViewBuilt(int kind)
{
    // Holds because the switch has a case for each kind from 1 to 8. Raising LAST_VIEW_KIND
    // without adding a case would make this true for a kind that yields nullptr.
    return kind >= FIRST_VIEW_KIND && kind <= LAST_VIEW_KIND;
}
