// The ui hook of a bench: message boxes go to stderr and answer OK, our own
// dialogs are cancelled, and no file or printer is chosen. A bench that
// needs a file or a printer overrides that answer.
#pragma once

#include "platform/ui/UiHook.h"

class BenchUi : public UiHook {
public:
    int MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags) override;
    bool ChooseFile(const FileChooserRequest& request, CString& answer) override;
    bool ExecPrintDialog(QPrinter& printer, QWidget* parent) override;
    int RunDialog(QDialog& dialog) override;
};
