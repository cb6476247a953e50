/*
 * Checks the application's message boxes by what ScriptedUi records of them: caption, text, flags
 * and owner. The fixture registers a main window and a source for the active view, and Caution is
 * expected to take its owner from these. Answers are queued before the call that asks for them.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "common/ui/AppWindow.h"
#include "common/ui/Messages.h"
#include "tests/support/ScriptedUi.h"

namespace {

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetAppMainWindow(&mainWindow);
        // The lambda reads the member at each call, so a test can change the view just by
        // assigning it.
        SetActiveViewSource([this] { return view; });
    }
    void TearDown() override
    {
        // The registrations are not part of the fixture, and the lambda holds its address, so both
        // go before it is destroyed.
        SetActiveViewSource({});
        SetAppMainWindow(nullptr);
    }

    ScriptedUi ui;
    QWidget mainWindow;
    // Owned by mainWindow, which has to be declared first because this initializer uses it.
    QWidget* view = new QWidget(&mainWindow);
};

TEST_F(MessagesTest, AlertIsAnOkBoxWithTheApplicationCaption)
{
    Alert(L"Unknown embedded tag found.");
    const auto messages = ui.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption.str(), L"Tarnwick");
    EXPECT_EQ(messages[0].text.str(), L"Unknown embedded tag found.");
    EXPECT_EQ(messages[0].flags, MB_OK);
}

TEST_F(MessagesTest, AlertAndTheFrameworkBoxesCarryOneCaption)
{
    Alert(L"Done!");
    AfxMessageBox(L"The inspection could not be saved.", MB_OK | MB_ICONEXCLAMATION);
    const auto messages = ui.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].caption.str(), L"Tarnwick");
    EXPECT_EQ(messages[1].caption.str(), L"Tarnwick");
}

TEST_F(MessagesTest, CautionAsksYesOrNoOwnedByTheShownView)
{
    // Answers are used in order: the first Caution gets IDYES and returns true, the second gets
    // IDNO and returns false.
    ui.QueueAnswer(IDYES);
    ui.QueueAnswer(IDNO);
    EXPECT_TRUE(Caution(L"Delete?"));
    EXPECT_FALSE(Caution(L"Delete?"));
    const auto messages = ui.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].caption.str(), L"Caution");
    EXPECT_EQ(messages[0].flags, MB_YESNO | MB_ICONEXCLAMATION);
    EXPECT_EQ(messages[0].owner, view);
}

TEST_F(MessagesTest, CautionHasNoOwnerWithoutAUsableView)
{
    view = nullptr;
    Caution(L"a");
    view = new QWidget(&mainWindow);
    // Disabling a widget disables its children too, so this view exists but is disabled.
    mainWindow.setEnabled(false);  // as while a progress window is up
    Caution(L"b");
    const auto messages = ui.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].owner, nullptr);
    EXPECT_EQ(messages[1].owner, nullptr);
}

TEST_F(MessagesTest, NoActiveViewOnceTheMainWindowIsGone)
{
    {
        // Destroyed while still registered. The fixture's source still returns a live view, so the
        // null active view below comes from the missing main window.
        QWidget shortLived;
        SetAppMainWindow(&shortLived);
        EXPECT_EQ(GetAppMainWindow(), &shortLived);
    }
    EXPECT_EQ(GetAppMainWindow(), nullptr);
    EXPECT_EQ(GetActiveView(), nullptr);
}

}  // namespace
