/*
 * Works out the View menu from the shown view's kind and the current inspection. States start with
 * all items enabled and one checked; the setup pages and the inspection list then grey some of
 * them. Nothing here touches the menu itself: the result is plain data, indexed by ViewMenuItem.
 */
#include "editor/frame/ViewMenuRules.h"

#include "editor/frame/ViewKinds.h"
#include "resources/CommandIds.h"

int ViewItemCommand(ViewMenuItem item)
{
    // Indexed by ViewMenuItem, so this order must follow the enumeration; item must be below
    // VIEW_ITEM_COUNT.
    static constexpr int kCommands[VIEW_ITEM_COUNT] = {cmd::ViewInspectionList,   cmd::ViewInspectionSetup,
                                                       cmd::ViewInspectionSetup2, cmd::ViewCategoryList,
                                                       cmd::ViewReviewComments,   cmd::ViewHtmlReport};
    return kCommands[item];
}

namespace {

ViewMenuState AllEnabledWithCheck(ViewMenuItem checked)
{
    // The empty braces apply ViewItemState's own defaults: unchecked and enabled.
    ViewMenuState state{};
    state[checked].checked = true;
    return state;
}

// The setup pages: the category views need a document type.
ViewMenuState SetupPageState(ViewMenuItem checked, bool hasDocument, const CString& docType)
{
    ViewMenuState state = AllEnabledWithCheck(checked);
    // An empty type or a single blank does not compare above " " and counts as no type; "Texas"
    // does. Without a document the text is not looked at.
    const bool hasType = hasDocument && docType.Compare(L" ") > 0;
    state[VIEW_ITEM_CATEGORY_LIST].enabled = hasType;
    state[VIEW_ITEM_REVIEW_COMMENTS].enabled = hasType;
    state[VIEW_ITEM_HTML_REPORT].enabled = hasType;
    return state;
}

}  // namespace

std::optional<ViewMenuState> ViewMenuFor(int viewKind, bool hasDocument, const CString& docType)
{
    switch (viewKind) {
    case VIEW_INSPECTION_SETUP:
        return SetupPageState(VIEW_ITEM_INSPECTION_SETUP, hasDocument, docType);
    case VIEW_INSPECTION_SETUP2:
        return SetupPageState(VIEW_ITEM_INSPECTION_SETUP2, hasDocument, docType);
    // The step list has no menu item of its own, so the category list's is checked for both.
    case VIEW_CATEGORY_LIST:
    case VIEW_STEP_LIST:
        return AllEnabledWithCheck(VIEW_ITEM_CATEGORY_LIST);
    case VIEW_INSPECTION_LIST: {
        ViewMenuState state = AllEnabledWithCheck(VIEW_ITEM_INSPECTION_LIST);
        // Greys the items but keeps the check mark on the list; the second setup page is enabled
        // again afterwards, so that line must follow the loop.
        for (ViewItemState& item : state)
            item.enabled = false;
        state[VIEW_ITEM_INSPECTION_SETUP2].enabled = true;
        return state;
    }
    case VIEW_REVIEW_COMMENTS:
        return AllEnabledWithCheck(VIEW_ITEM_REVIEW_COMMENTS);
    case VIEW_HTML_REPORT:
        return AllEnabledWithCheck(VIEW_ITEM_HTML_REPORT);
    default:
        return std::nullopt;
    }
}
