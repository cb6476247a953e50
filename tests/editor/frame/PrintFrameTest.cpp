// File > Print from the main frame: the general and the rated report, the
// summary and the major systems report of the current inspection on the
// printer chosen, and reports this build cannot print.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>

#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/frame/MoravelViewBase.h"
#include "editor/frame/PrintedReports.h"
#include "platform/printkit/PrintKit.h"
#include "platform/printkit/PrinterChoice.h"
#include "platform/printkit/RecordingDevice.h"
#include "printing/ReportPropertyPage.h"
#include "resources/CommandIds.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/FileRoom.h"
#include "tests/support/PrivateCupsScheduler.h"

namespace {

// Drives File > Print through the frame's own action and compares what reaches the printer. The
// fixture stores one Roof category with a step rated Poor and puts a recording device in the
// printer's place; a test then changes the inspection's type in the database, selects the
// inspection again and triggers the action, with the answers to the windows queued beforehand. The
// type decides which report or form comes out, and the recorded jobs, sheets and texts show which
// one it was. The PDF test and the queue tests take the recorder away again to have a real file or
// print job made.
class PrintFrameTest : public EditorTest {
protected:
    // The frame gets a view factory of the test's own: a plain base view for each kind up to
    // VIEW_INSPECTION_SETUP2 and null for the later ones. Printing starts from the frame and the
    // document, so no real page is needed.
    PrintFrameTest()
        : doc(), frame(&doc, [](int kind) { return kind <= VIEW_INSPECTION_SETUP2 ? new CMoravelViewBase : nullptr; })
    {
        doc.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP));
        // The override is not tied to this object's life, so the destructor has to take it back.
        SetPrintDeviceOverride(recorder);
        // The category takes its InspectionID from the Inspection table itself, so the test need
        // not know it. The rating 'Poor' and the comment 'Worn shingles.' are the texts the tests
        // look for on paper.
        RunSql(INSPECTION_DATABASE,
               "UPDATE Inspection SET DocType = 'Residential 2 Column', DocTypeID = 3, DwellingAddress = '12 Elm';"
               "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, NotPresentFlag) "
               "SELECT 900, 'Roof', '1', InspectionID, 0 FROM Inspection;"
               "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, ResultType) "
               "VALUES (901, '01', 'Covering', 900, 'Poor', 'Worn shingles.', 'Condition')");
        // Comes after the SQL, which changes the rows without the document knowing.
        doc.SelectInspection(0);
    }
    ~PrintFrameTest() override
    {
        // Clears the override first and then deletes the current printer DC, so that the next test
        // starts with neither.
        SetPrintDeviceOverride(nullptr);
        PDC_DeleteDC(PDC_GetPrinterDC());
    }

    // Shared with the override and kept here too, so that a test can read the calls after
    // printing.
    std::shared_ptr<RecordingDevice> recorder = std::make_shared<RecordingDevice>();
    CMoravelDoc doc;
    CMainFrame frame;
};

TEST_F(PrintFrameTest, PrintMakesTheGeneralReportOfTheCurrentInspection)
{
    // A user can reach Print only while its action is enabled, so that is checked before the
    // trigger.
    ASSERT_TRUE(frame.GetCommandAction(cmd::Print)->isEnabled());
    // Both answers must be queued before the trigger, which opens the properties and then the
    // printer choice within the one call. Returning true accepts the printer as it stands.
    ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
    ui.QueuePrint([](QPrinter&) { return true; });
    frame.GetCommandAction(cmd::Print)->trigger();
    // Only the properties dialog is listed; the printer choice has a queue of its own and adds no
    // title.
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{CString(L"Print Properties")});
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
    EXPECT_EQ(recorder->SheetCount(), 2);
    bool found = false;
    // The report joins rating and comment into one text: 'Poor' and 'Worn shingles.' become "Poor.
    // Worn shingles.". The comparison is exact and looks at the second sheet only.
    for (const KitCall& call : recorder->DrawnTexts(2))
        found = found || call.text == L"Poor. Worn shingles.";
    EXPECT_TRUE(found);
}

