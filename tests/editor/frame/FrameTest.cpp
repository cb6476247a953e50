// The main frame: its menu and command bar, the view switch that keeps each
// view, the View menu, and what Exit writes before the process ends.
#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>

#include "editor/frame/MainFrame.h"
#include "editor/frame/MainFrameAccess.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/frame/MoravelViewBase.h"
#include "exchange/SyncSession.h"
#include "exchange/SyncSettings.h"
#include "resources/CommandIds.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/DeviceDatabases.h"
#include "tests/support/FakeSyncServer.h"

namespace {

// A view with one typed field that it writes into the dwelling address when
// it is left, as the real views write theirs.
class TypedFieldView : public CMoravelViewBase {
public:
    // The kind is kept only so that a test can tell which view the factory was asked for; the
    // behaviour is the same for each kind.
    explicit TypedFieldView(int kind) : m_nKind(kind)
    {
        m_edit = new QLineEdit(this);
        m_edit->setObjectName(QStringLiteral("1000"));
    }
    // On leaving, the typed text goes into the record, then the worker is waited for, and only
    // then is the row written. Writing before the wait could put the old document type back over
    // the one the worker stored. A view without a document only counts the call.
    void OnActivateView(bool bActivate) override
    {
        (bActivate ? m_nActivations : m_nDeactivations)++;
        if (!bActivate && GetDocument()) {
            GetDocument()->m_pInspection->DwellingAddress = CString::FromQString(m_edit->text());
            GetDocument()->WaitForDocTypeChange();
            GetDocument()->UpdateInspection();
        }
    }
    int m_nKind;
    int m_nActivations = 0;
    int m_nDeactivations = 0;
    QLineEdit* m_edit;
};

// A real frame runs over a real document here, with a factory that supplies test views. A command
// therefore takes its normal path through the frame, and the tests read the effect from the view's
// counters, the document or the stored row.
class FrameTest : public EditorTest {
protected:
    FrameTest()
        : doc(), frame(&doc, [this](int kind) {
              // The request is counted even when the answer is null, so made holds how often the
              // frame asked for a kind, not how many views exist.
              ++made[kind];
              // The comparison depends on the order of the view kinds: both setup pages have to
              // lie at or below VIEW_INSPECTION_SETUP2 and the inspection list above it. A null
              // answer plays the part of a view that cannot be made.
              return kind == VIEW_CATEGORY_LIST || kind <= VIEW_INSPECTION_SETUP2 ? new TypedFieldView(kind) : nullptr;
          })
    {
        doc.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP));  // as start-up does
    }
    // The cast holds because the factory makes no other class of view. For a kind that has not
    // been shown yet GetView gives null, and the cast passes that on.
    TypedFieldView* View(int kind) { return static_cast<TypedFieldView*>(frame.GetView(kind)); }
    std::string Stored(const std::string& column)
    {
        return QueryText(INSPECTION_DATABASE, "SELECT " + column + " FROM Inspection WHERE InspectionID = " +
                                                  std::to_string(doc.CurrentInspectionID()));
    }

    // The speller the frame makes loads this dictionary.
    void InstallStarterDictionary()
    {
        // The folder has to exist first, since copy_file does not create missing folders and
        // throws when it cannot write the target.
        device.MakeFolder("Program Files/Velmora");
        std::filesystem::copy_file(BuildStarterFolder() / "Program Files" / "Velmora" / "spell.dct",
                                   device.HostPath("Program Files/Velmora/spell.dct"));
    }

    // Members are initialised in the order of declaration and destroyed in reverse. The counters
    // and the document therefore have to stand before the frame, which is given the address of doc
    // and a factory that writes to made.
    int made[LAST_VIEW_KIND + 1] = {};
    CMoravelDoc doc;
    CMainFrame frame;
};

