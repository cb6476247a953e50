/*
 * Answers the program's questions at once, without showing a window, so a bench runs unattended;
 * only a message's text gets out.
 */
#include "bench/support/BenchUi.h"

#include <cstdio>

#include "platform/ui/MessageBox.h"

int BenchUi::MessageBox(QWidget*, const CString& text, const CString&, UINT)
{
    std::fprintf(stderr, "message: %s\n", text.ToUtf8().c_str());
    return IDOK;
}

bool BenchUi::ChooseFile(const FileChooserRequest&, CString&)
{
    return false;
}

bool BenchUi::ExecPrintDialog(QPrinter&, QWidget*)
{
    return false;
}

int BenchUi::RunDialog(QDialog&)
{
    return IDCANCEL;
}
