#include "editor/CommandAvailability.h"

#include "resources/CommandIds.h"

bool IsCommandBuilt(int id)
{
    switch (id) {
    case cmd::Print:             // printed reports
    case cmd::PrintCommand:
    case cmd::FilePrint:
    case cmd::ExportRTF:         // report files
    case cmd::Options:           // options sheet
    case cmd::ImportInspection:  // inspection exchange
    case cmd::ExportInspection:
    case cmd::ConnectToServer:
    case cmd::SpellCheck:        // spelling checker
    case cmd::Comment:           // comment editor
    case cmd::ViewInspectionList:
    case cmd::ViewCategoryList:
    case cmd::ViewReviewComments:
    case cmd::EditUndo:          // no handler of the program: the focused
    case cmd::EditCut:           // editor keeps its own keys for these
    case cmd::EditCopy:
    case cmd::EditPaste:
        return false;
    default:
        return true;
    }
}