TEST_F(FrameTest, TheMenuIsResource128)
{
    const char* expected[] = {
        "&File|&New=32775|Print...=32799|&Delete Inspection=32776|Delete All Inspections=32808|Export RTF...=32778|"
        "Options...=32779|-|E&xit=32789",
        "&View|Inspection List=32783|Inspection Setup=32784|Inspection Setup 2=32795|Category List=32785|"
        "Review Comments=32786|HTML Report=32901",
        "&Edit|Undo=57643|-|Cut=57635|Copy=57634|Paste=57637",
        "Export|Import Inspection...=32806|Export Inspection...=32807|Connect To Server...=32796",
        "&Help|About Tarnwick...=57664",
    };
    const QList<QAction*> popups = frame.menuBar()->actions();
    // The loop below uses p as an index into expected, which has five entries, so another count
    // has to end the test here.
    ASSERT_EQ(popups.size(), 5);
    for (int p = 0; p < popups.size(); ++p) {
        QString line = popups[p]->text();
        // Each popup is turned into one line: its title, then "|text=id" for an item and "|-" for
        // a separator. One comparison thus covers the texts, the command numbers and their order.
        for (QAction* item : popups[p]->menu()->actions())
            line += item->isSeparator() ? QStringLiteral("|-")
                                        : QStringLiteral("|%1=%2").arg(item->text()).arg(item->data().toInt());
        EXPECT_EQ(line.toStdString(), expected[p]);
    }
    EXPECT_EQ(frame.GetViewMenu(), popups[1]->menu());
}

TEST_F(FrameTest, CommandBarAndAccelerators)
{
    const QList<QAction*> buttons = frame.GetCommandBar()->actions();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->data().toInt(), cmd::Comment);
    EXPECT_EQ(buttons[0]->toolTip(), QStringLiteral("Comment"));
    EXPECT_EQ(buttons[1]->data().toInt(), cmd::SpellCheck);
    EXPECT_EQ(buttons[1]->toolTip(), QStringLiteral("Spell Check"));
    EXPECT_FALSE(buttons[0]->icon().isNull());
    const std::pair<int, const char*> keys[] = {{cmd::FrameworkNew, "Ctrl+N"},  {cmd::FrameworkOpen, "Ctrl+O"},
                                                {cmd::FrameworkSave, "Ctrl+S"}, {cmd::AppExit, "Ctrl+Q"},
                                                {cmd::EditUndo, "Ctrl+Z"},      {cmd::EditPaste, "Ctrl+V"}};
    for (const auto& [id, sequence] : keys) {
        // A command without an action ends the test here, because the next line dereferences the
        // pointer.
        ASSERT_NE(frame.GetCommandAction(id), nullptr) << id;
        EXPECT_EQ(frame.GetCommandAction(id)->shortcut(), QKeySequence(QString::fromLatin1(sequence))) << id;
    }
}

TEST_F(FrameTest, CommandsOfLaterSubsystemsAreGreyed)
{
    // The category views wait for a document type (the inspection has none).
    for (int id : {cmd::ViewCategoryList, cmd::ViewReviewComments})
        EXPECT_FALSE(frame.GetCommandAction(id)->isEnabled()) << id;
    // These commands have to work even for an inspection without a document type, which is the
    // state the fixture starts in.
    for (int id :
         {cmd::FileNew, cmd::DeleteInspection, cmd::DeleteAllInspections, cmd::ExportRTF, cmd::Exit, cmd::Print,
          cmd::AppAbout, cmd::SpellCheck, cmd::Comment, cmd::ViewInspectionSetup, cmd::ViewInspectionSetup2,
          cmd::ViewInspectionList, cmd::ConnectToServer, cmd::Options, cmd::ImportInspection, cmd::ExportInspection})
        EXPECT_TRUE(frame.GetCommandAction(id)->isEnabled()) << id;
}

TEST_F(FrameTest, ExportRtfGoesToTheDocumentsExportDialog)
{
    // The reply is queued before the command, because the dialog runs inside trigger() and the
    // test gets control back only after it has closed.
    ui.QueueDialog([](QDialog& dialog) { return PressCancel(dialog); });
    frame.GetCommandAction(cmd::ExportRTF)->trigger();
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{CString(L"Export RTF")});
    // Cancelling the dialog has to end the export before a file name is asked for.
    EXPECT_TRUE(ui.FileRequests().empty());
}

