// Every dialog in the one dialog font, with each shown control inside the
// dialog and no label against its left edge; each dialog as its callers open
// it wide enough for its caption and its labels' texts; the material
// prompt's buttons on one row.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QApplication>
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

// Returns the dialog as its base type, so that makers of different dialogs share one std::function
// signature in the table.
template <typename Dialog>
std::unique_ptr<QDialog> Make()
{
    return std::make_unique<Dialog>();
}

// Builds each dialog in its default state without opening it, so the checks cover the layout as
// constructed, before a caller sets a prompt or a picker.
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
        // The dialog is not opened here, so it has to be sized to its contents before its
        // rectangle can be compared.
        dialog->adjustSize();
        EXPECT_EQ(dialog->font(), DialogFont());
        // Geometry is relative to the parent, so it can be compared with the dialog's rectangle
        // for direct children alone.
        for (const QWidget* control : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Children of a dialog that was not shown yet count as hidden too. Both tests together
            // pick out those hidden on purpose: hide() sets the explicit flag, while a control
            // that merely waits for its dialog lacks it and is still checked.
            if (control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                continue;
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

// Makes a factory for dialogs that take a prompt and a caption. The pointers are captured, not the
// texts, so the texts must outlive the factory, as string literals do.
template <typename Dialog>
std::function<std::unique_ptr<CHandheldDialog>()> Prompting(const wchar_t* prompt, const wchar_t* caption)
{
    return [=] {
        auto dialog = std::make_unique<Dialog>();
        dialog->SetPrompt(prompt, caption);
        return std::unique_ptr<CHandheldDialog>(std::move(dialog));
    };
}

// Does the same for the picker choice dialog, but takes the caption first and the prompt second,
// the reverse of Prompting.
std::function<std::unique_ptr<CHandheldDialog>()> PickerChoice(const wchar_t* caption, const wchar_t* prompt,
                                                               const wchar_t* value)
{
    return [=] {
        auto dialog = std::make_unique<CEditPickerChoiceDlg>();
        dialog->SetTexts(caption, prompt, value);
        return std::unique_ptr<CHandheldDialog>(std::move(dialog));
    };
}

// The least title bar: the caption in bold, an icon and three buttons.
int LeastCaptionWidth(const QString& caption)
{
    // The result is an estimate in pixels from the application font: a caption that measures 150
    // in bold needs a dialog at least 250 wide.
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + 100;
}

// Sizes are checked while the dialog is open, after its factory has put in the texts that decide
// how wide it must be.
TEST_F(DialogFitTest, CaptionsAndLabelsShowInFull)
{
    const std::pair<const char*, std::function<std::unique_ptr<CHandheldDialog>()>> dialogs[] = {
        {"Duplicate Category",
         Prompting<CNamePromptDlg>(L"Enter the name for the new duplicated category:", L"Duplicate Category")},
        {"Rename Category",
         Prompting<CNamePromptDlg>(L"Enter the new name for Insulation and Ventilation of the Attic Spaces",
                                   L"Rename Category")},
        {"Duplicate Inspection",
         Prompting<CNamePromptDlg>(L"Enter the Doc # of the new Inspection:", L"Duplicate Inspection")},
        {"Duplicate Step",
         Prompting<CNamePromptDlg>(L"Enter the name for the new duplicated step:", L"Duplicate Step")},
        {"Material Picker", Prompting<CMaterialPickerDlg>(L"Enter the other material:", L"Material Picker")},
        {"New Item", PickerChoice(L"New Item", L"Enter the new text for this picker.", L"")},
        {"Edit Item", PickerChoice(L"Edit Item", L"Edit the text for this picker item.", L"Snow")},
        {"Enter Text",
         [] {
             auto dialog = std::make_unique<CEnterTextDlg>();
             dialog->m_strPickerName = L"(wet,too steep,snow covered)";
             return std::unique_ptr<CHandheldDialog>(std::move(dialog));
         }},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        const std::unique_ptr<CHandheldDialog> dialog = make();
        // The handler has to be queued before DoModal, which runs it on the open dialog. It
        // cancels at the end so that DoModal returns and the loop reaches the next dialog.
        ui.QueueDialog([](QDialog& shown) {
            EXPECT_GE(shown.width(), LeastCaptionWidth(shown.windowTitle()));
            for (const QLabel* label : shown.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (label->isHidden() && label->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    continue;
                const std::string text = label->text().toStdString();
                EXPECT_TRUE(shown.rect().contains(label->geometry())) << text;
                // A wrapped label grows downwards, so its text fits when the height it needs at
                // its present width is no more than the height it has. A label on one line grows
                // sideways, so the width of its text is compared with the space inside its
                // margins.
                if (label->wordWrap()) {
                    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << text;
                } else {
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                        << text;
                }
            }
            return PressCancel(shown);
        });
        dialog->DoModal();
    }
    // The checks above sit in queued handlers and would be skipped without a failure if a dialog
    // did not open, so the number of titles has to match the table, eight here.
    EXPECT_EQ(ui.DialogTitles().size(), std::size(dialogs));
}

TEST_F(DialogFitTest, MaterialPickerShowsCancelLeftOfOkOnOneRow)
{
    CMaterialPickerDlg dialog;
    dialog.adjustSize();
    const auto* ok = dialog.findChild<QPushButton*>(QString::number(IDOK));
    const auto* cancel = dialog.findChild<QPushButton*>(QString::number(CMaterialPickerDlg::IDC_CANCEL_BUTTON));
    ASSERT_TRUE(ok && cancel);
    // Centres are compared, so the buttons may differ in height and still count as one row.
    EXPECT_EQ(cancel->geometry().center().y(), ok->geometry().center().y());
    EXPECT_LT(cancel->geometry().right(), ok->geometry().left());
    // Nothing of the dialog lies below the buttons' row.
    for (const QWidget* control : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // This dialog is not opened either, so the explicit flag is again needed to leave out just
        // the controls hidden on purpose.
        if (!(control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide))) {
            EXPECT_LE(control->geometry().bottom(), ok->geometry().bottom()) << control->objectName().toStdString();
        }
    }
}

}  // namespace
