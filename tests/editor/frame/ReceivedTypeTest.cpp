// An inspection received from the sync server as the server holds it: a
// type this device lacks, the name of one type with the ID of another, no
// type at all. Every view opens it, it prints and exports like any other,
// and choosing a type on the first setup page builds its categories.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTextBrowser>
#include <fstream>
#include <iterator>
#include <memory>

#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/html/HTMLView.h"
#include "editor/lists/CategoryListCtrl.h"
#include "editor/lists/CategoryView.h"
#include "editor/setup/MoravelView.h"
#include "exchange/SyncSession.h"
#include "exchange/SyncSettings.h"
#include "platform/printkit/PrintKit.h"
#include "platform/printkit/PrinterChoice.h"
#include "platform/printkit/RecordingDevice.h"
#include "resources/CommandIds.h"
#include "tests/editor/ComboActions.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/FakeSyncServer.h"

namespace {

// The starter set's inspection types all list the same 15 categories.
constexpr long long kStarterCategories = 15;
// Inside the category list's title column.
constexpr int kTitleX = 60;

// The type as the server sends it. The name may be empty and the ID negative, and the two need not
// belong together.
struct ReceivedType {
    const char* name;
    std::int32_t id;
};

// The quotes keep an empty name visible: the last two cases print as "" -1 and "" 0.
void PrintTo(const ReceivedType& type, std::ostream* out)
{
    *out << '"' << type.name << "\" " << type.id;
}

class ReceivedTypeTest : public EditorTest, public ::testing::WithParamInterface<ReceivedType> {
protected:
    // The session's default timeouts are shared by all sessions and are replaced by those meant
    // for the fake server. Document and frame are not built yet, since they have to open after the
    // inspection has arrived.
    ReceivedTypeTest()
    {
        CSyncSession::SetDefaultTimeouts(
            {kFakeServerConnectMs, kFakeServerReplyMs, kFakeServerRetransmitMs, kFakeServerQuietMs});
        SetPrintDeviceOverride(recorder);
    }
    ~ReceivedTypeTest() override
    {
        // The frame holds a pointer to the document, so it goes first. The declaration order would
        // give the same result, but here both are gone before the print device and the timeouts
        // are put back.
        frame.reset();
        doc.reset();
        SetPrintDeviceOverride(nullptr);
        PDC_DeleteDC(PDC_GetPrinterDC());
        CSyncSession::SetDefaultTimeouts(m_defaultTimeouts);
    }

    // Receives the inspection of that type, then opens the program on it.
    void ReceiveAndOpen(const ReceivedType& type)
    {
        SyncScript script;
        script.recvReply = "CONT 1\r";
        script.inspections = {InspectionAnswers("R-1", "Cy Beaumont", type.id, "1/2/2024 10:30", type.name)};
        // The server comes before the settings because they need the port it listens on, and the
        // settings are stored before the session is made.
        FakeSyncServer server(script);
        SyncSettings settings;
        settings.userName = L"inspector";
        settings.address = L"127.0.0.1";
        settings.port = server.Port();
        ASSERT_TRUE(StoreSyncSettings(settings));
        CSyncSession session(2, {});
        session.Run();
        server.Transcript();
        ASSERT_TRUE(session.Succeeded());

        // Built only now, so that the program starts on a database that already holds the received
        // inspection.
        doc = std::make_unique<CMoravelDoc>();
        frame = std::make_unique<CMainFrame>(doc.get());
        doc->OnNewDocument(frame->GetView(VIEW_INSPECTION_SETUP));
        doc->SelectInspection(0);
        // Makes sure that row 0 is the inspection just received and not another one.
        ASSERT_EQ(doc->m_pInspection->InspectionNum, CString(L"R-1"));
    }

    // Reads the current inspection's column from the database and not from the document, always as
    // text; hence the IDs are compared as strings.
    std::string Stored(const std::string& column)
    {
        return QueryText(INSPECTION_DATABASE, "SELECT " + column + " FROM Inspection WHERE InspectionID = " +
                                                  std::to_string(doc->CurrentInspectionID()));
    }

