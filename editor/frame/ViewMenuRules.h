// The check marks and greying of the six View items for the shown view.
#pragma once

#include <array>
#include <optional>

#include "platform/text/CString.h"

// The View items in menu order.
enum ViewMenuItem {
    VIEW_ITEM_INSPECTION_LIST,
    VIEW_ITEM_INSPECTION_SETUP,
    VIEW_ITEM_INSPECTION_SETUP2,
    VIEW_ITEM_CATEGORY_LIST,
    VIEW_ITEM_REVIEW_COMMENTS,
    VIEW_ITEM_HTML_REPORT,
    VIEW_ITEM_COUNT
};

struct ViewItemState {
    bool checked = false;
    bool enabled = true;
    bool operator==(const ViewItemState&) const = default;
};
using ViewMenuState = std::array<ViewItemState, VIEW_ITEM_COUNT>;

// The items' command ids, in menu order.
int ViewItemCommand(ViewMenuItem item);

// The state for view kind 1 to 7; hasDocument and docType describe the
// active document's current inspection. Nothing for kind 7 (and unknown
// kinds): the menu stays as it is.
std::optional<ViewMenuState> ViewMenuFor(int viewKind, bool hasDocument, const CString& docType);
