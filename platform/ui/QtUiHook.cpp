#include "platform/ui/QtUiHook.h"

#include <QApplication>
#include <QDialog>
#include <QPrintDialog>
#include <QThread>
#include <cstdio>

#include "platform/ui/MessageBox.h"
#include "platform/ui/QtFileDialog.h"
#include "platform/ui/QtMessageBox.h"

namespace {

bool HaveWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

int ShowMessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags)
{
    return AnswerOfButton(static_cast<QMessageBox::StandardButton>(BuildMessageBox(owner, text, caption, flags)->exec()));
}

} // namespace

int QtUiHook::MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags)
{
    if (!HaveWidgets()) {
        std::fprintf(stderr, "%s: %s\n", caption.ToUtf8().c_str(), text.ToUtf8().c_str());
        return FirstButtonAnswer(flags);
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (QThread::currentThread() == app->thread())
        return ShowMessageBox(owner, text, caption, flags);
    int answer = IDCANCEL;
    QMetaObject::invokeMethod(
        app, [&] { answer = ShowMessageBox(owner, text, caption, flags); }, Qt::BlockingQueuedConnection);
    return answer;
}

bool QtUiHook::ChooseFile(const FileChooserRequest& request, CString& answer)
{
    const std::unique_ptr<QFileDialog> dialog = BuildFileDialog(request, QApplication::activeWindow());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    answer = ChooserAnswerForHostFile(dialog->selectedFiles().front().toStdString());
    return true;
}

bool QtUiHook::ExecPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int QtUiHook::RunDialog(QDialog& dialog)
{
    return dialog.exec();
}
