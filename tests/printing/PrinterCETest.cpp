// The general report unit's kit object: made once, the messages when it
// cannot be made or is too old, pictures measured and drawn at their
// scaling, and what happens without it.
#include <gtest/gtest.h>

#include "platform/printkit/PrintKitObject.h"
#include "platform/printkit/PrinterChoice.h"
#include "printing/InspectionReport.h"
#include "printing/PrintJob.h"
#include "printing/PrinterCE.h"
#include "printing/PageMeasures.h"
#include "tests/printing/CanvasOnPrinter.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

// The report unit and its kit object outlive a single test, so the object is dropped before and
// after each one. The destructor also removes the hook, so that later tests make the object in the
// normal way.
class PrinterCETest : public PrintedReportTest {
protected:
    PrinterCETest() { InspectionReportUnit().spPrinterCE.reset(); }
    ~PrinterCETest() override
    {
        SetPrintKitObjectTestHook(std::nullopt);
        InspectionReportUnit().spPrinterCE.reset();
    }

    // The same file that the tests write as "My Documents/p.jpg", spelled as a device path.
    const CString picture = L"\\My Documents\\p.jpg";
};

// The second call must find the existing object and leave it alone, which the unchanged pointer
// shows.
TEST_F(PrinterCETest, TheObjectIsMadeOnceAndKept)
{
    uPPC_InitPrinterCE(InspectionReportUnit());
    const auto first = InspectionReportUnit().spPrinterCE;
    ASSERT_TRUE(first);
    uPPC_InitPrinterCE(InspectionReportUnit());
    EXPECT_EQ(InspectionReportUnit().spPrinterCE, first);
    EXPECT_TRUE(ui.Messages().empty());
}

// Runs through three stages: making the object fails, the drawing functions are called without it,
// and then the hook is removed and the object is made after all.
TEST_F(PrinterCETest, AnObjectThatCannotBeMadeIsReportedAndTriedAgain)
{
    SetPrintKitObjectTestHook(PrintKitObjectTestHook{true, kPrintKitVersion});
    // Opening the canvas already tries to make the object, so the first message is there before
    // anything is drawn.
    auto page = OpenReportCanvas();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, L"Failed to init PrinterCE");
    EXPECT_EQ(ui.Messages()[0].caption, L"Init Failed...");
    EXPECT_FALSE(InspectionReportUnit().spPrinterCE);

    // The file exists, so the missing object is the only reason that no picture appears.
    WritePicture("My Documents/p.jpg", 300, 150);
    // The result is the starting height of 2.0, so a picture that was not drawn takes up no room
    // on the page.
    EXPECT_EQ(uPPC_PrintJPEG(InspectionReportUnit(), *page, picture, 1.0, 2.0, L"UpperLeft", 100, L"Print"), 2.0);
    EXPECT_EQ(uPPC_PrintBox(InspectionReportUnit(), *page, 1.0, 1.0, 2.0, 2.0), 0.0);
    // Each of the two calls adds its own message to the one from opening the canvas.
    ASSERT_EQ(ui.Messages().size(), 3u);
    EXPECT_EQ(ui.Messages()[1].text, L"[uPPC_PrintJPEG] 'spPrinterCE' object not initialized?");
    EXPECT_EQ(ui.Messages()[2].text, L"[uPPC_PrintBox] 'spPrinterCE' object not initialized?");
    EXPECT_TRUE(DrawnPictures().empty());
    // Rules are drawn on the canvas instead.
    PrintReportRule(*page, 1.0);
    ASSERT_EQ(recorder->CallsOf(KitCallKind::Polyline).size(), 1u);
    EXPECT_TRUE(recorder->CallsOf(KitCallKind::ObjectLine).empty());

    SetPrintKitObjectTestHook(std::nullopt);
    // A failure is not remembered: the next call tries again and succeeds.
    uPPC_InitPrinterCE(InspectionReportUnit());
    EXPECT_TRUE(InspectionReportUnit().spPrinterCE);
}

// A missing object must not stop the report. The document is finished, the step is on sheet 2, and
// the rules appear as canvas lines instead of lines of the object.
TEST_F(PrinterCETest, AReportPrintsItsTextsWithoutTheObject)
{
    SetPrintKitObjectTestHook(PrintKitObjectTestHook{true, kPrintKitVersion});
    const int id = AddInspection(1);
    AddStep(AddCategory(id, L"1", L"Roof"), StepRow(L"01", L"Covering", L"Poor", L"Worn."));
    CInspectionReport(Options(id)).Print();
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
    EXPECT_EQ(SheetOf(L"01. Covering"), 2);
    EXPECT_TRUE(recorder->CallsOf(KitCallKind::ObjectLine).empty());
    EXPECT_FALSE(recorder->CallsOf(KitCallKind::Polyline).empty());
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages()[0].text, L"Failed to init PrinterCE");
}

TEST_F(PrinterCETest, AnEarlyVersionIsReportedAndKept)
{
    // Here the object can be made, but its version, 2710, is too low.
    SetPrintKitObjectTestHook(PrintKitObjectTestHook{false, 2710});
    uPPC_InitPrinterCE(InspectionReportUnit());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].caption, L"Error - Cannot continue");
    // Find returns 0 when the message starts with this text; what follows is not checked.
    EXPECT_EQ(ui.Messages()[0].text.Find(L"Early version of PrinterCE found... contact "), 0);
    // Unlike an object that could not be made, one that is too old stays in place after the
    // message.
    EXPECT_TRUE(InspectionReportUnit().spPrinterCE);
}

