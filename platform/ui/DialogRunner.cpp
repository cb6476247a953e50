/*
 * Runs a dialog through the ui hook and translates its result.
 */
#include "platform/ui/DialogRunner.h"

#include <QDialog>

#include "platform/ui/MessageBox.h"
#include "platform/ui/UiHook.h"

// RunModalDialog passes Accepted on unchanged, so the two values must agree.
static_assert(QDialog::Accepted == IDOK);

int RunModalDialog(QDialog& dialog)
{
    const int result = GetUiHook().RunDialog(dialog);
    // Rejected is 0 in Qt, while callers expect IDCANCEL, 2.
    return result == QDialog::Rejected ? IDCANCEL : result;
}
