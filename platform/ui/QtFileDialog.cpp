/*
 * Builds a Qt file dialog from a chooser request without showing it. StartFolderOf picks the
 * folder, then the request's mode, filters, suffix and name are set, and last the columns, window
 * and sidebar are fitted. The fitting finds Qt's inner widgets by their object names and leaves
 * the layout alone where they are not found.
 */
#include "platform/ui/QtFileDialog.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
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
    // Takes the error in place of an exception; a path that cannot be examined counts as no
    // folder.
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

// The starting size in characters of the dialog's font: the folder list
// beside a file list whose names, sizes, types and dates show in full.
constexpr int kDialogCharacters = 140;
constexpr int kDialogLines = 32;
// The most of the screen it takes.
constexpr double kMostOfScreen = 0.9;

// The places beside the list as wide as their names ("Computer").
void FitSidebar(QFileDialog& dialog, int dialogWidth)
{
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    // The sizes set below are for exactly two panes.
    if (!sidebar || !splitter || splitter->count() != 2)
        return;
    // Widest name, frame on both sides and a scroll bar, so the names still fit when the bar
    // appears.
    const int wanted = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                       sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With a width of 1000 and 160 wanted, the list gets 840. In a narrow dialog it is given at
    // least the sidebar's share, and the splitter scales both to the room there is.
    splitter->setSizes({wanted, std::max(dialogWidth - wanted, wanted)});
}

// The detail list's size, type and date columns as wide as what they show,
// the name column taking the rest; Qt's own widths cut "105.29 KiB".
void FitListColumns(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView* header = list->header();
    // Otherwise the last column would take spare room meant for the name column.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

void SizeToShowTheColumns(QFileDialog& dialog, QWidget* parent)
{
    const QFontMetrics metrics(dialog.font());
    // An average width of 7 and a line spacing of 16 give 980 by 512 pixels; a screen with 1024 by
    // 768 available cuts that to 922 by 512.
    QSize size(metrics.averageCharWidth() * kDialogCharacters, metrics.lineSpacing() * kDialogLines);
    if (const QScreen* screen = parent ? parent->screen() : dialog.screen()) {
        const QSize room = screen->availableGeometry().size() * kMostOfScreen;
        size = size.boundedTo(room);
    }
    // The minimum size is applied last, so it wins over the screen limit.
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
    // Uses the width after resizing, which the limits above may have changed.
    FitSidebar(dialog, dialog.width());
}

}  // namespace

std::filesystem::path StartFolderOf(const FileChooserRequest& request)
{
    std::filesystem::path folder;
    // The order matters: MapDevicePath fills the folder that IsFolder then examines.
    if (!request.initialDir.IsEmpty() && MapDevicePath(request.initialDir, folder) && IsFolder(folder))
        return folder;
    if (MapDevicePath(L"\\My Documents", folder) && IsFolder(folder))
        return folder;
    return GetDeviceRoot();
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileChooserRequest& request, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, request.title.ToQString(), ToQString(StartFolderOf(request)));
    // A native dialog would not have the child widgets that the fitting below looks for.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    if (request.save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // Qt's option turns the question off, hence the negation.
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    const QStringList filters = ToQtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog->setNameFilters(filters);
    // A copy, since the request is const; ".rtf" and "rtf" give the same suffix.
    CString suffix = request.defaultExt;
    dialog->setDefaultSuffix(suffix.TrimLeft(L'.').ToQString());
    if (!request.initialName.IsEmpty())
        dialog->selectFile(request.initialName.ToQString());
    FitListColumns(*dialog);
    SizeToShowTheColumns(*dialog, parent);
    return dialog;
}
