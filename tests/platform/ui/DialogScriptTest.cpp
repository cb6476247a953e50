/*
 * Drives a small Qt dialog and the print dialog without a user. A ScriptedUi acts as the UI hook
 * while it lives, and RunModalDialog lets the next queued script work on the shown dialog. Scripts
 * reach the controls through helpers that look them up by number and type. Answers are used in the
 * order they were queued, so they must be queued before the dialog runs; a missing script and an
 * unused answer both fail the test.
 */
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/DialogRunner.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiHook.h"
#include "tests/support/ScriptedUi.h"

namespace {

// A small dialog of our own: a name field that must not be empty on OK, a
// check box, a notes editor and a button that counts its clicks.
class NameDialog : public QDialog {
public:
    NameDialog()
    {
        setWindowTitle("Client");
        // The object name is the control number as text, which is how FindControl(dialog, 1001)
        // and the other helpers find this field.
        m_name->setObjectName("1001");
        m_flag->setObjectName("1002");
        m_notes->setObjectName("1003");
        m_browse->setObjectName("1004");
        // Qt emits textEdited for user input but not for setText, so typed shows whether a
        // script's text arrived the way typing would.
        connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) { typed = text; });
        connect(m_flag, &QCheckBox::clicked, this, [this] { ++flagClicks; });
        connect(m_browse, &QPushButton::clicked, this, [this] { ++browseClicks; });
    }

    void accept() override
    {
        if (!m_name->text().isEmpty())
            QDialog::accept();
    }
    void showEvent(QShowEvent* event) override
    {
        // Runs at each show, so a script that finds this text knows the dialog was really shown
        // first. It also replaces whatever an earlier run of the same dialog left in the field.
        m_name->setText("from show");
        QDialog::showEvent(event);
    }

    QString Name() const { return m_name->text(); }
    bool Flag() const { return m_flag->isChecked(); }
    QString Notes() const { return m_notes->toPlainText(); }

    QString typed;
    int flagClicks = 0;
    int browseClicks = 0;

private:
    QLineEdit* m_name = new QLineEdit(this);
    QCheckBox* m_flag = new QCheckBox(this);
    QPlainTextEdit* m_notes = new QPlainTextEdit(this);
    QPushButton* m_browse = new QPushButton(this);
};

}  // namespace

TEST(DialogScript, ScriptFillsTheShownDialogAndPressesOk)
{
    ScriptedUi ui;
    ui.QueueDialog([](QDialog& dialog) {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QString("from show"), FindControl<QLineEdit>(dialog, 1001)->text());
        EXPECT_TRUE(SetEditText(dialog, 1001, L"Ada Brook"));
        EXPECT_TRUE(SetCheck(dialog, 1002, true));
        // Asking for a state the box already has must not click it again: flagClicks ends at 1,
        // not 2.
        EXPECT_TRUE(SetCheck(dialog, 1002, true));
        EXPECT_TRUE(SetEditText(dialog, 1003, L"line one\nline two"));
        EXPECT_TRUE(ClickButton(dialog, 1004));
        return PressOk(dialog);
    });
    NameDialog dialog;
    EXPECT_EQ(IDOK, RunModalDialog(dialog));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(QString("Ada Brook"), dialog.Name());
    EXPECT_EQ(QString("Ada Brook"), dialog.typed);
    EXPECT_TRUE(dialog.Flag());
    EXPECT_EQ(1, dialog.flagClicks);
    EXPECT_EQ(QString("line one\nline two"), dialog.Notes());
    EXPECT_EQ(1, dialog.browseClicks);
    ASSERT_EQ(1u, ui.DialogTitles().size());
    EXPECT_EQ(CString(L"Client"), ui.DialogTitles()[0]);
}

TEST(DialogScript, ResultsComeBackAsTheFrameworkGaveThem)
{
    ScriptedUi ui;
    ui.QueueDialog(PressCancel);
    ui.QueueDialog([](QDialog& dialog) {
        SetEditText(dialog, 1001, L"");
        return PressOk(dialog);  // refused by the dialog: it stays open, nothing accepted
    });
    ui.QueueDialog([](QDialog& dialog) {
        // done() sets the result without going through accept(), so the name check plays no part
        // and IDYES comes back unchanged.
        dialog.done(IDYES);
        return dialog.result();
    });
    NameDialog dialog;
    EXPECT_EQ(IDCANCEL, RunModalDialog(dialog));
    // The refused OK never reaches QDialog::accept(), so this run reports IDCANCEL rather than
    // IDOK.
    EXPECT_EQ(IDCANCEL, RunModalDialog(dialog));
    EXPECT_EQ(IDYES, RunModalDialog(dialog));
}

TEST(DialogScript, MissingControlsAreReported)
{
    NameDialog dialog;
    EXPECT_FALSE(SetEditText(dialog, 9999, L"x"));
    // Control 1002 exists but is a check box; a control of the wrong type is reported just like
    // the unknown number 9999.
    EXPECT_FALSE(SetEditText(dialog, 1002, L"x"));
    EXPECT_FALSE(SetCheck(dialog, 1001, true));
    EXPECT_FALSE(ClickButton(dialog, 1001));
    EXPECT_EQ(nullptr, FindControl<QCheckBox>(dialog, 1001));
    EXPECT_NE(nullptr, FindControl<QCheckBox>(dialog, 1002));
}

TEST(DialogScript, PrintScriptPointsThePrinterAtAPdfFile)
{
    ScriptedUi ui;
    ui.QueuePrintToPdf("/tmp/report.pdf");
    ui.QueuePrintCancel();
    QPrinter printer;
    EXPECT_TRUE(GetUiHook().ExecPrintDialog(printer, nullptr));
    EXPECT_EQ(QPrinter::PdfFormat, printer.outputFormat());
    EXPECT_EQ(QString("/tmp/report.pdf"), printer.outputFileName());
    EXPECT_FALSE(GetUiHook().ExecPrintDialog(printer, nullptr));
    EXPECT_EQ(2, ui.PrintDialogsShown());
}

TEST(DialogScript, UnscriptedInteractionsAndUnusedAnswersFailTheTest)
{
    // The macro wants exactly one non-fatal failure containing the given text. The inner braces
    // end the ScriptedUi's life within the statement, so a failure raised on its destruction is
    // caught too.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUi ui;
            NameDialog dialog;
            EXPECT_EQ(IDCANCEL, RunModalDialog(dialog));
        },
        "dialog \"Client\" with no script queued");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUi ui;
            QPrinter printer;
            EXPECT_FALSE(GetUiHook().ExecPrintDialog(printer, nullptr));
        },
        "a print dialog with no script queued");
    // Nothing is shown here, so the failure comes from the ScriptedUi going out of scope with two
    // answers left.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUi ui;
            ui.QueueAnswer(IDNO);
            ui.QueueFileCancel();
        },
        "1 message answers, 1 file answers, 0 dialog scripts and 0 print scripts");
}
