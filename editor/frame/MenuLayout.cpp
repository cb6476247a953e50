/*
 * Two constant tables give the menu and the keyboard their command ids. Undo, Cut, Copy and Paste
 * carry the same id in both, but New does not: the menu sends FileNew and Ctrl+N sends
 * FrameworkNew, which the document treats differently on its first call.
 */
#include "editor/frame/MenuLayout.h"

#include "resources/CommandIds.h"

const std::vector<MenuPopupEntry>& MainMenuLayout()
{
    // A function-local static is built on the first call and lives until the process ends, so
    // callers may keep the returned reference. Rows appear in the order written here.
    static const std::vector<MenuPopupEntry> layout = {
        {L"&File",
         {{L"&New", cmd::FileNew},
          {L"Print...", cmd::Print},
          {L"&Delete Inspection", cmd::DeleteInspection},
          {L"Delete All Inspections", cmd::DeleteAllInspections},
          {L"Export RTF...", cmd::ExportRTF},
          {L"Options...", cmd::Options},
          {nullptr, 0},
          {L"E&xit", cmd::Exit}}},
        {L"&View",
         {{L"Inspection List", cmd::ViewInspectionList},
          {L"Inspection Setup", cmd::ViewInspectionSetup},
          {L"Inspection Setup 2", cmd::ViewInspectionSetup2},
          {L"Category List", cmd::ViewCategoryList},
          {L"Review Comments", cmd::ViewReviewComments},
          {L"HTML Report", cmd::ViewHtmlReport}}},
        {L"&Edit",
         {{L"Undo", cmd::EditUndo},
          {nullptr, 0},
          {L"Cut", cmd::EditCut},
          {L"Copy", cmd::EditCopy},
          {L"Paste", cmd::EditPaste}}},
        {L"Export",
         {{L"Import Inspection...", cmd::ImportInspection},
          {L"Export Inspection...", cmd::ExportInspection},
          {L"Connect To Server...", cmd::ConnectToServer}}},
        {L"&Help", {{L"About Tarnwick...", cmd::AppAbout}}},
    };
    return layout;
}

const std::vector<AcceleratorEntry>& FrameAccelerators()
{
    // Each id must be one that the frame or the document handles, since the key sends nothing but
    // this number.
    static const std::vector<AcceleratorEntry> accelerators = {
        {"Ctrl+N", cmd::FrameworkNew}, {"Ctrl+O", cmd::FrameworkOpen}, {"Ctrl+S", cmd::FrameworkSave},
        {"Ctrl+Q", cmd::AppExit},      {"Ctrl+Z", cmd::EditUndo},      {"Ctrl+X", cmd::EditCut},
        {"Ctrl+C", cmd::EditCopy},     {"Ctrl+V", cmd::EditPaste},
    };
    return accelerators;
}
