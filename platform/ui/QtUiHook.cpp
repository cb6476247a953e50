/*
 * Runs modal dialogs through Qt and turns their results into the values callers expect. A message
 * box takes one of three paths: text on stderr when there are no widgets, a direct call on the
 * application's thread, or a hand-over to that thread while the caller waits. The other dialogs
 * run on the calling thread, which must be the GUI thread.
 */
#include "platform/ui/QtUiHook.h"

#include <QApplication>
#include <QDialog>
#include <QPrintDialog>
#include <QSpinBox>
#include <QThread>
#include <cstdio>

#include "platform/ui/MessageBox.h"
#include "platform/ui/QtFileDialog.h"
#include "platform/ui/QtMessageBox.h"

namespace {

bool HaveWidgets()
{
    // The cast gives null both when no application exists and when it is a plain QCoreApplication,
    // which cannot show widgets.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

int ShowMessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags)
{
    return AnswerOfButton(
        static_cast<QMessageBox::StandardButton>(BuildMessageBox(owner, text, caption, flags)->exec()));
}

// The print sheet owns the page range and the number of copies, so the
// dialog offers neither (its copies would multiply the sheet's).
void LeaveRangeAndCopiesToTheSheet(QPrintDialog& dialog)
{
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    // No dialog option covers the copies box, so it is looked up by object name; a dialog without
    // such a child is left as it is.
    if (auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies")))
        copies->parentWidget()->hide();  // the box with the copies, collate and reverse
}

}  // namespace

int QtUiHook::MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags)
{
    if (!HaveWidgets()) {
        std::fprintf(stderr, "%s: %s\n", caption.ToUtf8().c_str(), text.ToUtf8().c_str());
        return FirstButtonAnswer(flags);
    }
    QCoreApplication* app = QCoreApplication::instance();
    // A blocking queued call to the caller's own thread would deadlock, so this case must be taken
    // first.
    if (QThread::currentThread() == app->thread())
        return ShowMessageBox(owner, text, caption, flags);
    int answer = IDCANCEL;
    // Blocking keeps the captured references alive until the box closes and answer is set.
    QMetaObject::invokeMethod(
        app, [&] { answer = ShowMessageBox(owner, text, caption, flags); }, Qt::BlockingQueuedConnection);
    return answer;
}

bool QtUiHook::ChooseFile(const FileChooserRequest& request, CString& answer)
{
    const std::unique_ptr<QFileDialog> dialog = BuildFileDialog(request, QApplication::activeWindow());
    // Acceptance with nothing selected counts as a cancel, and answer stays untouched.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    answer = ChooserAnswerForHostFile(dialog->selectedFiles().front().toStdString());
    return true;
}

bool QtUiHook::ExecPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    LeaveRangeAndCopiesToTheSheet(dialog);
    return dialog.exec() == QDialog::Accepted;
}

int QtUiHook::RunDialog(QDialog& dialog)
{
    return dialog.exec();
}
