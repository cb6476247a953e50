// Moravel: the field program for home inspectors.
#include <filesystem>

#include <QApplication>

#include "editor/frame/FirstRun.h"
#include "editor/frame/TarnwickApp.h"
#include "platform/files/DeviceFolder.h"
#include "platform/ui/FatalStop.h"
#include "platform/ui/MessageBox.h"

namespace fs = std::filesystem;

namespace {

// The installed starter set (<prefix>/share/moravel/starter beside
// <prefix>/bin/moravel), else the one of the build tree.
fs::path StarterFolder()
{
    // applicationDirPath needs the QApplication to exist, so main builds it before asking for this
    // folder.
    const fs::path programFolder = fs::path(QCoreApplication::applicationDirPath().toStdString());
    return FindStarterFolder(
        {programFolder.parent_path() / "share" / "moravel" / "starter", fs::path(MORAVEL_BUILD_STARTER_DIR)});
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Moravel"));

    const fs::path root = ResolveDeviceRoot(argc, argv);
    std::error_code ec;
    // An existing root is left as it is. A failed check also reads as not there, since the form
    // with an error code returns false instead of throwing, and then seeding is tried.
    if (!fs::exists(root, ec)) {
        CString error;
        if (!SeedDeviceFolder(root, StarterFolder(), error))
            FatalStop(error, GetApplicationName());
    }
    SetDeviceRoot(root);

    CTarnwickApp app;
    // A false here ends the program with code 0, without the event loop and without ExitInstance.
    if (!app.InitInstance())
        return 0;
    const int result = QApplication::exec();
    app.ExitInstance();
    return result;
}
