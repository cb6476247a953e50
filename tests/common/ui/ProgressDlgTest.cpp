/*
 * Drives the progress window the way a long operation does: create it, set a range, step, poll for
 * Cancel, destroy it. The operation and the window share one thread, so events are handled inside
 * calls such as SetPos and CheckCancelButton. A press of Cancel, Escape or a close request only
 * leaves a flag, which the next poll reports and clears. From Create until it is destroyed the
 * window keeps its owner's top-level window disabled.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "common/ui/AppWindow.h"
#include "common/ui/ProgressDlg.h"
#include "tests/support/ScriptedUi.h"

namespace {

class ProgressDlgTest : public ::testing::Test {
protected:
    QProgressBar* Bar() { return FindControl<QProgressBar>(dialog, CProgressDlg::IDC_PROGDLG_PROGRESS); }
    // Sends only the press, straight to the target, so it is handled before this returns and needs
    // no pumping.
    void PressKey(QWidget& target, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &press);
    }

    // Declared before the dialog and so destroyed after it: the dialog's destructor enables this
    // window again and needs it alive.
    QWidget mainWindow;
    CProgressDlg dialog{0};
};

TEST_F(ProgressDlgTest, TemplateControlsByResourceId)
{
    dialog.Create(&mainWindow);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("103"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Updating Structure..."));
    auto* percent = FindControl<QLabel>(dialog, CProgressDlg::IDC_PERCENT);
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->text(), QStringLiteral(" 0 %"));
    EXPECT_TRUE(percent->isHidden());
    EXPECT_FALSE(percent->isEnabled());
    auto* cancel = FindControl<QPushButton>(dialog, CProgressDlg::IDC_CANCEL);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->value(), 0);

    // A QLabel left to detect its format would take this for rich text and show bold type. text()
    // returns the same string either way, so the format is checked as well.
    dialog.SetStatus(L"Deleting <b>Steps</b>...");
    auto* status = FindControl<QLabel>(dialog, CProgressDlg::IDC_STATUS);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("Deleting <b>Steps</b>..."));
    EXPECT_EQ(status->textFormat(), Qt::PlainText);
}

TEST_F(ProgressDlgTest, TheStatusShowsAsOneWholeLine)
{
    dialog.Create(&mainWindow);
    auto* status = FindControl<QLabel>(dialog, CProgressDlg::IDC_STATUS);
    // Trailing line breaks are dropped: "Page: 17 printed.\r\n" shows as "Page: 17 printed.". The
    // size is measured against the label's own font, so the check holds whatever font is in use.
    for (const wchar_t* text : {L"Printing page: 17 of 909\n", L"Page: 17 printed.\r\n", L"Building Pages..."}) {
        dialog.SetStatus(text);
        EXPECT_EQ(status->text(), CString(text).TrimRight().ToQString());
        EXPECT_GE(status->height(), status->fontMetrics().height()) << CString(text).ToUtf8();
        EXPECT_GE(status->width(), status->fontMetrics().horizontalAdvance(status->text()));
    }
}

TEST_F(ProgressDlgTest, CancelShowsOnlyOnceTheOperationPollsIt)
{
    dialog.Create(&mainWindow);
    auto* cancel = FindControl<QPushButton>(dialog, CProgressDlg::IDC_CANCEL);
    // Neither a status nor a step may bring the button up; the poll below does.
    dialog.SetStatus(L"Deleting Steps...");
    dialog.StepIt();
    EXPECT_TRUE(cancel->isHidden());  // an operation that never asks has no Cancel to offer
    dialog.CheckCancelButton();
    EXPECT_TRUE(cancel->isVisible());
}

TEST_F(ProgressDlgTest, StepItAdvancesAndReturnsThePreviousPosition)
{
    dialog.Create(&mainWindow);
    dialog.SetRange(0, 10);
    dialog.SetStep(1);
    int previous = -1;
    // Steps return the position they leave: the fifth moves the bar from 4 to 5 and returns 4.
    // SetPos does the same, so SetPos(8) returns 5.
    for (int i = 0; i < 5; ++i)
        previous = dialog.StepIt();
    EXPECT_EQ(previous, 4);
    EXPECT_EQ(Bar()->value(), 5);
    EXPECT_EQ(dialog.SetPos(8), 5);
    EXPECT_EQ(Bar()->value(), 8);
}

TEST_F(ProgressDlgTest, PositionStaysInsideTheRange)
{
    dialog.Create(&mainWindow);
    // Positions outside the range are clamped, not refused: with 2 to 4, 9 becomes 4 and -3
    // becomes 2. A new range clamps the current position too, so 2 becomes 0 under SetRange(0, 0).
    // Qt draws a bar whose minimum and maximum are both 0 as busy, so the bar must get a wider
    // range than it was given.
    dialog.SetRange(2, 4);
    dialog.SetPos(9);
    EXPECT_EQ(dialog.GetPos(), 4);
    dialog.SetPos(-3);
    EXPECT_EQ(dialog.GetPos(), 2);
    dialog.SetRange(0, 0);  // a merge without categories
    EXPECT_EQ(dialog.GetPos(), 0);
    EXPECT_LT(Bar()->minimum(), Bar()->maximum());  // not Qt's busy indicator
}

TEST_F(ProgressDlgTest, CancelIsReportedOncePerPress)
{
    dialog.Create(&mainWindow);
    // This poll has nothing to report, but it also shows the Cancel button that is clicked next.
    EXPECT_FALSE(dialog.CheckCancelButton());
    ASSERT_TRUE(ClickButton(dialog, CProgressDlg::IDC_CANCEL));
    // Reading the flag clears it, so the caller has to act on the true it gets: the next poll says
    // false. The window stays up, as ending it is the operation's task.
    EXPECT_TRUE(dialog.CheckCancelButton());
    EXPECT_FALSE(dialog.CheckCancelButton());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ProgressDlgTest, CheckingPumpsAPressWaitingInTheQueue)
{
    dialog.Create(&mainWindow);
    auto* cancel = FindControl<QPushButton>(dialog, CProgressDlg::IDC_CANCEL);
    // A queued call waits in the event queue until events are processed. The poll can only return
    // true here if it pumps first and reads the flag afterwards.
    QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
    EXPECT_TRUE(dialog.CheckCancelButton());

    bool handled = false;
    QMetaObject::invokeMethod(
        &mainWindow, [&handled] { handled = true; }, Qt::QueuedConnection);
    // SetPos pumps as well, so an operation that only moves the bar still lets waiting events
    // through.
    dialog.SetPos(1);
    EXPECT_TRUE(handled);
}

TEST_F(ProgressDlgTest, APressQueuedRightAfterAPumpIsStillReported)
{
    dialog.Create(&mainWindow);
    // Puts the press just behind a pump, where a limit on how often events are pumped could delay
    // it. The test therefore polls for up to 100 frames and asks only that the press is not lost.
    dialog.PumpMessages();
    auto* cancel = FindControl<QPushButton>(dialog, CProgressDlg::IDC_CANCEL);
    QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    bool cancelled = false;
    while (!cancelled && clock.elapsed() < 100 * CProgressDlg::FRAME_MS)
        cancelled = dialog.CheckCancelButton();
    EXPECT_TRUE(cancelled);
}

// Runs the event loop for that long.
void RunEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Records the position the bar shows each time it paints.
class PaintRecorder : public QObject {
public:
    // The filter sees each event before the bar does and returns false, so the bar still paints as
    // usual.
    explicit PaintRecorder(QProgressBar* bar) : m_bar(bar) { bar->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_bar && event->type() == QEvent::Paint)
            painted.push_back(m_bar->value());
        return false;
    }
    std::vector<int> painted;

private:
    QProgressBar* m_bar;
};

TEST_F(ProgressDlgTest, StepsPaintAtMostOnceAFrameAndTheLastPositionIsShown)
{
    dialog.Create(&mainWindow);
    dialog.SetRange(0, 200);
    dialog.SetStep(1);
    // Lets the events already waiting through before the recorder is attached, so that they do not
    // count as frames of the loop.
    dialog.PumpMessages();
    PaintRecorder recorder(Bar());
    // The limit depends on the time the loop really took. If it ran for two and a half frames, the
    // integer division gives 2, and adding 1 for the frame under way allows 3 paints for the 200
    // steps.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 200; ++i) {
        dialog.StepIt();
        dialog.Redraw();
        EXPECT_FALSE(dialog.CheckCancelButton());
    }
    // However fast or slow the steps ran: one frame for each FRAME_MS begun, not one a step.
    EXPECT_LE(recorder.painted.size(), size_t(clock.elapsed() / CProgressDlg::FRAME_MS + 1));
    EXPECT_EQ(Bar()->value(), 200);
    // With no further step the held frame comes all the same.
    RunEventsFor(3 * CProgressDlg::FRAME_MS);
    ASSERT_FALSE(recorder.painted.empty());
    EXPECT_EQ(recorder.painted.back(), 200);
}

TEST_F(ProgressDlgTest, EscapeAndCloseOnlySetTheFlagEnterDoesNothing)
{
    dialog.Create(&mainWindow);
    PressKey(dialog, Qt::Key_Return);
    // Sent to the button itself, since a push button in a QDialog can otherwise be clicked by
    // Enter. The poll below must find no press.
    PressKey(*FindControl<QPushButton>(dialog, CProgressDlg::IDC_CANCEL), Qt::Key_Enter);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.CheckCancelButton());

    PressKey(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.CheckCancelButton());

    // close() returns false because the close event is refused; the request counts as a press of
    // Cancel instead.
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.CheckCancelButton());
}

TEST_F(ProgressDlgTest, DisablesTheMainWindowWhileItExists)
{
    auto* view = new QWidget(&mainWindow);
    dialog.Create(view);  // the top-level window of the parent is disabled
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_TRUE(dialog.isVisible());
    dialog.DestroyWindow();
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ProgressDlgTest, DestructorEnablesTheMainWindow)
{
    {
        // No DestroyWindow here: leaving the scope alone must enable the main window, as when an
        // operation returns early.
        CProgressDlg onStack(0);
        onStack.Create(&mainWindow);
        EXPECT_FALSE(mainWindow.isEnabled());
    }
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(ProgressDlgTest, AnAlreadyDisabledMainWindowStaysDisabled)
{
    // The dialog may only undo its own disabling. Enabling the window regardless would unlock it
    // while whatever disabled it before still relies on that.
    mainWindow.setEnabled(false);
    dialog.Create(&mainWindow);
    dialog.DestroyWindow();
    EXPECT_FALSE(mainWindow.isEnabled());
}

TEST_F(ProgressDlgTest, WithoutAParentTheRegisteredMainWindowIsTheOwner)
{
    SetAppMainWindow(&mainWindow);
    dialog.Create(nullptr);
    EXPECT_FALSE(mainWindow.isEnabled());
    dialog.DestroyWindow();
    EXPECT_TRUE(mainWindow.isEnabled());
    // The registration outlives the test, so it is taken back here. It also leaves the next dialog
    // with neither a parent nor a registered window, and Create must still succeed.
    SetAppMainWindow(nullptr);

    CProgressDlg atStartUp(0);
    EXPECT_TRUE(atStartUp.Create(nullptr));  // no main window yet
    EXPECT_TRUE(atStartUp.isVisible());
}

}  // namespace