TEST_F(PrinterCETest, APictureIsMeasuredOrDrawnFromItsAnchor)
{
    WritePicture("My Documents/p.jpg", 300, 150);
    auto page = OpenReportCanvas();
    // The kit reports 1 x 0.5 in.; at 200 percent 2 x 1 in.
    EXPECT_NEAR(uPPC_PrintJPEG(InspectionReportUnit(), *page, picture, 1.0, 2.0, L"UpperLeft", 200, L"CalcHeight"), 3.0,
                1e-6);
    EXPECT_TRUE(DrawnPictures().empty());
    // From the lower left corner, 2.0 in is the bottom edge, so the picture reaches up to 1.0 in
    // and the result stays at 2.0.
    EXPECT_NEAR(uPPC_PrintJPEG(InspectionReportUnit(), *page, picture, 1.0, 2.0, L"LowerLeft", 200, L"Print"), 2.0,
                1e-6);
    EXPECT_NEAR(uPPC_PrintJPEG(InspectionReportUnit(), *page, picture, 1.0, 2.0, L"UpperLeft", 100, L"Print"), 2.5,
                1e-6);
    const auto drawn = DrawnPictures();
    ASSERT_EQ(drawn.size(), 2u);
    // At 300 pixels per inch the first picture covers 1 to 3 in across and 1 to 2 in down, so 300
    // to 900 and 300 to 600. The second starts at 2 in and is 0.5 in high: 600 to 750.
    EXPECT_EQ(drawn[0].rect.left, 300);
    EXPECT_EQ(drawn[0].rect.top, 300);
    EXPECT_EQ(drawn[0].rect.right, 900);
    EXPECT_EQ(drawn[0].rect.bottom, 600);
    EXPECT_EQ(drawn[1].rect.top, 600);
    EXPECT_EQ(drawn[1].rect.bottom, 750);
}

// The picture measures 10 x 5 in and its place 5 x 8 in. The width allows a factor of 0.5 and the
// height 1.6; the smaller one applies to both sides, giving 5 x 2.5 in, or 1500 x 750 pixels. The
// bottom edge is then 2.0 + 2.5 = 4.5.
TEST_F(PrinterCETest, APictureLargerThanItsPlaceIsDrawnSmallerKeepingItsShape)
{
    WritePicture("My Documents/p.jpg", 3000, 1500);
    auto page = OpenReportCanvas();
    const PicturePlace place{5.0, 8.0};
    EXPECT_NEAR(uPPC_PrintJPEG(InspectionReportUnit(), *page, picture, 1.0, 2.0, L"UpperLeft", 100, L"Print", place),
                4.5, 1e-6);
    const auto drawn = DrawnPictures();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].rect.right - drawn[0].rect.left, 1500);
    EXPECT_EQ(drawn[0].rect.bottom - drawn[0].rect.top, 750);
}

TEST_F(PrinterCETest, OnAFinerPrinterThePictureKeepsItsSizeInInches)
{
    // 4800 x 6600 pixels at 600 per inch are 8 x 11 in.
    const auto fine = std::make_shared<RecordingDevice>(DeviceCaps{4800, 6600, 600, 600, 24});
    SetPrintDeviceOverride(fine);
    ui.QueuePrint([](QPrinter&) { return true; });
    PRINTDLG dialog = MakePrinterDialogBlock(nullptr);
    ASSERT_TRUE(SelectPrinter(dialog));
    WritePicture("My Documents/p.jpg", 300, 150);
    auto page = OpenReportCanvas();
    uPPC_PrintJPEG(InspectionReportUnit(), *page, picture, 1.0, 2.0, L"UpperLeft", 100, L"Print");
    // The calls are read from this device because DrawnPictures looks at the fixture's recorder,
    // which is no longer the printer. The list may also hold measuring calls, so the last one is
    // checked.
    const auto drawn = fine->CallsOf(KitCallKind::ObjectPicture);
    ASSERT_FALSE(drawn.empty());
    // Twice the size the kit reports at 600 pixels per inch.
    EXPECT_EQ(drawn.back().rect.right - drawn.back().rect.left, 600);
    EXPECT_EQ(drawn.back().rect.bottom - drawn.back().rect.top, 300);
}

// The numbers are top, left, bottom and right in inches: the third, 2.0, becomes the bottom at 600
// pixels, and the fourth, 3.0, the right edge at 900. The null brush keeps the box from covering
// what is already inside it.
TEST_F(PrinterCETest, ABoxHasNoFill)
{
    auto page = OpenReportCanvas();
    uPPC_PrintBox(InspectionReportUnit(), *page, 1.0, 1.0, 2.0, 3.0);
    const auto boxes = recorder->CallsOf(KitCallKind::ObjectRectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].brush.lbStyle, BS_NULL);
    EXPECT_EQ(boxes[0].rect.left, 300);
    EXPECT_EQ(boxes[0].rect.right, 900);
    EXPECT_EQ(boxes[0].rect.bottom, 600);
}

}  // namespace
