/*
 * Decides whether a command can run: the listed view commands ask the view factory, the four edit
 * commands are refused, and any other id, even an unknown one, counts as built. The main frame
 * greys its actions by this answer and asks again before running a command.
 */
#include "editor/frame/CommandAvailability.h"

#include "editor/frame/ViewFactory.h"
#include "editor/frame/ViewKinds.h"
#include "resources/CommandIds.h"

bool IsCommandBuilt(int id)
{
    switch (id) {
    case cmd::ViewInspectionList:
        return IsStandardViewBuilt(VIEW_INSPECTION_LIST);
    case cmd::ViewInspectionSetup:
        return IsStandardViewBuilt(VIEW_INSPECTION_SETUP);
    case cmd::ViewInspectionSetup2:
        return IsStandardViewBuilt(VIEW_INSPECTION_SETUP2);
    case cmd::ViewCategoryList:
        return IsStandardViewBuilt(VIEW_CATEGORY_LIST);
    case cmd::ViewReviewComments:
        return IsStandardViewBuilt(VIEW_REVIEW_COMMENTS);
    case cmd::EditUndo:  // no handler of the program: the focused
    case cmd::EditCut:   // editor keeps its own keys for these
    case cmd::EditCopy:
    case cmd::EditPaste:
        return false;
    default:
        return true;
    }
}