TEST_F(FrameTest, ConnectToServerOpensTheSyncDialog)
{
    ui.QueueDialog([](QDialog& dialog) { return PressCancel(dialog); });
    frame.GetCommandAction(cmd::ConnectToServer)->trigger();
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{CString(L"Connect To Server")});
}

// A sync server on 127.0.0.1, the settings that lead to it, and sessions
// with its short time-outs.
class FrameSyncTest : public FrameTest {
protected:
    FrameSyncTest()
    {
        // The frame makes its sync session itself, where a test cannot reach it, so the short
        // time-outs are set as the defaults that new sessions start with.
        CSyncSession::SetDefaultTimeouts(
            {kFakeServerConnectMs, kFakeServerReplyMs, kFakeServerRetransmitMs, kFakeServerQuietMs});
    }
    // The defaults are shared by the whole process, so they are put back for the tests that run
    // after this one.
    ~FrameSyncTest() override { CSyncSession::SetDefaultTimeouts(m_defaultTimeouts); }
    void Serve(SyncScript script)
    {
        // The server is started before the settings are filled in, because its port is known only
        // once it exists.
        server = std::make_unique<FakeSyncServer>(std::move(script));
        SyncSettings settings;
        settings.userName = L"inspector";
        settings.address = L"127.0.0.1";
        settings.port = server->Port();
        // A failed ASSERT inside a helper returns from the helper only: the calling test is marked
        // as failed but goes on running.
        ASSERT_TRUE(StoreSyncSettings(settings));
    }
    std::unique_ptr<FakeSyncServer> server;

private:
    // This initialiser runs before the constructor's body replaces the defaults, so it holds the
    // values that the destructor has to restore.
    const CSyncSession::Timeouts m_defaultTimeouts = CSyncSession::DefaultTimeouts();
};

TEST_F(FrameSyncTest, ASyncSendsWhatTheShownViewHolds)
{
    // The text is only typed, not saved. It can reach the server only if the command first makes
    // the shown view write its field.
    View(VIEW_INSPECTION_SETUP)->m_edit->setText(QStringLiteral("Typed 12 Main"));
    Serve({});
    ui.QueueDialog([id = doc.CurrentInspectionID()](QDialog& dialog) {
        SetCheck(dialog, 1087, true);  // Send Completed Inspections
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("1046"));
        // The row is found by the inspection identifier in its user data and not by its position.
        // The star in column 0 marks it as one to send.
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            if (list->topLevelItem(row)->data(0, Qt::UserRole).toInt() == id)
                list->topLevelItem(row)->setText(0, QStringLiteral("*"));
        return PressOk(dialog);
    });
    frame.OnCommand(cmd::ConnectToServer);
    const auto& transcript = server->Transcript();
    // The address is looked for as a complete entry, together with the \x04 that ends it in the
    // transcript.
    EXPECT_NE(std::find(transcript.begin(), transcript.end(), "Typed 12 Main\x04"), transcript.end());
}

TEST_F(FrameSyncTest, WhatASyncReceivesForTheShownInspectionIsNotWrittenOver)
{
    // The shown inspection gets the number that the server's inspection carries, so the sync
    // updates this row and does not add another. It is stored at once because the match is made
    // with inspections in the database.
    doc.m_pInspection->InspectionNum = L"SYNC-1";
    doc.UpdateInspection();
    SyncScript script;
    script.recvReply = "CONT 1\r";
    script.inspections = {InspectionAnswers("SYNC-1", "Received Client", 3, "5/6/2024")};
    Serve(script);
    const int id = doc.CurrentInspectionID();
    ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
    frame.OnCommand(cmd::ConnectToServer);
    server->Transcript();
    EXPECT_EQ(doc.CurrentInspectionID(), id);
    // The record in memory has to be loaded again after the sync. The view switch below writes it
    // back, and a stale copy would replace the received client name and the type 3.
    EXPECT_EQ(doc.m_pInspection->ClientName, CString(L"Received Client"));
    frame.OnCommand(cmd::ViewInspectionSetup2);  // the views write the record again
    EXPECT_EQ(Stored("ClientName"), "Received Client");
    EXPECT_EQ(Stored("DocTypeID"), "3");
}