// Print to File on a disk with room for a part of the report: the window
// says that the file was not written, naming it, and the earlier file stays.
TEST_F(PrintFrameTest, APdfThatCannotBeWrittenWholeIsSaid)
{
    // With the recorder in place nothing would be written to disk, so this test prints for real.
    SetPrintDeviceOverride(nullptr);
    // The old content is what shows later that a failed print does not touch the file already
    // there.
    device.WriteFile("My Documents/report.pdf", "earlier report");
    const std::filesystem::path pdf = device.HostPath("My Documents/report.pdf");
    ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
    ui.QueuePrintToPdf(pdf);
    {
        // The limit ends with this block, so the checks and the cleanup after it have the whole
        // disk again.
        const FileRoom disk(2000);
        frame.GetCommandAction(cmd::Print)->trigger();
    }
    EXPECT_EQ(device.ReadFile("My Documents/report.pdf"), "earlier report");
    // Stops the test here if there is no message, since the next line reads the first one.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.Find(CString::FromUtf8(pdf.string())), -1) << ui.Messages()[0].text.ToUtf8();
}

TEST_F(PrintFrameTest, TheSummaryAndTheMajorSystemsReportPrintFromTheWindow)
{
    const struct {
        int kindButton;
        const wchar_t* title;
        const wchar_t* row;  // the major systems row keeps a blank for the materials
    } kinds[] = {{CReportPropertyPage::IDC_PRINT_SUMMARY, L"SUMMARY REPORT", L"Poor. Worn shingles."},
                 {CReportPropertyPage::IDC_PRINT_MAJOR_SYSTEMS, L"MAJOR SYSTEMS REPORT", L"Poor.  Worn shingles."}};
    for (const auto& kind : kinds) {
        // The number of documents runs on over both passes and is not reset by ClearCalls, hence
        // the comparison with printed + 1. The drawn calls are dropped, so that the second pass
        // cannot find the texts of the first.
        const int printed = recorder->DocumentsPrinted();
        recorder->ClearCalls();
        // Capturing kind by reference is sound because the dialog runs inside the trigger, within
        // the same pass of the loop.
        ui.QueueDialog([&kind](QDialog& dialog) {
            SetCheck(dialog, kind.kindButton, true);
            return PressOk(dialog);
        });
        ui.QueuePrint([](QPrinter&) { return true; });
        frame.GetCommandAction(cmd::Print)->trigger();
        EXPECT_EQ(recorder->DocumentsPrinted(), printed + 1) << kind.title;
        std::vector<std::wstring> texts;
        // All three texts have to be on the first sheet, each as a whole text; their order is not
        // checked.
        for (const KitCall& call : recorder->DrawnTexts(1))
            texts.push_back(call.text);
        for (const std::wstring& expected :
             {std::wstring(kind.title), std::wstring(L"01. Covering"), std::wstring(kind.row)})
            EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PrintFrameTest, AMaplewoodOrSaintPaulInspectionPrintsTheFourPagesOfItsForm)
{
    const struct {
        const char* docType;
        int docTypeID;
        const wchar_t* document;
    } forms[] = {{"Maplewood", 50, L"Print Maplewood Truth Report"},
                 {"St Paul - Truth in Sale", 60, L"Print Saint Paul Truth Report"}};
    for (const auto& form : forms) {
        recorder->ClearCalls();
        // Messages pile up over the passes, so each one expects a single message more than before
        // and reads the last.
        const size_t shown = ui.Messages().size();
        RunSql(INSPECTION_DATABASE, std::string("UPDATE Inspection SET DocType = '") + form.docType +
                                        "', DocTypeID = " + std::to_string(form.docTypeID));
        doc.SelectInspection(0);
        ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
        ui.QueuePrint([](QPrinter&) { return true; });
        frame.GetCommandAction(cmd::Print)->trigger();
        EXPECT_EQ(recorder->SheetCount(), 4) << form.docType;
        // One StartDoc means that the four pages went out as one job, and its text is the name of
        // that job.
        const auto starts = recorder->CallsOf(KitCallKind::StartDoc);
        ASSERT_EQ(starts.size(), 1u) << form.docType;
        EXPECT_EQ(starts[0].text, form.document);
        ASSERT_EQ(ui.Messages().size(), shown + 1) << form.docType;
        EXPECT_EQ(ui.Messages().back().text, L"Finished Printing");
    }
}

TEST_F(PrintFrameTest, TheTermiteFormsPrintFromTheWindow)
{
    // With n from 1 to 4 this adds categories 901 to 904, titled 'Section 1' to 'Section 4' and
    // numbered '2' to '5', after the Roof's 900 and '1'.
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, NotPresentFlag) "
           "SELECT 900 + n, 'Section ' || n, CAST(1 + n AS TEXT), InspectionID, 0 FROM Inspection, "
           "(SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4)");
    const struct {
        const char* docType;
        int sheets;
        const wchar_t* title;
    } forms[] = {{"FL Termite", 1, L"WOOD DESTROYING ORGANISMS INSPECTION REPORT"},
                 {"Termite", 2, L"Wood Destroying Insect Infestation Report"}};
    for (const auto& form : forms) {
        // DocTypeID keeps the 3 set by the fixture, so the termite forms are found by the name of
        // the type alone.
        RunSql(INSPECTION_DATABASE, std::string("UPDATE Inspection SET DocType = '") + form.docType + "'");
        doc.SelectInspection(0);
        recorder->ClearCalls();
        ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
        ui.QueuePrint([](QPrinter&) { return true; });
        frame.GetCommandAction(cmd::Print)->trigger();
        EXPECT_EQ(recorder->SheetCount(), form.sheets) << form.docType;  // of the last job
        bool found = false;
        // Called without a sheet number, DrawnTexts gives the texts of the whole job, so the title
        // may be on either sheet of the longer form.
        for (const KitCall& call : recorder->DrawnTexts())
            found = found || call.text == form.title;
        EXPECT_TRUE(found) << form.docType;
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PrintFrameTest, ABuyersInspectionInFullNarrativePrintsTheFranchiseReport)
{
    // The starter "BW Buyers Inspection" type is written as a full narrative.
    RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET DocType = 'BW Buyers Inspection', DocTypeID = 11");
    doc.SelectInspection(0);
    ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
    ui.QueuePrint([](QPrinter&) { return true; });
    frame.GetCommandAction(cmd::Print)->trigger();
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
    EXPECT_EQ(recorder->SheetCount(), 2);
    // Gathered once, because three texts must be on this sheet and one must not.
    std::vector<std::wstring> texts;
    for (const KitCall& call : recorder->DrawnTexts(2))
        texts.push_back(call.text);
    for (const wchar_t* expected : {L"Brackwell", L"Roof", L"Worn shingles."})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    // Ratings are not printed in this layout.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), L"Poor. Worn shingles."), texts.end());
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PrintFrameTest, ATexasInspectionPrintsTheTexasPropertyInspectionReport)
{
    RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET DocType = 'Texas Residential'");
    doc.SelectInspection(0);
    ui.QueueDialog([](QDialog& dialog) {
        // Both boxes are set, whatever their state on opening, so that exactly one report is asked
        // for. The next test sets them the other way round.
        SetCheck(dialog, CReportPropertyPage::IDC_PRINT_INSPECTION, true);
        SetCheck(dialog, CReportPropertyPage::IDC_PRINT_MAJOR_SYSTEMS, false);
        return PressOk(dialog);
    });
    ui.QueuePrint([](QPrinter&) { return true; });
    frame.GetCommandAction(cmd::Print)->trigger();
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
    const auto starts = recorder->CallsOf(KitCallKind::StartDoc);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].text, L"Print Inspection");
    // The cover, then the Roof category's page with its step.
    EXPECT_EQ(recorder->SheetCount(), 2);
    bool found = false;
    for (const KitCall& call : recorder->DrawnTexts(2))
        found = found || call.text == L"Worn shingles.";
    EXPECT_TRUE(found);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PrintFrameTest, ATexasInspectionPrintsTheTexasMajorSystemsReport)
{
    RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET DocType = 'Texas Residential'");
    doc.SelectInspection(0);
    ui.QueueDialog([](QDialog& dialog) {
        SetCheck(dialog, CReportPropertyPage::IDC_PRINT_INSPECTION, false);
        SetCheck(dialog, CReportPropertyPage::IDC_PRINT_MAJOR_SYSTEMS, true);
        return PressOk(dialog);
    });
    ui.QueuePrint([](QPrinter&) { return true; });
    frame.GetCommandAction(cmd::Print)->trigger();
    // One document and not two: the inspection report, unchecked above, was left out.
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PrintFrameTest, EveryReportIsMade)
{
    PrintOptions options;
    // Asks the factory directly, without frame or dialog. A kind added to PrintedReport is not
    // picked up by itself and has to be added to this list.
    for (PrintedReport report :
         {PrintedReport::Inspection, PrintedReport::RatedInspection, PrintedReport::Brackwell, PrintedReport::Summary,
          PrintedReport::MajorSystems, PrintedReport::Maplewood, PrintedReport::SaintPaul, PrintedReport::Minneapolis,
          PrintedReport::FloridaWdo, PrintedReport::Wdi, PrintedReport::TexasInspection,
          PrintedReport::TexasMajorSystems, PrintedReport::CityEval})
        EXPECT_NE(MakePrintedReport({report, L""}, options), nullptr);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PrintFrameTest, ARatingTypeInspectionPrintsTheRatedReport)
{
    RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET DocType = 'RatingType', DocTypeID = 10");
    doc.SelectInspection(0);
    ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
    ui.QueuePrint([](QPrinter&) { return true; });
    frame.GetCommandAction(cmd::Print)->trigger();
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(recorder->DocumentsPrinted(), 1);
    // The cover, the introduction and the limitations, then the category's page.
    EXPECT_EQ(recorder->SheetCount(), 4);
    const auto texts = recorder->DrawnTexts();
    // Text and sheet must both match, so the right words on the wrong sheet, or inside a longer
    // text, do not count.
    const auto has = [&](const std::wstring& text, int sheet) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const KitCall& call) { return call.text == text && call.sheet == sheet; });
    };
    EXPECT_TRUE(has(L"Prepared For:", 1));
    EXPECT_TRUE(has(L"Worn shingles.", 4));
    EXPECT_TRUE(has(L"Roof: 2.1", 4));
}

