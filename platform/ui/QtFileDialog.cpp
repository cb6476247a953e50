#include "platform/ui/QtFileDialog.h"

#include <system_error>

#include "platform/files/DeviceFolder.h"
#include "platform/ui/FileFilter.h"

namespace {

QString ToQString(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

bool IsFolder(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace

std::filesystem::path StartFolderOf(const FileChooserRequest& request)
{
    std::filesystem::path folder;
    if (!request.initialDir.IsEmpty() && MapDevicePath(request.initialDir, folder) && IsFolder(folder))
        return folder;
    if (MapDevicePath(L"\\My Documents", folder) && IsFolder(folder))
        return folder;
    return GetDeviceRoot();
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileChooserRequest& request, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, request.title.ToQString(), ToQString(StartFolderOf(request)));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    if (request.save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    const QStringList filters = ToQtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog->setNameFilters(filters);
    CString suffix = request.defaultExt;
    dialog->setDefaultSuffix(suffix.TrimLeft(L'.').ToQString());
    if (!request.initialName.IsEmpty())
        dialog->selectFile(request.initialName.ToQString());
    return dialog;
}
