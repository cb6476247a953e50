#include "common/ui/Messages.h"

#include <QWidget>

#include "common/ui/AppWindow.h"
#include "platform/ui/MessageBox.h"

namespace {

// A box owned by a disabled window (the main window while a progress window
// is up) would be disabled too, so such an owner is not used.
QWidget* UsableOwner(QWidget* owner)
{
    return owner && owner->isEnabled() ? owner : nullptr;
}

}  // namespace

void Alert(const CString& text)
{
    MessageBox(nullptr, text, GetApplicationName(), MB_OK);
}

bool Caution(const CString& text)
{
    return MessageBox(UsableOwner(GetActiveView()), text, L"Caution", MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}
