/*
 * Drives the two synchronisation dialogs the way a user would and checks what they store, show,
 * send and leave marked. Scripts are queued in ui before DoModal, run while the dialog is open and
 * end it with PressOk or PressCancel; what a test compares afterwards is carried out in captured
 * locals. Tests that synchronise start a FakeSyncServer first, because UseSettings needs its port,
 * and then look at the server's transcript, the marks in the list or the messages shown. The last
 * test measures the shortening of cell texts without a dialog.
 */
#include <algorithm>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "exchange/ConnectToServerDlg.h"
#include "exchange/ConnectionOptionsDlg.h"
#include "exchange/SendListCtrl.h"
#include "platform/secrets/SealedSecret.h"
#include "platform/ui/DialogUnits.h"
#include "tests/exchange/SyncFixture.h"

using ::testing::ElementsAre;

namespace {

class SyncDialogsTest : public SyncTest {
protected:
    // Runs Connect To Server with the script; returns its result.
    int RunConnect(const std::function<int(CConnectToServerDlg&)>& script)
    {
        CConnectToServerDlg dialog;
        // The cast holds because the script queued here is meant for the next dialog to open, and
        // that is the Connect To Server dialog run on the line below. Dialogs opened from inside
        // it need scripts of their own, queued by the script.
        ui.QueueDialog([&](QDialog& shown) { return script(static_cast<CConnectToServerDlg&>(shown)); });
        return dialog.DoModal();
    }

    // Runs Connection Options with the edits typed and OK pressed; the result.
    int StoreOptions(const CString& user, const CString& password, const CString& address, const CString& port)
    {
        CConnectionOptionsDlg dialog;
        int result = -1;
        ui.QueueDialog([&](QDialog& shown) {
            SetEditText(shown, CConnectionOptionsDlg::IDC_USER_NAME, user);
            SetEditText(shown, CConnectionOptionsDlg::IDC_PASSWORD, password);
            SetEditText(shown, CConnectionOptionsDlg::IDC_IP_ADDRESS, address);
            SetEditText(shown, CConnectionOptionsDlg::IDC_PORT, port);
            result = PressOk(shown);
            // 0 from PressOk means that the dialog refused the values and is still open. It is
            // then cancelled so that DoModal can return, while result keeps the 0 for the caller;
            // DoModal's own value would not show the refusal.
            return result == 0 ? PressCancel(shown) : result;
        });
        dialog.DoModal();
        return result;
    }

    static void Tap(CSendListCtrl& list, int row)
    {
        // visualItemRect gives viewport coordinates and the viewport is what receives the mouse,
        // so both events go there. sendEvent delivers at once, so the list has handled the tap
        // when this returns. The release names no held button, since the left one is up by then.
        const QPoint at = list.visualItemRect(list.topLevelItem(row)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &release);
    }

    void AddInspections()
    {
        for (int i = 0; i < 3; ++i) {
            InspectionRow row;
            // Row i has identifier 301 + i and number L-i: row 2 is 303 and L-2. The tests below
            // rely on this to tell from a row what is sent.
            row.id = 301 + i;
            row.number = L"L-" + std::to_wstring(i);
            row.clientName = L"Client " + std::to_wstring(i);
            builder.AddInspection(row);
        }
    }
};

// The two check boxes stand out in bold, in the dialog's own face and size,
// and their texts fit them.
TEST_F(SyncDialogsTest, TheTwoCheckBoxesAreTheDialogFontInBoldAndHoldTheirTexts)
{
    CConnectToServerDlg dialog;
    for (int id : {CConnectToServerDlg::IDC_RECEIVE_INSPECTIONS, CConnectToServerDlg::IDC_SEND_COMPLETED}) {
        SCOPED_TRACE(id);
        // Controls carry their ID in decimal as object name, so they can be found in a dialog that
        // is constructed but never run.
        const auto* box = dialog.findChild<QCheckBox*>(QString::number(id));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->font().bold());
        EXPECT_EQ(box->font().family(), DialogFont().family());
        EXPECT_EQ(box->font().pointSizeF(), DialogFont().pointSizeF());
        EXPECT_LE(box->sizeHint().width(), box->width());
    }
}

