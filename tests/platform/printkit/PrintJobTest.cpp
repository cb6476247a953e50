/*
 * Drives print jobs through the PDC_ calls against a recording device and checks what reached it:
 * sheets, drawn texts, finished documents and discarded ones. The fixture supplies the context and
 * the device, and StartJob opens the job that the pages and text then go into. The tests cover
 * normal order, drawing outside a page, jobs that are abandoned or fail, and calls made with
 * nothing open. Results follow one convention: zero is failure, anything else success.
 */
#include <gtest/gtest.h>

#include "tests/platform/printkit/RecordingPrinter.h"
#include "tests/support/CaseName.h"

namespace {

using PrintJobTest = RecordingPrinterTest;

// Reduces calls to their sheet numbers in call order, so one comparison shows both where each text
// landed and in what sequence.
std::vector<int> SheetsOf(const std::vector<KitCall>& calls)
{
    std::vector<int> sheets;
    for (const KitCall& call : calls)
        sheets.push_back(call.sheet);
    return sheets;
}

TEST_F(PrintJobTest, PagesInOrderGiveOneSheetEach)
{
    StartJob();
    for (int page = 0; page < 3; ++page) {
        // A page that did not open ends the test here, because the text below would otherwise open
        // one itself and blur the count.
        ASSERT_NE(PDC_StartPage(dc), 0);
        Text(L"page");
        EXPECT_NE(PDC_EndPage(dc), 0);
    }
    EXPECT_NE(PDC_EndDoc(dc), 0);

    EXPECT_EQ(device->DocumentsPrinted(), 1);
    EXPECT_EQ(device->SheetCount(), 3);
    // Sheets count from 1, so three pages with one text each give 1, 2, 3.
    EXPECT_EQ(SheetsOf(device->DrawnTexts()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(device->CallsOf(KitCallKind::StartDoc).at(0).text, L"Print Inspection");
}

TEST_F(PrintJobTest, DrawingAfterAnEndedPageOpensANewPage)
{
    StartJob();
    PDC_StartPage(dc);
    Text(L"first");
    PDC_EndPage(dc);
    // No page is open here, so the text opens sheet 2. EndDoc then has to close that page itself,
    // as no EndPage follows.
    Text(L"stray");
    PDC_EndDoc(dc);

    EXPECT_EQ(device->SheetCount(), 2);
    EXPECT_EQ(SheetsOf(device->DrawnTexts()), (std::vector<int>{1, 2}));
}

TEST_F(PrintJobTest, DrawingBeforeTheFirstStartPageOpensAPage)
{
    StartJob();
    Text(L"early");
    EXPECT_NE(PDC_StartPage(dc), 0);  // ends the page the text opened
    PDC_EndPage(dc);
    PDC_EndDoc(dc);
    // One sheet comes from the early text and one from StartPage; the explicit start does not take
    // over the page already open.
    EXPECT_EQ(device->SheetCount(), 2);
}

TEST_F(PrintJobTest, AnEmptyPageStillGivesASheet)
{
    StartJob();
    PDC_StartPage(dc);
    PDC_EndPage(dc);
    PDC_EndDoc(dc);
    EXPECT_EQ(device->DocumentsPrinted(), 1);
    EXPECT_EQ(device->SheetCount(), 1);
    EXPECT_EQ(device->DrawingsOnSheet(1), 0);
}

TEST_F(PrintJobTest, AJobWithNoPageNeverReachesTheDevice)
{
    StartJob();
    SelectFont(41);
    RECT rect{0, 0, 500, 0};
    // DT_CALCRECT measures without drawing, so unlike ordinary text this call must not open a
    // page.
    PDC_DrawText(dc, L"measured only", -1, &rect, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_NE(PDC_EndDoc(dc), 0);

    EXPECT_EQ(device->DocumentsPrinted(), 0);
    // Not discarded either: with no page, the device never had a document to finish or to throw
    // away.
    EXPECT_EQ(device->DocumentsDiscarded(), 0);
    EXPECT_EQ(device->SheetCount(), 0);
}

TEST_F(PrintJobTest, EndPageAndEndDocWithNothingOpenAreHarmless)
{
    EXPECT_EQ(PDC_EndPage(dc), 0);
    EXPECT_EQ(PDC_EndDoc(dc), 0);
    EXPECT_EQ(PDC_StartPage(dc), 0);  // no job
    Text(L"outside a job");
    EXPECT_TRUE(device->DrawnTexts().empty());
    StartJob();
    PDC_StartPage(dc);
    PDC_EndPage(dc);
    // The page is already closed, so a second EndPage reports 0 and adds no sheet to the count
    // checked below.
    EXPECT_EQ(PDC_EndPage(dc), 0);
    PDC_EndDoc(dc);
    EXPECT_EQ(device->SheetCount(), 1);
}

struct AbandonCase {
    const char* what;
    // Takes the context by reference so that a case can clear the fixture's own handle. A plain
    // function pointer is enough because the lambdas capture nothing.
    void (*abandon)(HDC& dc);
};

// Runs one body for each way of leaving a job unfinished. A page with text is open before the job
// is abandoned, so the device does hold a document that can be discarded.
class AbandonedJobTest : public RecordingPrinterTest, public ::testing::WithParamInterface<AbandonCase> {};

TEST_P(AbandonedJobTest, IsThrownAway)
{
    StartJob();
    PDC_StartPage(dc);
    Text(L"half a report");
    GetParam().abandon(dc);
    EXPECT_EQ(device->DocumentsPrinted(), 0) << GetParam().what;
    EXPECT_EQ(device->DocumentsDiscarded(), 1) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Ways, AbandonedJobTest,
                         ::testing::Values(AbandonCase{"AbortDoc", [](HDC& dc) { EXPECT_NE(PDC_AbortDoc(dc), 0); }},
                                           AbandonCase{"a new StartDoc",
                                                       [](HDC& dc) {
                                                           DOCINFO next{20, L"next", nullptr};
                                                           // The new job is accepted, and starting it is what
                                                           // discards the old one; it opens no page itself, so
                                                           // the discard count stays at 1.
                                                           EXPECT_GT(PDC_StartDoc(dc, &next), 0);
                                                       }},
                                           AbandonCase{"deleting the context",
                                                       [](HDC& dc) {
                                                           EXPECT_TRUE(PDC_DeleteDC(dc));
                                                           // Clears the fixture's handle as well, so nothing
                                                           // later uses the deleted context.
                                                           dc = nullptr;
                                                       }}),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST_F(PrintJobTest, AbortWithNoPageHasNothingToThrowAway)
{
    StartJob();
    EXPECT_NE(PDC_AbortDoc(dc), 0);
    // The first abort ended the job, so the second finds none and returns 0.
    EXPECT_EQ(PDC_AbortDoc(dc), 0);
    EXPECT_EQ(device->DocumentsDiscarded(), 0);
}

TEST_F(PrintJobTest, ADeviceThatCannotMakeItsOutputRefusesPagesAndDrawsNothing)
{
    device->FailNextDocument();
    StartJob();
    // The device's failure shows when the first page starts, and the job stays failed: the text is
    // dropped and EndDoc returns 0 too.
    EXPECT_EQ(PDC_StartPage(dc), 0);
    Text(L"lost");
    PDC_EndPage(dc);  // after a failed start
    EXPECT_EQ(PDC_EndDoc(dc), 0);
    EXPECT_TRUE(device->DrawnTexts().empty());
    EXPECT_EQ(device->DocumentsPrinted(), 0);
}

// The device fails to finish the document (a file not written whole, a
// printer that does not take the job): the job fails, with the device's
// reason, until a job that is taken.
TEST_F(PrintJobTest, ADocumentTheDeviceDoesNotFinishFailsTheJob)
{
    device->FailNextFinish(L"Could not write \"x.pdf\".");
    StartJob();
    PDC_StartPage(dc);
    Text(L"page");
    EXPECT_EQ(PDC_EndDoc(dc), 0);
    EXPECT_EQ(GetJobFailure(dc), L"Could not write \"x.pdf\".");
    EXPECT_EQ(device->DocumentsPrinted(), 0);

    // The same context takes a new job after the failure. The failure was set for one finish only,
    // so this document is printed and the stored reason becomes empty.
    StartJob();
    PDC_StartPage(dc);
    EXPECT_NE(PDC_EndDoc(dc), 0);
    EXPECT_EQ(GetJobFailure(dc), L"");
    EXPECT_EQ(device->DocumentsPrinted(), 1);
}

TEST_F(PrintJobTest, AMemoryContextHasNoJob)
{
    const HDC memory = PDC_CreateCompatibleDC(dc);
    DOCINFO document{20, L"x", nullptr};
    EXPECT_EQ(PDC_StartDoc(memory, &document), 0);
    EXPECT_EQ(PDC_StartPage(memory), 0);
    EXPECT_EQ(PDC_GetDeviceCaps(memory, HORZRES), 2400);  // the caps of its printer
    EXPECT_TRUE(PDC_DeleteDC(memory));
    // The first delete ended the handle, so a second one is refused.
    EXPECT_FALSE(PDC_DeleteDC(memory));
}

TEST_F(PrintJobTest, LifecycleCallsAreRecordedInOrder)
{
    StartJob();
    PDC_StartPage(dc);
    PDC_EndPage(dc);
    // A deliberate extra call: calls that fail are recorded as well, with the result 0.
    PDC_EndPage(dc);
    PDC_EndDoc(dc);
    std::vector<KitCallKind> kinds;
    std::vector<int> results;
    for (const KitCall& call : device->Calls()) {
        kinds.push_back(call.kind);
        results.push_back(call.result);
    }
    EXPECT_EQ(kinds, (std::vector<KitCallKind>{KitCallKind::StartDoc, KitCallKind::StartPage, KitCallKind::EndPage,
                                               KitCallKind::EndPage, KitCallKind::EndDoc}));
    // Stops the test before results[0] and begin() + 1 are used on a list that is too short.
    ASSERT_EQ(results.size(), 5u);
    EXPECT_GT(results[0], 0);  // the job id
    EXPECT_EQ(std::vector<int>(results.begin() + 1, results.end()), (std::vector<int>{1, 1, 0, 1}));
}

}  // namespace
