/*
 * Gives a fuzz target a process without windows or user: a UI hook answers at once, and each
 * message box overwrites one shared text, which TakeLastMessage hands over and clears.
 */
#include "tests/exchange/fuzz/FuzzDevice.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>

#include "platform/files/DeviceFolder.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiHook.h"
#include "tests/support/DeviceDatabases.h"

namespace {

CString g_lastMessage;

class SilentUi : public UiHook {
public:
    int MessageBox(QWidget*, const CString& text, const CString&, UINT) override
    {
        g_lastMessage = text;
        return IDOK;
    }
    bool ChooseFile(const FileChooserRequest&, CString&) override { return false; }
    bool ExecPrintDialog(QPrinter&, QWidget*) override { return false; }
    int RunDialog(QDialog&) override { return 2; }
};

void MakeDevice()
{
    namespace fs = std::filesystem;
    // A writable array, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/moravel-fuzz-XXXXXX";
    const fs::path root = mkdtemp(pattern);
    SetDeviceRoot(root);
    InstallStarterDatabases(root);
}

}  // namespace

void StartFuzzDevice(int* argc, char*** argv)
{
    // Set before the QApplication below, which chooses its platform plugin while being
    // constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    static SilentUi ui;
    SetUiHook(&ui);
    MakeDevice();
}

CString TakeLastMessage()
{
    CString text = g_lastMessage;
    g_lastMessage.Empty();
    return text;
}

bool HoldsUnreadableCharacter(const CString& text)
{
    // A tab (0x09) counts as unreadable too; 0x7F to 0x9F are DEL and the C1 controls.
    for (const wchar_t ch : text.str())
        if (ch != L'\r' && ch != L'\n' && (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F)))
            return true;
    return false;
}
