// The default hook with real Qt dialogs: a timer on the GUI thread plays the
// user, acting on the modal window once it is up.
#include "platform/ui/QtUiHook.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/TempDevice.h"

namespace {

// Runs QtUiHook's calls against live Qt dialogs, which block until somebody answers them. A test
// therefore queues the answer before it makes the call: the zero-interval timer set up here fires
// inside the dialog's own event loop, looks for an active modal window of type Window and acts on
// it once. Press and ChooseInDialog wrap this for message boxes and file choosers. The tests must
// run on the GUI thread, where the timer lives.
template <typename Window>
void WhenModalIsUp(std::function<void(Window&)> act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
            // The timer stops first, so an action that spins an event loop can't be started twice.
            // deleteLater keeps the timer, and with it this lambda and its act, until the slot has
            // returned.
            timer->stop();
            timer->deleteLater();
            act(*window);
        }
    });
    timer->start(0);
}

void Press(QMessageBox::StandardButton button, QThread** shownOn = nullptr)
{
    WhenModalIsUp<QMessageBox>([button, shownOn](QMessageBox& box) {
        // The thread is read before the click, since the click closes the box.
        if (shownOn)
            *shownOn = box.thread();
        box.button(button)->click();
    });
}

void ChooseInDialog(QString name)
{
    WhenModalIsUp<QFileDialog>([name](QFileDialog& dialog) {
        dialog.selectFile(name);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's version.
        static_cast<QDialog&>(dialog).accept();
    });
}

TEST(QtUiHookTest, ThePrintDialogOffersNeitherPageRangeNorCopies)
{
    QtUiHook hook;
    QPrinter printer;
    bool checked = false;
    WhenModalIsUp<QPrintDialog>([&checked](QPrintDialog& dialog) {
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintCurrentPage));
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
        const auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
        EXPECT_NE(copies, nullptr);
        if (copies) {
            EXPECT_FALSE(copies->isVisibleTo(&dialog));
        }
        // Shows that the dialog really came up: the false answer alone would not tell.
        checked = true;
        dialog.reject();
    });
    EXPECT_FALSE(hook.ExecPrintDialog(printer, nullptr));
    EXPECT_TRUE(checked);
}

}  // namespace

TEST(QtUiHook, MessageBoxAnswersWithThePressedButton)
{
    QtUiHook hook;
    Press(QMessageBox::No);
    EXPECT_EQ(IDNO, hook.MessageBox(nullptr, L"Delete?", L"Caution", MB_YESNO | MB_ICONEXCLAMATION));
    Press(QMessageBox::Cancel);
    EXPECT_EQ(IDCANCEL, hook.MessageBox(nullptr, L"Go on?", L"Warning", MB_YESNOCANCEL));
}

TEST(QtUiHook, MessageBoxFromAWorkerThreadIsShownOnTheGuiThread)
{
    QtUiHook hook;
    QThread* shownOn = nullptr;
    Press(QMessageBox::Retry, &shownOn);
    QEventLoop loop;
    int answer = 0;
    std::thread worker([&] {
        answer = hook.MessageBox(nullptr, L"Try again?", L"Sync", MB_RETRYCANCEL);
        // Queued, so that a quit sent before exec() starts still ends the loop; a direct call at
        // that moment would be lost.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // The loop has to run before join(): the box needs this thread's events while the worker waits
    // for its answer.
    loop.exec();
    worker.join();
    EXPECT_EQ(IDRETRY, answer);
    EXPECT_EQ(QApplication::instance()->thread(), shownOn);
}

TEST(QtUiHook, SaveChooserAddsTheExtensionAndAnswersWithTheHandheldPath)
{
    ScopedTempDevice device;
    device.MakeFolder("My Documents");
    FileChooserRequest request;
    request.save = true;
    request.filter = L"Rich Text Format (*.rtf)|*.rtf|";
    request.defaultExt = L"rtf";
    // Chosen without an extension, so the .rtf in the answer comes from the request.
    ChooseInDialog("Summary_7");
    QtUiHook hook;
    CString answer;
    ASSERT_TRUE(hook.ChooseFile(request, answer));
    EXPECT_EQ(CString(L"\\My Documents\\Summary_7.rtf"), answer);
}

TEST(QtUiHook, OpenChooserAnswersWithTheHostPathOutsideTheFolder)
{
    ScopedTempDevice elsewhere;
    ScopedTempDevice device;  // the root while it lives
    elsewhere.WriteFile("house.jpg", "x");
    FileChooserRequest request;
    request.mustExist = true;
    ChooseInDialog(QString::fromStdString(elsewhere.HostPath("house.jpg").string()));
    QtUiHook hook;
    CString answer;
    ASSERT_TRUE(hook.ChooseFile(request, answer));
    EXPECT_EQ(CString::FromUtf8(elsewhere.HostPath("house.jpg").string()), answer);
}

TEST(QtUiHook, RunDialogExecutesTheDialog)
{
    QDialog dialog;
    // IDYES is neither Accepted nor Rejected, so it shows that the dialog's own result code comes
    // back unchanged.
    WhenModalIsUp<QDialog>([](QDialog& shown) { shown.done(IDYES); });
    EXPECT_EQ(IDYES, QtUiHook().RunDialog(dialog));
}
