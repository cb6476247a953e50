// The default ui hook: real Qt dialogs.
#pragma once

#include "platform/ui/UiHook.h"

class QtUiHook : public UiHook {
public:
    // Safe from any thread: a box asked for off the GUI thread is shown on it.
    // Without a QApplication (command-line tools) the text goes to stderr and
    // the first button's answer is returned.
    int MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags) override;
    bool ChooseFile(const FileChooserRequest& request, CString& answer) override;
    bool ExecPrintDialog(QPrinter& printer, QWidget* parent) override;
    int RunDialog(QDialog& dialog) override;
};
