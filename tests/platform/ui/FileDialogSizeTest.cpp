// The file dialog opens large enough to show what its list's columns hold:
// sizes, types and dates in full, and names of a usual length.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

#include "platform/ui/QtFileDialog.h"
#include "tests/support/TempDevice.h"

namespace {

using FileDialogSizeTest = TempDeviceTest;

TEST_F(FileDialogSizeTest, ItsColumnsShowTheirTextsInFull)
{
    device.WriteFile("My Documents/Inspection_Data.cdb", std::string(105 * 1024 + 300, 'x'));
    device.WriteFile("My Documents/Template_Data_backup_2006.cdb", std::string(2 * 1024 * 1024 - 1, 'x'));
    device.MakeFolder("My Documents/Older inspections");
    FileChooserRequest request;
    request.title = L"Open";
    request.filter = L"Pocket Access Files (*.cdb)|*.cdb|";
    const auto dialog = BuildFileDialog(request, nullptr);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->show();
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    // The folder is read on a thread of the model's own.
    auto* model = qobject_cast<QFileSystemModel*>(list->model());
    ASSERT_NE(model, nullptr);
    const QModelIndex folder = list->rootIndex();
    for (int round = 0; round < 2000 && model->rowCount(folder) < 3; ++round)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_EQ(model->rowCount(folder), 3);

    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const QFontMetrics metrics = list->fontMetrics();
    for (int row = 0; row < model->rowCount(folder); ++row) {
        for (int column = 0; column < model->columnCount(folder); ++column) {
            if (list->isColumnHidden(column))
                continue;
            const QString text = model->index(row, column, folder).data().toString();
            int needed = metrics.horizontalAdvance(text) + margins;
            if (column == 0)
                needed += list->iconSize().width() + margins;  // the name has its icon
            EXPECT_GE(list->columnWidth(column), needed) << text.toStdString();
        }
    }
    // The places beside the list show their names ("Computer") in full.
    auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    EXPECT_GE(sidebar->viewport()->width(), sidebar->sizeHintForColumn(0));
    const QSize room = dialog->screen()->availableGeometry().size();
    EXPECT_LE(dialog->width(), room.width());
    EXPECT_LE(dialog->height(), room.height());
}

}  // namespace