    std::shared_ptr<RecordingDevice> recorder = std::make_shared<RecordingDevice>();
    std::unique_ptr<CMoravelDoc> doc;
    std::unique_ptr<CMainFrame> frame;

private:
    // Filled while the members are built, before the constructor's body changes the defaults, so
    // it holds the values to put back.
    const CSyncSession::Timeouts m_defaultTimeouts = CSyncSession::DefaultTimeouts();
};

TEST_P(ReceivedTypeTest, EveryViewOpensItAndItPrintsAndExports)
{
    ReceiveAndOpen(GetParam());
    // Each command is paired with the view it must lead to. The first setup page comes last, as
    // its type list is read right after the loop.
    const std::pair<int, int> views[] = {{cmd::ViewInspectionSetup2, VIEW_INSPECTION_SETUP2},
                                         {cmd::ViewCategoryList, VIEW_CATEGORY_LIST},
                                         {cmd::ViewReviewComments, VIEW_REVIEW_COMMENTS},
                                         {cmd::ViewInspectionList, VIEW_INSPECTION_LIST},
                                         {cmd::ViewHtmlReport, VIEW_HTML_REPORT},
                                         {cmd::ViewInspectionSetup, VIEW_INSPECTION_SETUP}};
    for (const auto& [command, kind] : views) {
        frame->OnCommand(command);
        EXPECT_EQ(frame->m_nViewKind, kind) << command;
    }
    EXPECT_TRUE(ui.Messages().empty());
    // The first page keeps the received type; its list selects none it lacks.
    const QString shown =
        FindControl<QComboBox>(*frame->GetView(VIEW_INSPECTION_SETUP), CMoravelView::IDC_DOC_TYPE)->currentText();
    // Of the names used here only RatingType is in the page's list; the others leave the choice
    // empty. Making one side a std::string compares the text and not the pointers.
    EXPECT_EQ(shown.toStdString(), GetParam().name == std::string("RatingType") ? "RatingType" : "");
    // Opening and leaving the views must not replace the name or the ID, even where they do not
    // match, as with RatingType and 1.
    EXPECT_EQ(Stored("DocType"), GetParam().name);
    EXPECT_EQ(Stored("DocTypeID"), std::to_string(GetParam().id));
    // The server sends the month first and a time of 10:30; the stored form starts with the year
    // and has the time set to zero.
    EXPECT_EQ(Stored("InspectionDate"), "2024-01-02 00:00:00");

    frame->OnCommand(cmd::ViewHtmlReport);
    auto* html = static_cast<CHTMLView*>(frame->GetView(VIEW_HTML_REPORT));
    FindControl<QPushButton>(*html, CHTMLView::IDC_SHOW_REPORT)->click();
    // The report's text is filled in by the click on the button, so the address is looked for only
    // afterwards.
    EXPECT_TRUE(html->Viewer().toPlainText().contains(QStringLiteral("1 Elm St")));

    ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
    ui.QueuePrint([](QPrinter&) { return true; });
    frame->OnCommand(cmd::Print);
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
    bool addressPrinted = false;
    // Sheets count from 1. The layout depends on the type, so the address may be on any sheet and
    // may be part of a longer text.
    for (int sheet = 1; sheet <= recorder->SheetCount(); ++sheet)
        for (const KitCall& call : recorder->DrawnTexts(sheet))
            addressPrinted = addressPrinted || call.text.find(L"1 Elm St") != std::wstring::npos;
    EXPECT_TRUE(addressPrinted);

    ui.QueueDialog([](QDialog& dialog) {
        SetCheck(dialog, 1119, true);  // Export Inspection Report
        return PressOk(dialog);
    });
    // The same file in two notations: the program gets a device path with backslashes, the fixture
    // a path below its device folder.
    ui.QueueFile(L"\\My Documents\\received.rtf");
    frame->OnCommand(cmd::ExportRTF);
    ASSERT_TRUE(device.Exists("My Documents/received.rtf"));
    std::ifstream file(device.HostPath("My Documents/received.rtf"), std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(rtf.find("Cy Beaumont"), std::string::npos);
}

TEST_P(ReceivedTypeTest, ChoosingATypeOnTheFirstPageBuildsItsCategories)
{
    ReceiveAndOpen(GetParam());
    frame->OnCommand(cmd::ViewInspectionSetup);
    QWidget& page = *frame->GetView(VIEW_INSPECTION_SETUP);
    // Only a type already named asks before its categories go.
    if (*GetParam().name)
        ui.QueueAnswer(IDOK);
    // Choosing the entry must replace both name and ID: Office Commercial with 70000 becomes
    // Residential 4 Column with 1.
    ASSERT_TRUE(ChooseEntry(page, CMoravelView::IDC_DOC_TYPE, QStringLiteral("Residential 4 Column")));
    frame->OnCommand(cmd::ViewCategoryList);
    EXPECT_EQ(frame->m_nViewKind, VIEW_CATEGORY_LIST);
    EXPECT_EQ(Stored("DocType"), "Residential 4 Column");
    EXPECT_EQ(Stored("DocTypeID"), "1");
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Category WHERE InspectionID = " +
                                                    std::to_string(doc->CurrentInspectionID())),
              kStarterCategories);
    // The count above comes from the database, this one from the document's own records; both must
    // show the new categories.
    EXPECT_EQ(doc->m_pCategory->GetRecordCount(), kStarterCategories);
    // A tap on a category opens its steps or its form.
    static_cast<CCategoryView*>(frame->GetView(VIEW_CATEGORY_LIST))->List().TapRow(0, kTitleX);
    // Which of the two opens depends on the category in the first row, so either is accepted.
    EXPECT_TRUE(frame->m_nViewKind == VIEW_STEP_LIST || frame->m_nViewKind == VIEW_CATEGORY_FORM) << frame->m_nViewKind;
    EXPECT_EQ(ui.Messages().size(), *GetParam().name ? 1u : 0u);  // the question alone
}

// The name alone would not tell the cases apart, as two have an empty one, and neither would the
// ID, as two have 1. The test name is therefore made from both.
INSTANTIATE_TEST_SUITE_P(Types, ReceivedTypeTest,
                         ::testing::Values(ReceivedType{"Office Commercial", 70000}, ReceivedType{"RatingType", 1},
                                           ReceivedType{"Full Narrative", 1}, ReceivedType{"", -1},
                                           ReceivedType{"", 0}),
                         [](const auto& info) { return CaseName(info.param.name, info.param.id); });

}  // namespace
