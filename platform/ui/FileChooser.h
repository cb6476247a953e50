// File choosers for opening and saving. They start in the device folder and
// answer in the handheld's path form ("\My Documents\x.rtf").
#pragma once

#include <filesystem>

#include "platform/text/CString.h"

struct FileChooserRequest {
    bool save = false;
    CString title;
    CString filter;       // the handheld's form: "Text (*.txt)|*.txt|"
    CString defaultExt;   // "rtf": added when the chosen name has no extension
    CString initialName;  // proposed file name
    CString initialDir;   // handheld path of the folder to start in; empty: the device folder
    bool mustExist = false;
    bool overwritePrompt = false;
};

// A choice that may lie outside the device folder.
struct FileChooserAnswer {
    CString devicePath;              // "\My Documents\x.jpg"; empty when outsideDevice
    std::filesystem::path hostPath;  // the chosen file on this machine
    bool outsideDevice = false;
};

// Asks for a file inside the device folder. A file outside it is refused with
// a message and the call answers false, as does a cancelled chooser.
bool ChooseFile(const FileChooserRequest& request, CString& devicePathAnswer);

// The same, except that a file to open may lie outside the device folder: the
// answer then says so and gives its host path, and the caller copies it in.
// A file to save outside the device folder is still refused.
bool ChooseFile(const FileChooserRequest& request, FileChooserAnswer& answer);

// Asks where to save an output that nothing stores (a report, a page, an
// export file): the chooser starts in "\My Documents" unless the request
// names a folder, and any place the user picks is taken, inside the device
// folder or not. False only when the user cancels.
bool ChooseOutputFile(FileChooserRequest request, FileChooserAnswer& answer);

// What a chooser hands back for a host file: its handheld path when it lies in
// the device folder, else the host path itself.
CString ChooserAnswerForHostFile(const std::filesystem::path& hostFile);
