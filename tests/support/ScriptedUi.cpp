/*
 * Plays the user in tests: the constructor makes the object the ui hook, so requests for message
 * boxes, file choosers and dialogs arrive at the overrides here. A test fills one queue for each
 * kind beforehand, and each request takes the front entry. Requests are recorded or counted even
 * when nothing is queued; an empty queue then fails the test and cancels, except for message
 * boxes, which take their first button. The free functions at the end work the controls of a
 * dialog from inside a script.
 */
#include "tests/support/ScriptedUi.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextEdit>
#include <gtest/gtest.h>

// The hook that was replaced is kept, so these objects can nest as long as they end in the reverse
// order.
ScriptedUi::ScriptedUi() : m_previous(SetUiHook(this))
{
}

ScriptedUi::~ScriptedUi()
{
    SetUiHook(m_previous);
    // Leftovers mean that the tested code asked less often than the test expected. ADD_FAILURE
    // records this and lets the destructor go on.
    const size_t unused = m_answers.size() + m_files.size() + m_dialogs.size() + m_prints.size();
    if (unused > 0)
        ADD_FAILURE() << "ScriptedUi: " << m_answers.size() << " message answers, " << m_files.size()
                      << " file answers, " << m_dialogs.size() << " dialog scripts and " << m_prints.size()
                      << " print scripts were queued and never asked for";
}

void ScriptedUi::QueueAnswer(int answer)
{
    std::lock_guard lock(m_messageGuard);
    m_answers.push_back(answer);
}

std::vector<RecordedMessage> ScriptedUi::Messages() const
{
    std::lock_guard lock(m_messageGuard);
    // Copied under the lock, so the caller can walk the list while a worker thread adds to it.
    return m_messages;
}

int ScriptedUi::MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags)
{
    // One lock covers both the record and the answer, so with several threads the answers go out
    // in the order Messages() shows.
    std::lock_guard lock(m_messageGuard);
    m_messages.push_back({caption, text, flags, owner});
    if (m_answers.empty())
        return FirstButtonAnswer(flags);
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void ScriptedUi::QueueFile(const CString& answer)
{
    m_files.emplace_back(answer);
}

void ScriptedUi::QueueFileCancel()
{
    // An empty optional marks a cancel and keeps it apart from an answer that is an empty path.
    m_files.emplace_back(std::nullopt);
}

bool ScriptedUi::ChooseFile(const FileChooserRequest& request, CString& answer)
{
    m_fileRequests.push_back(request);
    if (m_files.empty()) {
        ADD_FAILURE() << "ScriptedUi: a file chooser \"" << request.title.ToUtf8() << "\" with no answer queued";
        return false;
    }
    const std::optional<CString> queued = m_files.front();
    m_files.pop_front();
    // On a cancel the caller's answer is left as it was.
    if (!queued)
        return false;
    answer = *queued;
    return true;
}

void ScriptedUi::QueueDialog(DialogScript script)
{
    m_dialogs.push_back(std::move(script));
}

int ScriptedUi::RunDialog(QDialog& dialog)
{
    m_dialogTitles.push_back(CString::FromQString(dialog.windowTitle()));
    if (m_dialogs.empty()) {
        ADD_FAILURE() << "ScriptedUi: dialog \"" << dialog.windowTitle().toStdString() << "\" with no script queued";
        return QDialog::Rejected;
    }
    // The script leaves the queue before it runs, so when its dialog opens another one, that
    // dialog gets the next script.
    const DialogScript script = std::move(m_dialogs.front());
    m_dialogs.pop_front();
    // Clears the result of an earlier run of the same dialog, so PressOk() returns 0 when accept()
    // refuses to close it.
    dialog.setResult(QDialog::Rejected);
    // Shown rather than executed: no nested event loop starts, and the script runs straight
    // through on this thread. Its return value is the result, whatever the dialog's own says.
    dialog.show();
    const int result = script(dialog);
    dialog.hide();
    return result;
}

void ScriptedUi::QueuePrint(PrintScript script)
{
    m_prints.push_back(std::move(script));
}

void ScriptedUi::QueuePrintToPdf(const std::filesystem::path& pdfFile)
{
    // The path is captured by value because the script runs long after this call has returned.
    QueuePrint([pdfFile](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdfFile.string()));
        return true;
    });
}

void ScriptedUi::QueuePrintToQueue(const std::string& queue, std::function<void()> then)
{
    QueuePrint([queue, then](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(QString::fromStdString(queue));
        // Reading the name back shows whether Qt took the queue. `then` runs afterwards, when the
        // printer is set up but the caller has not yet been told that the dialog was accepted.
        EXPECT_EQ(printer.printerName().toStdString(), queue) << "no such queue";
        if (then)
            then();
        return true;
    });
}

void ScriptedUi::QueuePrintCancel()
{
    QueuePrint([](QPrinter&) { return false; });
}

bool ScriptedUi::ExecPrintDialog(QPrinter& printer, QWidget*)
{
    // Counted before the queue is looked at, so a dialog without a script counts too.
    ++m_printDialogs;
    if (m_prints.empty()) {
        ADD_FAILURE() << "ScriptedUi: a print dialog with no script queued";
        return false;
    }
    const PrintScript script = std::move(m_prints.front());
    m_prints.pop_front();
    return script(printer);
}

bool SetEditText(QWidget& root, int id, const CString& text)
{
    const QString value = text.ToQString();
    if (auto* line = FindControl<QLineEdit>(root, id)) {
        // insert() replaces the selected text and emits textEdited, which setText() would not; the
        // line edit's validator and length limit apply as well.
        line->selectAll();
        line->insert(value);
        return true;
    }
    // QPlainTextEdit and QTextEdit are unrelated classes, so each needs a search of its own.
    if (auto* plain = FindControl<QPlainTextEdit>(root, id)) {
        plain->setPlainText(value);
        return true;
    }
    if (auto* rich = FindControl<QTextEdit>(root, id)) {
        rich->setPlainText(value);
        return true;
    }
    return false;
}

bool SetCheck(QWidget& root, int id, bool checked)
{
    auto* button = FindControl<QAbstractButton>(root, id);
    if (!button || !button->isCheckable())
        return false;
    // click() emits the clicked signal that the dialog's handlers wait for, unlike setChecked().
    // The state is read back because a click may not change it: a disabled button ignores it, and
    // a checked radio button of an exclusive group stays checked.
    if (button->isChecked() != checked)
        button->click();
    return button->isChecked() == checked;
}

bool ClickButton(QWidget& root, int id)
{
    auto* button = FindControl<QAbstractButton>(root, id);
    if (!button)
        return false;
    button->click();
    return true;
}

int PressOk(QDialog& dialog)
{
    // accept() is virtual, so the dialog's own checks run and may leave it open.
    dialog.accept();
    return dialog.result();
}

int PressCancel(QDialog& dialog)
{
    dialog.reject();
    return dialog.result();
}