// Printing to the queues of a CUPS scheduler of the test's own, as a user
// picks a printer in the print dialog: one queue takes jobs, one does not.
class PrinterQueueTest : public PrintFrameTest {
protected:
    // Only builds the scheduler, once for the suite, with okq taking jobs and rejq refusing them.
    // Starting it is left to SetUp, where a failure can stop the test.
    static void SetUpTestSuite()
    {
        scheduler = std::make_unique<PrivateCupsScheduler>(std::vector<CupsQueue>{{"okq", true}, {"rejq", false}});
    }
    static void TearDownTestSuite() { scheduler.reset(); }

    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so no test prints without
        // a scheduler.
        ASSERT_TRUE(scheduler->Start()) << scheduler->Error();
        // The base constructor has just installed the recorder; without it the jobs go to the real
        // queues.
        SetPrintDeviceOverride(nullptr);
    }

    // File > Print to the queue; what the window said.
    std::vector<std::wstring> PrintTo(const std::string& queue, std::function<void()> afterDialog = {})
    {
        // Remembers how many messages there were, so that only those of this print are returned.
        // An empty result means that the window said nothing.
        const size_t shown = ui.Messages().size();
        ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
        ui.QueuePrintToQueue(queue, std::move(afterDialog));
        frame.GetCommandAction(cmd::Print)->trigger();
        std::vector<std::wstring> said;
        for (size_t i = shown; i < ui.Messages().size(); ++i)
            said.push_back(ui.Messages()[i].text.str());
        return said;
    }

    // Static because the suite's set-up and tear-down are static and run without a test object.
    static std::unique_ptr<PrivateCupsScheduler> scheduler;
};

