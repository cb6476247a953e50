// Every dialog in the one dialog font, with each shown control inside the
// dialog and no label against its left edge; the material prompt's buttons on one row.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QLabel>
#include <functional>
#include <memory>

#include "common/ui/CommentDlg.h"
#include "common/ui/EnterTextDlg.h"
#include "common/ui/PictureNumberDlg.h"
#include "editor/dialogs/AboutDlg.h"
#include "editor/dialogs/DatabasePathDlg.h"
#include "editor/dialogs/EditListDlg.h"
#include "editor/dialogs/EditPickerChoiceDlg.h"
#include "editor/dialogs/MaterialPickerDlg.h"
#include "editor/dialogs/NamePromptDlg.h"
#include "editor/dialogs/SelectPickerDlg.h"
#include "exchange/ConnectToServerDlg.h"
#include "exchange/ConnectionOptionsDlg.h"
#include "exchange/MergeInspectionDlg.h"
#include "platform/ui/DialogUnits.h"
#include "reportfiles/ExportRTFDlg.h"
#include "tests/editor/EditorFixture.h"

namespace {

class DialogFitTest : public EditorTest {};

template <typename Dialog>
std::unique_ptr<QDialog> Make()
{
    return std::make_unique<Dialog>();
}

TEST_F(DialogFitTest, OneFontAndEveryControlInsideItsDialog)
{
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"About", Make<CAboutDlg>},
        {"Database paths", Make<CDatabasePathDlg>},
        {"Edit List", Make<CEditListDlg>},
        {"New Item", Make<CEditPickerChoiceDlg>},
        {"Material Picker", Make<CMaterialPickerDlg>},
        {"Duplicate Category", Make<CNamePromptDlg>},
        {"Select a Picker", Make<CSelectPickerDlg>},
        {"Export RTF", Make<CExportRTFDlg>},
        {"Comment", Make<CCommentDlg>},
        {"Enter Text", Make<CEnterTextDlg>},
        {"Picture number", Make<CPictureNumberDlg>},
        {"Connect To Server", Make<CConnectToServerDlg>},
        {"Connection Options", Make<CConnectionOptionsDlg>},
        {"Merge", Make<CMergeInspectionDlg>},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QDialog> dialog = make();
        dialog->adjustSize();
        EXPECT_EQ(dialog->font(), DialogFont());
        for (const QWidget* control : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
            const QString id = control->objectName();
            EXPECT_TRUE(dialog->rect().contains(control->geometry())) << id.toStdString();
            // Labels and push buttons read in the dialog's font (a list, an
            // edit or a check box the design marks out may have its own).
            const bool label = qobject_cast<const QLabel*>(control) != nullptr;
            if (label || qobject_cast<const QPushButton*>(control)) {
                EXPECT_EQ(control->font(), DialogFont()) << id.toStdString();
            }
            if (label) {
                EXPECT_GT(control->x(), 0) << id.toStdString();
            }
        }
    }
}

TEST_F(DialogFitTest, MaterialPickerShowsCancelLeftOfOkOnOneRow)
{
    CMaterialPickerDlg dialog;
    dialog.adjustSize();
    const auto* ok = dialog.findChild<QPushButton*>(QString::number(IDOK));
    const auto* cancel = dialog.findChild<QPushButton*>(QString::number(CMaterialPickerDlg::IDC_CANCEL_BUTTON));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(cancel->geometry().center().y(), ok->geometry().center().y());
    EXPECT_LT(cancel->geometry().right(), ok->geometry().left());
    // Nothing of the dialog lies below the buttons' row.
    for (const QWidget* control : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!(control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide))) {
            EXPECT_LE(control->geometry().bottom(), ok->geometry().bottom()) << control->objectName().toStdString();
        }
    }
}

}  // namespace
