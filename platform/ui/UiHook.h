// The one door every modal interaction goes through. The default shows Qt
// dialogs; tests install a scripted hook that records and answers.
#pragma once

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

class QDialog;
class QPrinter;
class QWidget;
struct FileChooserRequest;

class UiHook {
public:
    virtual ~UiHook() = default;

    // A message box; returns IDOK, IDCANCEL, IDYES, IDNO ...
    virtual int MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags) = 0;
    // A file chooser. On true, answer is the chosen file's handheld path
    // ("\My Documents\x.rtf"), or its absolute host path when it lies outside
    // the device folder (see FileChooser.h, which sorts the two apart).
    virtual bool ChooseFile(const FileChooserRequest& request, CString& answer) = 0;
    // The print dialog over printer; true when the user accepted.
    virtual bool ExecPrintDialog(QPrinter& printer, QWidget* parent) = 0;
    // Runs one of our own modal dialogs; returns its result code.
    virtual int RunDialog(QDialog& dialog) = 0;
};

// Installs hook for the whole process; nullptr restores the Qt default.
// Returns the hook installed before (nullptr for the default).
UiHook* SetUiHook(UiHook* hook);
UiHook& GetUiHook();
