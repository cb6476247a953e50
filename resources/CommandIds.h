// Command identifiers of the menu, the command bar and the framework's
// standard commands.
#pragma once

namespace cmd {

// File
constexpr int FileNew = 32775;
constexpr int Print = 32799;
constexpr int DeleteInspection = 32776;
constexpr int DeleteAllInspections = 32808;
constexpr int ExportRTF = 32778;
constexpr int Options = 32779;
constexpr int Exit = 32789;
// View
constexpr int ViewInspectionList = 32783;
constexpr int ViewInspectionSetup = 32784;
constexpr int ViewInspectionSetup2 = 32795;
constexpr int ViewCategoryList = 32785;
constexpr int ViewReviewComments = 32786;
// Our own: the handheld had no command for the HTML report view.
constexpr int ViewHtmlReport = 32901;
// Edit (no handler of the program)
constexpr int EditUndo = 57643;
constexpr int EditCut = 57635;
constexpr int EditCopy = 57634;
constexpr int EditPaste = 57637;
// Export
constexpr int ImportInspection = 32806;
constexpr int ExportInspection = 32807;
// Help
constexpr int AppAbout = 57664;
// Command bar
constexpr int Comment = 32797;
constexpr int SpellCheck = 32798;
// Without a menu item
constexpr int PrintCommand = 32777;
constexpr int FilePrint = 57607;
constexpr int ConnectToServer = 32796;
constexpr int FrameworkNew = 57600;
constexpr int FrameworkOpen = 57601;
constexpr int FrameworkSave = 57603;
constexpr int AppExit = 57665;
// Dialogs close as OK on this command too.
constexpr int DialogOk = 65500;

}  // namespace cmd

// Dialog results: IDOK, IDCANCEL ...
#include "platform/ui/MessageBox.h"
