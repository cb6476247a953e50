/*
 * Checks the kit object that draws pictures, boxes and lines, by reading back the calls a
 * recording device receives. The fixture writes a bitmap to a temporary device folder and creates
 * the kit; Choose then selects the recorder through a scripted print dialog and starts a document.
 * The kit is never handed a context: it draws to the current printer context, which is shared
 * state, so a printer has to be chosen before anything is drawn. Lengths go in as the unit set on
 * the kit and come out as device pixels.
 */
#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/printkit/PrintKit.h"
#include "platform/printkit/PrintKitObject.h"
#include "platform/printkit/PrinterChoice.h"
#include "platform/printkit/RecordingDevice.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDevice.h"

namespace {

// The device path of the file that the fixture writes as My Documents/deck.bmp in its temporary
// folder.
const CString kPicture = L"\\My Documents\\deck.bmp";

// A recording printer chosen through the print dialog, and a 600 x 300 picture.
class KitObjectTest : public ::testing::Test {
protected:
    KitObjectTest()
    {
        QImage image(600, 300, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QByteArray bytes;
        // The bitmap is encoded in memory, then written through the temporary device, so no
        // picture file has to ship with the tests.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        folder.WriteFile("My Documents/deck.bmp", bytes.toStdString());
        EXPECT_EQ(CreatePrintKitObject(kit), S_OK);
    }
    // The printer context outlives the kit and the fixture, so it is deleted here to keep one
    // test's printer out of the next.
    ~KitObjectTest() override { PDC_DeleteDC(PDC_GetPrinterDC()); }

    // Returns void because the ASSERT macros need that. The default caps give 300 pixels per inch,
    // which the expected pixel values below rely on.
    void Choose(DeviceCaps caps = {})
    {
        device = std::make_shared<RecordingDevice>(caps);
        // The override ends when Choose returns, but the context created meanwhile goes on drawing
        // to the device.
        ScopedPrintDeviceOverride override(device);
        ui.QueuePrint([](QPrinter&) { return true; });
        PRINTDLG dialog{68, nullptr, nullptr, 0x00040041};
        ASSERT_TRUE(PDC_PrintDlg(&dialog));
        DOCINFO document{20, L"Print Inspection", nullptr};
        ASSERT_GT(PDC_StartDoc(dialog.hDC, &document), 0);
    }

    KitCall Only(KitCallKind kind) const
    {
        const auto calls = device->CallsOf(kind);
        EXPECT_EQ(calls.size(), 1u);
        // An empty call stands in when none was recorded, so a failed count is reported without
        // indexing an empty list.
        return calls.empty() ? KitCall{} : calls[0];
    }

    ScopedTempDevice folder;
    ScriptedUi ui;
    std::shared_ptr<RecordingDevice> device;
    std::shared_ptr<CPrintKitObject> kit;
};

TEST_F(KitObjectTest, MeasuringGivesThePicturesSizeInInchesAtThePrintersResolution)
{
    struct Case {
        int pixelsPerInch;
        float width, height;
    };
    for (const Case& c : {Case{300, 2.0f, 1.0f}, Case{600, 1.0f, 0.5f}}) {
        // Each pass chooses a new recorder, so Only sees just this pass's call. Size is pixels
        // over resolution: 600 / 300 = 2 inches wide, and 600 / 600 = 1.
        Choose({2400, 3300, c.pixelsPerInch, c.pixelsPerInch, 24});
        ASSERT_EQ(kit->SetUnit(kUnitInches), S_OK);
        // Values that no measurement gives, so the checks prove that both were written.
        float width = -1, height = -1;
        EXPECT_EQ(kit->Picture(kPicture, 0, 0, width, height, KitPictureMode::Measure), S_OK);
        EXPECT_FLOAT_EQ(width, c.width) << c.pixelsPerInch;
        EXPECT_FLOAT_EQ(height, c.height) << c.pixelsPerInch;
        EXPECT_TRUE(device->DrawnTexts().empty());
        // Sheet 0 means the call was recorded with no page open: measuring must not start one.
        EXPECT_EQ(Only(KitCallKind::ObjectPicture).sheet, 0);
    }
}

TEST_F(KitObjectTest, MeasuringAMissingOrBrokenFileGivesNothing)
{
    Choose();
    kit->SetUnit(kUnitInches);
    folder.WriteFile("My Documents/broken.jpg", "\xFF\xD8\xFF\xE0 not really");
    for (const CString& path : {CString(L"\\My Documents\\gone.jpg"), CString(L"\\My Documents\\broken.jpg")}) {
        // Nonzero at the start, to show that a failed measurement resets both sizes instead of
        // leaving the caller's values.
        float width = 5, height = 5;
        EXPECT_EQ(kit->Picture(path, 0, 0, width, height, KitPictureMode::Measure), E_FAIL);
        EXPECT_EQ(width, 0.0f);
        EXPECT_EQ(height, 0.0f);
    }
}

TEST_F(KitObjectTest, DrawingPlacesThePictureAtItsTopLeftInTheGivenSize)
{
    Choose();
    kit->SetUnit(kUnitInches);
    float width = 1.5f, height = 0.75f;
    EXPECT_EQ(kit->Picture(kPicture, 1.0f, 2.0f, width, height, KitPictureMode::Draw), S_OK);
    const KitCall call = Only(KitCallKind::ObjectPicture);
    // No StartPage was called, so drawing the picture opened sheet 1 by itself.
    EXPECT_EQ(call.sheet, 1);
    EXPECT_EQ(call.rect.left, 300);
    EXPECT_EQ(call.rect.top, 600);
    // At 300 per inch the left edge is 1.0 * 300 = 300 and the width 1.5 * 300 = 450; vertically
    // it is 600 and 225.
    EXPECT_EQ(call.rect.right, 300 + 450);
    EXPECT_EQ(call.rect.bottom, 600 + 225);
    EXPECT_EQ(call.bitmapSize, QSize(450, 225)) << "the 600 x 300 file is decoded at the size it prints";
    EXPECT_EQ(device->DrawingsOnSheet(1), 1);
}

TEST_F(KitObjectTest, DrawingAMissingPictureDrawsNothingAndOpensNoPage)
{
    Choose();
    float width = 1, height = 1;
    EXPECT_EQ(kit->Picture(L"\\My Documents\\gone.jpg", 0, 0, width, height, KitPictureMode::Draw), E_FAIL);
    // Ending the job closes any page the failed draw might have opened, so the count of 0 is
    // final.
    PDC_EndDoc(PDC_GetPrinterDC());
    EXPECT_EQ(device->SheetCount(), 0);
}

TEST_F(KitObjectTest, BoxWithFillStyleOneHasNoFill)
{
    Choose();
    kit->SetUnit(kUnitInches);
    kit->SetFillColour(RGB(255, 255, 255));
    // The style wins over the white fill colour set just before: the brush is hollow, not white.
    kit->SetFillStyle(kFillNone);
    kit->SetLineWidth(0);
    // The corners are given right to left, and the recorded box has them in order: 0.5 * 300 = 150
    // becomes left and 7.5 * 300 = 2250 right.
    EXPECT_EQ(kit->Rectangle(7.5f, 3.0f, 0.5f, 1.0f), S_OK);
    const KitCall box = Only(KitCallKind::ObjectRectangle);
    EXPECT_EQ(box.rect.left, 150);
    EXPECT_EQ(box.rect.top, 300);
    EXPECT_EQ(box.rect.right, 2250);
    EXPECT_EQ(box.rect.bottom, 900);
    EXPECT_EQ(box.brush.lbStyle, BS_NULL);
    // With no colour passed to Rectangle, the outline is black.
    EXPECT_EQ(box.pen.lopnColor, RGB(0, 0, 0));
    EXPECT_EQ(box.pen.lopnWidth, 0);
}

TEST_F(KitObjectTest, SolidFillUsesTheFillColour)
{
    Choose();
    kit->SetUnit(kUnitInches);
    kit->SetFillStyle(kFillSolid);
    kit->SetFillColour(RGB(0x80, 0x80, 0x80));
    kit->SetLineWidth(4);
    // The last argument colours only the outline; the fill keeps the colour set on the kit. The
    // line width is not converted from inches, so 4 arrives as 4.
    kit->Rectangle(1, 1, 2, 2, RGB(255, 0, 0));
    const KitCall box = Only(KitCallKind::ObjectRectangle);
    EXPECT_EQ(box.brush.lbStyle, BS_SOLID);
    EXPECT_EQ(box.brush.lbColor, RGB(0x80, 0x80, 0x80));
    EXPECT_EQ(box.pen.lopnColor, RGB(255, 0, 0));
    EXPECT_EQ(box.pen.lopnWidth, 4);
}

TEST_F(KitObjectTest, LengthsFollowTheUnitOfMeasure)
{
    Choose();
    struct Case {
        int unit;
        float oneInch;
    };
    // Each case gives the length of one inch in its unit, so every line must land at x = 300 and
    // end at y = 600.
    for (const Case& c : {Case{kUnitTwips, 1440}, Case{kUnitPoints, 72}, Case{kUnitPixels, 300}, Case{kUnitInches, 1},
                          Case{kUnitMillimetres, 25.4f}, Case{kUnitCentimetres, 2.54f}}) {
        // The device is shared by all the passes, and Only expects exactly one line.
        device->ClearCalls();
        ASSERT_EQ(kit->SetUnit(c.unit), S_OK);
        kit->Line(c.oneInch, 0, c.oneInch, 2 * c.oneInch);
        const KitCall line = Only(KitCallKind::ObjectLine);
        EXPECT_EQ(line.rect.left, 300) << c.unit;
        EXPECT_EQ(line.rect.bottom, 600) << c.unit;
    }
    EXPECT_EQ(kit->SetUnit(4), E_INVALIDARG);
}

TEST_F(KitObjectTest, WithNoPrinterChosenNothingIsDrawn)
{
    // Makes sure no printer is current, as the context is shared beyond this fixture.
    PDC_DeleteDC(PDC_GetPrinterDC());
    float width = 0, height = 0;
    EXPECT_EQ(kit->Line(0, 0, 1, 1), E_FAIL);
    EXPECT_EQ(kit->Rectangle(0, 0, 1, 1), E_FAIL);
    EXPECT_EQ(kit->Picture(kPicture, 0, 0, width, height, KitPictureMode::Draw), E_FAIL);
    // Measuring needs no printer: 300 per inch is assumed.
    kit->SetUnit(kUnitInches);
    EXPECT_EQ(kit->Picture(kPicture, 0, 0, width, height, KitPictureMode::Measure), S_OK);
    EXPECT_FLOAT_EQ(width, 2.0f);
}

TEST(KitObjectFactory, VersionAndTestHook)
{
    std::shared_ptr<CPrintKitObject> kit;
    int version = 0;
    ASSERT_EQ(CreatePrintKitObject(kit), S_OK);
    ASSERT_TRUE(kit);
    kit->GetVersion(version);
    EXPECT_GE(version, 2711);

    // The first field makes creation fail. The kit still holds the object made above, so the check
    // below shows that failure also clears the pointer.
    SetPrintKitObjectTestHook(PrintKitObjectTestHook{true, kPrintKitVersion});
    EXPECT_TRUE(FAILED(CreatePrintKitObject(kit)));
    EXPECT_FALSE(kit);

    // Creation works again, and the second field is the version the new object reports.
    SetPrintKitObjectTestHook(PrintKitObjectTestHook{false, 2500});
    ASSERT_EQ(CreatePrintKitObject(kit), S_OK);
    kit->GetVersion(version);
    EXPECT_EQ(version, 2500);
    // The hook is global, so it is removed before other tests create kits.
    SetPrintKitObjectTestHook(std::nullopt);
}

}  // namespace