std::unique_ptr<PrivateCupsScheduler> PrinterQueueTest::scheduler;

// A report and the forms say a job the print system did not take, naming
// the printer and its reason, and only then; a form says "Finished Printing"
// only of a job that was taken.
TEST_F(PrinterQueueTest, AJobThePrintSystemDidNotTakeIsSaidByReportsAndForms)
{
    // The same four extra categories as in the termite test, here with the IDs 911 to 914, as
    // Termite is among the kinds below.
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, NotPresentFlag) "
           "SELECT 910 + n, 'Section ' || n, CAST(1 + n AS TEXT), InspectionID, 0 FROM Inspection, "
           "(SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4)");
    const std::wstring report = L"The printer did not take the report; nothing was printed. ";
    const std::wstring form = L"The printer did not take the form; nothing was printed. ";
    // The three kinds differ in what a taken job says: the report and Termite say nothing,
    // Maplewood says that it finished. A job not taken starts with the wording for a report or for
    // a form.
    const struct {
        const char* docType;
        int docTypeID;
        std::vector<std::wstring> whenTaken;
        std::wstring notTaken;
    } kinds[] = {{"Residential 2 Column", 3, {}, report},
                 {"Maplewood", 50, {L"Finished Printing"}, form},
                 {"Termite", 0, {}, form}};
    // The reason that follows the report's or the form's own sentence. The whole message is
    // compared, so the two parts must join with the single blank that ends the first.
    const std::wstring refused = L"The printer \"rejq\" did not take the document: Destination \"rejq\" is not "
                                 L"accepting jobs.";
    for (const auto& kind : kinds) {
        RunSql(INSPECTION_DATABASE, std::string("UPDATE Inspection SET DocType = '") + kind.docType +
                                        "', DocTypeID = " + std::to_string(kind.docTypeID));
        doc.SelectInspection(0);
        EXPECT_EQ(PrintTo("okq"), kind.whenTaken) << kind.docType;
        EXPECT_EQ(PrintTo("rejq"), std::vector<std::wstring>{kind.notTaken + refused}) << kind.docType;

        // Stops the scheduler while the print is under way, so that the queue that took the last
        // job cannot take this one. The lambda needs no capture, as scheduler is static.
        const std::vector<std::wstring> gone = PrintTo("okq", [] { scheduler->Stop(); });
        ASSERT_EQ(gone.size(), 1u) << kind.docType;
        // rfind with position 0 can match only at the start, so this tests a prefix: the sentence
        // and the printer's name are fixed, the wording of the reason is left open.
        EXPECT_EQ(gone[0].rfind(kind.notTaken + L"The printer \"okq\" ", 0), 0u) << CString(gone[0]).ToUtf8();
        // The next kind prints to okq again and needs the scheduler running.
        ASSERT_TRUE(scheduler->Start()) << scheduler->Error();
    }
}

}  // namespace