TEST_F(SyncDialogsTest, TheFirstOkOnANewDeviceAsksForTheConnectionOptionsAndStaysOpen)
{
    int firstOk = -1;
    bool stillOpen = false;
    const int result = RunConnect([&](CConnectToServerDlg& dialog) {
        // Queued from inside the running script, because OK opens Connection Options while Connect
        // To Server is still open. This test stores no settings beforehand, which is what makes OK
        // ask for them.
        ui.QueueDialog([](QDialog& options) { return PressCancel(options); });
        ClickButton(dialog, CConnectToServerDlg::IDC_OK_BUTTON);
        stillOpen = dialog.isVisible() && dialog.result() == 0;
        firstOk = dialog.result();
        return PressCancel(dialog);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(firstOk, 0);
    EXPECT_EQ(ui.DialogTitles(), (std::vector<CString>{L"Connect To Server", L"Connection Options"}));
}

TEST_F(SyncDialogsTest, ThePortMustLieFromTenToTenThousand)
{
    const std::pair<const wchar_t*, bool> cases[] = {{L"0", false},    {L"9", false},     {L"10", true},
                                                     {L"10000", true}, {L"10001", false}, {L"", false}};
    for (const auto& [port, stored] : cases) {
        // Each case starts from the stored port 4321, so a refused entry is recognised by 4321
        // still being there. The limits themselves, 10 and 10000, are accepted.
        UseSettings(4321);
        const size_t before = ui.Messages().size();
        EXPECT_EQ(StoreOptions(L"inspector", L"pw", L"127.0.0.1", port), stored ? IDOK : 0) << CString(port).ToUtf8();
        // stoi runs only for the accepted ports; on the empty one it would throw.
        EXPECT_EQ(LoadSyncSettings().port, stored ? std::stoi(port) : 4321) << CString(port).ToUtf8();
        if (!stored) {
            ASSERT_EQ(ui.Messages().size(), before + 1);
            EXPECT_EQ(ui.Messages().back().text, CString(L"Please enter an integer between 10 and 10000."));
        }
    }
}

TEST_F(SyncDialogsTest, TheOptionsShowTheStoredValuesWithThePasswordMaskedAndStoreItSealed)
{
    UseSettings(2020, L"inspector", L"s3cret", L"10.0.0.5");
    CConnectionOptionsDlg dialog;
    ui.QueueDialog([](QDialog& shown) {
        EXPECT_EQ(FindControl<QLineEdit>(shown, CConnectionOptionsDlg::IDC_USER_NAME)->text(), QString("inspector"));
        auto* password = FindControl<QLineEdit>(shown, CConnectionOptionsDlg::IDC_PASSWORD);
        EXPECT_EQ(password->text(), QString("s3cret"));
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_EQ(password->maxLength(), 16);
        EXPECT_EQ(FindControl<QLineEdit>(shown, CConnectionOptionsDlg::IDC_IP_ADDRESS)->maxLength(), 80);
        EXPECT_EQ(FindControl<QLineEdit>(shown, CConnectionOptionsDlg::IDC_PORT)->text(), QString("2020"));
        return PressCancel(shown);
    });
    dialog.DoModal();

    EXPECT_EQ(StoreOptions(L"other", L"new password", L"127.0.0.1", L"3030"), IDOK);
    // The stored column must be sealed and must not contain the password as plain text, yet
    // LoadSyncSettings has to give the password back unchanged.
    EXPECT_TRUE(IsSealedSecret(StoredPassword()));
    EXPECT_EQ(StoredPassword().Find(L"new password"), -1);
    const SyncSettings settings = LoadSyncSettings();
    EXPECT_EQ(settings.userName, CString(L"other"));
    EXPECT_EQ(settings.password, CString(L"new password"));
    EXPECT_EQ(settings.port, 3030);
}

TEST_F(SyncDialogsTest, EveryInspectionIsListedAndATapMarksOrUnmarksIt)
{
    AddInspections();
    RunConnect([&](CConnectToServerDlg& dialog) {
        CSendListCtrl& list = *dialog.GetSendList();
        EXPECT_FALSE(list.isEnabled());
        EXPECT_EQ(list.headerItem()->text(1), QString("Client Name"));
        EXPECT_EQ(list.columnWidth(3), 200);
        EXPECT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(list.GetItemText(1, 1), CString(L"Client 1"));
        // The item data is the inspection's identifier, so row 2 gives 301 + 2 = 303.
        EXPECT_EQ(list.GetItemData(2), 303);
        SetCheck(dialog, CConnectToServerDlg::IDC_SEND_COMPLETED, true);
        EXPECT_TRUE(list.isEnabled());
        Tap(list, 1);
        EXPECT_EQ(list.GetItemText(1, 0), CString(L"*"));
        Tap(list, 1);
        EXPECT_TRUE(list.GetItemText(1, 0).IsEmpty());
        SetCheck(dialog, CConnectToServerDlg::IDC_RECEIVE_INSPECTIONS, false);
        for (int id : {1084, 1085, 1086})
            EXPECT_FALSE(FindControl(dialog, id)->isEnabled()) << id;
        return PressCancel(dialog);
    });
}

TEST_F(SyncDialogsTest, OkSendsTheMarkedRowsReceivesThePeriodAndCloses)
{
    AddInspections();
    FakeSyncServer server({});
    UseSettings(server.Port());
    const int result = RunConnect([&](CConnectToServerDlg& dialog) {
        SetCheck(dialog, CConnectToServerDlg::IDC_SEND_COMPLETED, true);
        // Row 2 is tapped before row 0, yet L-0 goes out first: the rows are sent in list order,
        // not in the order of the taps.
        Tap(*dialog.GetSendList(), 2);
        Tap(*dialog.GetSendList(), 0);
        SetCheck(dialog, CConnectToServerDlg::IDC_THIS_WEEK, true);
        return PressOk(dialog);
    });
    EXPECT_EQ(result, IDOK);
    const auto& transcript = server.Transcript();
    ASSERT_GE(transcript.size(), 5u);
    EXPECT_EQ(transcript[2], "RECV week\r");
    EXPECT_EQ(transcript[3], "SEND 2\r");
    EXPECT_EQ(transcript[4], "L-0\x04");
    // Each inspection takes twelve requests, its number first. The first starts at index 4, after
    // USER, PASS, RECV and SEND, so the second's number stands at 4 + 12 = 16.
    EXPECT_EQ(transcript[4 + 12], "L-2\x04");
}

TEST_F(SyncDialogsTest, UncheckedBoxesReceiveAndSendNothing)
{
    AddInspections();
    FakeSyncServer server({});
    UseSettings(server.Port());
    RunConnect([&](CConnectToServerDlg& dialog) {
        SetCheck(dialog, CConnectToServerDlg::IDC_SEND_COMPLETED, true);
        Tap(*dialog.GetSendList(), 1);
        // Row 1 is marked before the box is cleared again. The transcript shows only the login and
        // QUIT, so a mark alone sends nothing.
        SetCheck(dialog, CConnectToServerDlg::IDC_SEND_COMPLETED, false);
        SetCheck(dialog, CConnectToServerDlg::IDC_RECEIVE_INSPECTIONS, false);
        return PressOk(dialog);
    });
    EXPECT_THAT(server.Transcript(), ElementsAre("USER inspector\r", "PASS s3cret\r", "QUIT\r"));
}

// The marks of the list, row by row.
std::vector<std::string> Marks(const CSendListCtrl& list)
{
    std::vector<std::string> marks;
    for (int row = 0; row < list.GetItemCount(); ++row)
        marks.push_back(list.GetItemText(row, 0).ToUtf8());
    return marks;
}

// A receive that reports a problem keeps the dialog open; the inspections
// the server took are no longer marked, so OK again receives but sends
// nothing twice.
TEST_F(SyncDialogsTest, AConfirmedSendAfterAReceiveProblemUnmarksItsInspectionsForTheNextOk)
{
    AddInspections();
    SyncScript script;
    // Each of the two OKs opens its own session. The date someday cannot be read as
    // month/day/year, so the receive reports a problem both times and the dialog stays open.
    script.sessions = 2;
    script.recvReply = "CONT 1\r";
    script.inspections = {InspectionAnswers("R-1", "Received", 1, "someday")};
    FakeSyncServer server(script);
    UseSettings(server.Port());
    std::vector<int> afterOk;
    std::vector<std::vector<std::string>> marks;
    RunConnect([&](CConnectToServerDlg& dialog) {
        SetCheck(dialog, CConnectToServerDlg::IDC_SEND_COMPLETED, true);
        Tap(*dialog.GetSendList(), 0);
        Tap(*dialog.GetSendList(), 2);
        for (int ok = 0; ok < 2; ++ok) {
            afterOk.push_back(PressOk(dialog));
            marks.push_back(Marks(*dialog.GetSendList()));
        }
        return PressCancel(dialog);
    });
    EXPECT_THAT(afterOk, ElementsAre(0, 0));
    const std::vector<std::string> unmarked(3);
    EXPECT_THAT(marks, ElementsAre(unmarked, unmarked));
    const std::vector<std::string>& transcript = server.Transcript();
    // The numbers appear once over both sessions, while RECV today appears twice: the second OK
    // receives again but finds no marks.
    EXPECT_EQ(SentNumbers(transcript), (std::vector<std::string>{"L-0", "L-2"}));
    EXPECT_EQ(std::count(transcript.begin(), transcript.end(), "RECV today\r"), 2);
    const std::string receiveProblem = "ERROR:\r\r0 of the 1 inspections received were stored. Left out:"
                                       "\rinspection 1 of 1 (\"R-1\"): its date \"someday\" is not a month/day/year.";
    ASSERT_EQ(ui.Messages().size(), 2u);
    // Only the first message mentions sent inspections; at the second OK nothing was marked, so
    // the receive problem stands alone.
    EXPECT_EQ(ui.Messages()[0].text.ToUtf8(), receiveProblem + "\r\rThe 2 marked inspections were sent.");
    EXPECT_EQ(ui.Messages()[1].text.ToUtf8(), receiveProblem);
}

// The line drops inside the second marked inspection: the first went out
// and is unmarked, the second keeps its mark for the next OK.
TEST_F(SyncDialogsTest, AnInspectionTheServerDidNotAnswerStaysMarked)
{
    constexpr int kInsideSecondSent = 4 + 12 + 4;  // USER, PASS, RECV, SEND, the first's twelve, then four more
    AddInspections();
    SyncScript script;
    script.closeAfter = kInsideSecondSent;
    FakeSyncServer server(script);
    UseSettings(server.Port());
    int afterOk = -1;
    std::vector<std::string> marks;
    RunConnect([&](CConnectToServerDlg& dialog) {
        SetCheck(dialog, CConnectToServerDlg::IDC_SEND_COMPLETED, true);
        Tap(*dialog.GetSendList(), 0);
        Tap(*dialog.GetSendList(), 2);
        afterOk = PressOk(dialog);
        marks = Marks(*dialog.GetSendList());
        return PressCancel(dialog);
    });
    EXPECT_EQ(afterOk, 0);
    EXPECT_THAT(marks, ElementsAre("", "", "*"));
    // The second inspection got only four of its twelve values across, so SentNumbers leaves it
    // out just as the dialog keeps its mark.
    EXPECT_EQ(SentNumbers(server.Transcript()), std::vector<std::string>{"L-0"});
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text.ToUtf8(),
              "ERROR:\r\rThe connection to the server was lost or it stopped answering."
              "\r\r1 of the 2 marked inspections was sent; those not sent stay marked.");
}

TEST_F(SyncDialogsTest, ARefusedLoginKeepsTheDialogOpen)
{
    SyncScript script;
    script.passReply = "NO\r";
    FakeSyncServer server(script);
    UseSettings(server.Port());
    int afterOk = -1;
    RunConnect([&](CConnectToServerDlg& dialog) {
        afterOk = PressOk(dialog);
        return PressCancel(dialog);
    });
    EXPECT_EQ(afterOk, 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
}

TEST(SendListTest, ATextTooWideIsShortenedWithAnEllipsisAndKeepsItsFirstCharacter)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Liberation Serif"), 12));
    const CString name = L"Bartholomew Fitzgerald-Worthington";
    EXPECT_EQ(FitCellText(metrics, name, 2000, 12), name);
    EXPECT_TRUE(FitCellText(metrics, L"", 1, 12).IsEmpty());
    const CString shortened = FitCellText(metrics, name, 90, 12);
    EXPECT_TRUE(shortened.str().ends_with(L"\u2026"));
    EXPECT_LT(shortened.GetLength(), name.GetLength());
    // The ellipsis is taken off before measuring. What is left plus 12 + 16 = 28 must fit into 90,
    // which leaves at most 62 for the text.
    EXPECT_LE(metrics.horizontalAdvance(shortened.Left(shortened.GetLength() - 1).ToQString()) + 12 + 16, 90);
    // A width of 5 is less than those 28, so there is no room for text at all, and the first
    // character is still kept.
    EXPECT_EQ(FitCellText(metrics, name, 5, 12), CString(L"B\u2026"));
    // A long text is cut to 259 characters before any is measured away.
    const CString longText(std::wstring(400, L'w'));
    // Just wide enough for 259 characters, so measuring has nothing to remove and the cut comes
    // from the length limit alone: 400 characters become 259 plus the ellipsis.
    const int room = metrics.horizontalAdvance(QString(259, QChar('w'))) + 12 + 16;
    EXPECT_EQ(FitCellText(metrics, longText, room, 12), CString(std::wstring(259, L'w') + L"\u2026"));
}

}  // namespace
