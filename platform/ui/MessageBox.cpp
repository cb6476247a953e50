/*
 * Passes message boxes to the ui hook, keeps the application name that captions the short form,
 * and works out which answers a set of flags offers. The name is read and written under one lock,
 * so threads may share it.
 */
#include "platform/ui/MessageBox.h"

#include <mutex>

#include "platform/ui/UiHook.h"

namespace {

std::mutex g_nameGuard;
// The framework's caption for the program, on every box that names it.
CString g_applicationName = L"Tarnwick";

}  // namespace

int MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags)
{
    return GetUiHook().MessageBox(owner, text, caption, flags);
}

int AfxMessageBox(const CString& text, UINT flags)
{
    return MessageBox(nullptr, text, GetApplicationName(), flags);
}

void SetApplicationName(const CString& name)
{
    std::lock_guard lock(g_nameGuard);
    g_applicationName = name;
}

CString GetApplicationName()
{
    // The copy is made while the lock is held.
    std::lock_guard lock(g_nameGuard);
    return g_applicationName;
}

std::vector<int> MessageBoxAnswers(UINT flags)
{
    // The type is a number, not single bits: MB_YESNO with MB_ICONQUESTION is 0x24, masked to 4.
    // Unknown types get OK, so the list is never empty and FirstButtonAnswer can take its front.
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int FirstButtonAnswer(UINT flags)
{
    return MessageBoxAnswers(flags).front();
}