TEST_F(PrintFrameTest, PrintMakesTheDisclosureReportOfAMinneapolisOrHopkinsInspection)
{
    const struct {
        const char* docType;
        int sheets;
        const wchar_t* document;
    } cities[] = {{"Minneapolis - Truth in Sale", 6, L"Print Mpls Truth Report"},
                  {"Hopkins Truth in Sale", 4, L"Print Hopkins Report"}};
    for (const auto& city : cities) {
        // Without this the second city would find the first one's StartDoc as well, and the count
        // of 1 would fail.
        recorder->ClearCalls();
        // As with the termite forms, only the name changes and DocTypeID stays at 3.
        RunSql(INSPECTION_DATABASE, std::string("UPDATE Inspection SET DocType = '") + city.docType + "'");
        doc.SelectInspection(0);
        ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
        ui.QueuePrint([](QPrinter&) { return true; });
        frame.GetCommandAction(cmd::Print)->trigger();
        const auto starts = recorder->CallsOf(KitCallKind::StartDoc);
        ASSERT_EQ(starts.size(), 1u) << city.docType;
        EXPECT_EQ(starts[0].text, city.document);
        // Counts the pages begun in this pass, 6 for Minneapolis and 4 for Hopkins.
        EXPECT_EQ(recorder->CallsOf(KitCallKind::StartPage).size(), size_t(city.sheets));
    }
    // These two forms end without a message, unlike Maplewood and Saint Paul, which say "Finished
    // Printing".
    EXPECT_TRUE(ui.Messages().empty());
}