TEST_F(FrameTest, SpellCheckOverAnInspectionWithoutStepCommentsIsCompleteAtOnce)
{
    InstallStarterDictionary();
    frame.GetCommandAction(cmd::SpellCheck)->trigger();
    const std::vector<RecordedMessage> messages = ui.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, CString(L"Spell checking is complete."));
    EXPECT_EQ(messages[0].caption, CString(L"Spell Check Complete"));
    // The frame has to own the message, so that the box belongs to the main window even though no
    // dialog of the check was opened.
    EXPECT_EQ(messages[0].owner, &frame);
    EXPECT_TRUE(ui.DialogTitles().empty());
}

TEST_F(FrameTest, SpellCheckWalksTheCurrentInspectionsStepComments)
{
    InstallStarterDictionary();
    const std::string id = std::to_string(doc.CurrentInspectionID());
    // The comment "Xqzv" is not a word of the starter dictionary, so the check has to stop at it
    // and open its dialog.
    RunSql(INSPECTION_DATABASE, "INSERT INTO Category (CategoryID, CategoryNumber, InspectionID) VALUES (900, '1', " +
                                    id +
                                    "); INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, Comments)"
                                    " VALUES (901, '1', 'Roof', 900, 'Xqzv')");
    ui.QueueDialog(PressCancel);  // the Spelling Error dialog closed: the check stops
    frame.OnCommand(cmd::SpellCheck);
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"Spelling Error"});
    // A check that the user broke off must not go on to report that it is complete.
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FrameTest, TheSwitchKeepsEachViewAndTellsOldAndNew)
{
    ASSERT_NE(View(VIEW_INSPECTION_SETUP), nullptr);
    // This one activation comes from start-up in the fixture, before a command has been sent.
    EXPECT_EQ(View(VIEW_INSPECTION_SETUP)->m_nActivations, 1);
    EXPECT_EQ(frame.GetView(VIEW_INSPECTION_SETUP2), nullptr);  // made on first use

    frame.OnCommand(cmd::ViewInspectionSetup2);
    TypedFieldView* second = View(VIEW_INSPECTION_SETUP2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(frame.m_nViewKind, VIEW_INSPECTION_SETUP2);
    EXPECT_EQ(frame.GetActiveView(), second);
    EXPECT_EQ(View(VIEW_INSPECTION_SETUP)->m_nDeactivations, 1);

    frame.OnCommand(cmd::ViewInspectionSetup);
    frame.OnCommand(cmd::ViewInspectionSetup2);
    // The same pointer after going away and back shows that the view was kept; a view made anew
    // would also have lost its counters and its typed text.
    EXPECT_EQ(View(VIEW_INSPECTION_SETUP2), second);
    EXPECT_EQ(made[VIEW_INSPECTION_SETUP], 1);
    EXPECT_EQ(made[VIEW_INSPECTION_SETUP2], 1);
    // The second page was activated when first shown and again on the return, and it was left once
    // in between.
    EXPECT_EQ(second->m_nActivations, 2);

    frame.OnCommand(cmd::ViewInspectionSetup2);  // the view already shown: nothing changes
    EXPECT_EQ(second->m_nActivations, 2);
    EXPECT_EQ(second->m_nDeactivations, 1);
}

TEST_F(FrameTest, TheViewMenuFollowsTheShownView)
{
    QAction* setup = frame.GetCommandAction(cmd::ViewInspectionSetup);
    QAction* setup2 = frame.GetCommandAction(cmd::ViewInspectionSetup2);
    EXPECT_TRUE(setup->isChecked());
    EXPECT_FALSE(setup2->isChecked());
    // The marks exclude each other: showing one page has to clear the mark of the other as well as
    // set its own.
    frame.OnCommand(cmd::ViewInspectionSetup2);
    EXPECT_FALSE(setup->isChecked());
    EXPECT_TRUE(setup2->isChecked());
}

TEST_F(FrameTest, AViewThisBuildCannotMakeLeavesTheShownOne)
{
    frame.OnViewInspectionList();  // the test's factory makes no view of this kind
    // The frame has to find out that no view can be made before it changes its kind; otherwise the
    // kind and the visible view would no longer match.
    EXPECT_EQ(frame.m_nViewKind, VIEW_INSPECTION_SETUP);
    EXPECT_EQ(ui.Messages().back().text, CString(L"This view is not available."));
}

TEST_F(FrameTest, ExitWritesTheShownViewsTypedFieldAndWaitsForTheWorker)
{
    // At exit two things are still open: a change that the worker may not have finished, and a
    // text that exists only in the edit field.
    doc.StartDocTypeChange(L"Residential 4 Column");
    View(VIEW_INSPECTION_SETUP)->m_edit->setText(QStringLiteral("12 Elm St"));
    // The write comes from the shown view being told that it is left, which takes the field, waits
    // for the worker and then updates the row. That order is what lets the typed address and the
    // new type end up in the same row.
    frame.PrepareExit();
    EXPECT_FALSE(doc.IsDocTypeChangePending());
    EXPECT_EQ(Stored("DwellingAddress"), "12 Elm St");
    EXPECT_EQ(Stored("DocType"), "Residential 4 Column");
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Category"), 15);
}

TEST_F(FrameTest, TheCategoryListKeepsWhatTheWorkerSetInMemory)
{
    doc.StartDocTypeChange(L"Residential 4 Column");
    doc.m_pInspection->ClientName = L"Smith";  // saved by a page, not yet written
    // Leaving the setup page waits for the worker and then writes the record. The result has to
    // join both sources: the type from the worker and the client name that was so far only in
    // memory.
    frame.OnViewCategoryList();
    EXPECT_EQ(frame.m_nViewKind, VIEW_CATEGORY_LIST);
    EXPECT_EQ(Stored("DocType"), "Residential 4 Column");
    EXPECT_EQ(Stored("ClientName"), "Smith");
    EXPECT_EQ(doc.m_pCategory->GetRecordCount(), 15);
}

TEST_F(FrameTest, NewShowsTheFirstSetupPage)
{
    // The test starts from the second page, so that the return to the first one can be seen.
    frame.OnCommand(cmd::ViewInspectionSetup2);
    const int before = doc.CurrentInspectionID();
    frame.OnCommand(cmd::FileNew);
    EXPECT_EQ(frame.m_nViewKind, VIEW_INSPECTION_SETUP);
    EXPECT_NE(doc.CurrentInspectionID(), before);
    frame.OnCommand(cmd::FrameworkNew);  // Ctrl+N after start-up: another new inspection
    // The three inspections are the one added at start-up, the one from New and the one from
    // Ctrl+N.
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Inspection"), 3);
}

TEST_F(FrameTest, DeleteInspectionFromASetupPageOnlySaysHow)
{
    // No answer is queued: a setup page has no selected row to offer, so the command has to stop
    // at the hint without asking for confirmation.
    frame.OnCommand(cmd::DeleteInspection);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, CString(L"Select the inspection to delete in the Inspection List."));
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Inspection"), 1);
}

TEST_F(FrameTest, TheFrameIsKnownToTheViews)
{
    EXPECT_EQ(GetMainFrame(), &frame);
    // The frame has to connect each view it shows to itself and to the document. Without the
    // document, the view would skip its write when it is left.
    EXPECT_EQ(View(VIEW_INSPECTION_SETUP)->GetParentFrame(), &frame);
    EXPECT_EQ(View(VIEW_INSPECTION_SETUP)->GetDocument(), &doc);
    EXPECT_GE(frame.width(), 25 + 335 + 280);  // wide enough for both columns of the category form
}

}  // namespace
