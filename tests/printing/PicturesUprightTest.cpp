// Phone photos print upright by their orientation tag, at the size of the
// upright picture; a picture a report leaves out is named once at its end.
#include <gtest/gtest.h>

#include <filesystem>

#include "printing/InspectionReport.h"
#include "printing/StepRows.h"
#include "tests/printing/CanvasOnPrinter.h"
#include "tests/printing/PrintedReportFixture.h"
#include "tests/support/OrientedJpeg.h"

namespace {

constexpr int kTwoColumnType = 3;

class PicturesUprightTest : public PrintedReportTest {
protected:
    void WriteOrientedPhoto(const std::string& relativePath, int width, int height, int orientation)
    {
        device.MakeFolder(std::filesystem::path(relativePath).parent_path().string());
        device.WriteFile(relativePath, MakeOrientedJpeg(MarkedCornerPicture(width, height), orientation).toStdString());
    }

    const ColumnWidths widths{0.6, 1.4, 1.2, 1.0};
};

struct UprightCase {
    const char* name;
    int orientation;
};

class StepPictureUprightTest : public PicturesUprightTest, public ::testing::WithParamInterface<UprightCase> {};

// 300 x 150 upright prints at its own size; 2400 x 1200 is fitted to the
// 1560 pixels from 2.5 to 7.7 in.: both stand as the upright picture, red
// corner at the top left.
TEST_P(StepPictureUprightTest, PrintsTheUprightPictureAtItsUprightSize)
{
    const struct {
        int width, height;
        int drawnWidth, drawnHeight;
    } sizes[] = {{300, 150, 300, 150}, {2400, 1200, 1560, 780}};
    for (const auto& size : sizes) {
        recorder->ClearCalls();
        WriteOrientedPhoto("My Documents/phone.jpg", size.width, size.height, GetParam().orientation);
        const std::unique_ptr<CPrintPage> page = OpenReportCanvas();
        CTwoColumnStepRow row(L"3.", L"Roof", L"Worn.", L"\\My Documents\\phone.jpg", false, false, false, widths);
        EXPECT_NEAR(row.CalcHeight(*page, 0), (49 + size.drawnHeight) / 300.0 + 0.1, 1e-9) << size.width;
        row.Print(*page, 1.0);

        ASSERT_EQ(recorder->Pictures().size(), 1u) << size.width;
        const RecordedPicture& drawn = recorder->Pictures()[0];
        EXPECT_EQ(drawn.target.right - drawn.target.left, size.drawnWidth) << size.width;
        EXPECT_NEAR(drawn.target.bottom - drawn.target.top, size.drawnHeight, 1) << size.width;
        EXPECT_EQ(RedCorner(drawn.thumbnail), Corner::TopLeft) << size.width;
        EXPECT_GT(drawn.thumbnail.width(), drawn.thumbnail.height()) << size.width;
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, StepPictureUprightTest,
                         ::testing::Values(UprightCase{"Normal", 1}, UprightCase{"HalfTurn", 3},
                                           UprightCase{"QuarterClockwise", 6}, UprightCase{"QuarterAnticlockwise", 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cover photo, a step picture and a tagged picture of a whole report,
// each a quarter-turned phone photo: every picture drawn stands upright.
TEST_F(PicturesUprightTest, EveryPictureOfTheReportStandsUpright)
{
    WriteOrientedPhoto("My Documents/house.jpg", 1200, 600, 6);
    WriteOrientedPhoto("My Documents/step.jpg", 600, 300, 8);
    WriteOrientedPhoto("My Documents/tagged.jpg", 400, 200, 6);
    const int id = AddInspection(kTwoColumnType, L"Front. ***Path=\\My Documents\\house.jpg;Scaling=100***");
    StepRow step(L"1", L"Roof", L"Marginal", L"Worn. ***Path=\\My Documents\\tagged.jpg;Scaling=100***");
    step.picture = L"\\My Documents\\step.jpg";
    AddStep(AddCategory(id, L"1", L"Roof"), step);

    CInspectionReport(Options(id)).Print();

    ASSERT_GE(recorder->Pictures().size(), 3u);
    for (const RecordedPicture& drawn : recorder->Pictures()) {
        EXPECT_EQ(RedCorner(drawn.thumbnail), Corner::TopLeft);
        EXPECT_GT(drawn.target.right - drawn.target.left, drawn.target.bottom - drawn.target.top);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

// A step picture deleted after it was attached, a text file renamed as a
// picture and a photo whose header reads but whose data do not decode: the
// pages print without them, and one message at the end names them with
// why, although each was measured and met more than once (the photo,
// measured by its header, when it was to be drawn).
TEST_F(PicturesUprightTest, PicturesLeftOutAreNamedOnceAtTheEnd)
{
    device.WriteFile("My Documents/notes.jpg", "Shopping list, not a picture.");
    const std::string broken = MakeUndecodableJpeg(MarkedCornerPicture(64, 48), 6).toStdString();
    device.WriteFile("My Documents/broken.jpg", broken);
    device.WriteFile("My Documents/tagged.jpg", broken);
    const int id = AddInspection(kTwoColumnType);
    const int roof = AddCategory(id, L"1", L"Roof");
    for (const wchar_t* path : {L"\\My Documents\\gone.jpg", L"\\My Documents\\notes.jpg",
                                L"\\My Documents\\broken.jpg", L"\\My Documents\\gone.jpg"}) {
        StepRow step(L"1", L"Roof", L"Marginal", L"Worn.");
        step.picture = path;
        AddStep(roof, step);
    }
    AddStep(AddCategory(id, L"2", L"Attic"),
            StepRow(L"1", L"Attic", L"", L"Tagged. ***Path=\\My Documents\\gone2.jpg***"));
    AddStep(AddCategory(id, L"3", L"Porch"),
            StepRow(L"1", L"Porch", L"", L"Tagged. ***Path=\\My Documents\\tagged.jpg***"));

    CInspectionReport report(Options(id));
    report.Print();

    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
    EXPECT_TRUE(recorder->Pictures().empty());
    const auto messages = ui.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.str(), L"The report leaves out these pictures:"
                                      L"\r\n\\My Documents\\gone.jpg (the file cannot be found)"
                                      L"\r\n\\My Documents\\notes.jpg (the file is not a picture that can be read)"
                                      L"\r\n\\My Documents\\gone2.jpg (the file cannot be found)"
                                      L"\r\n\\My Documents\\broken.jpg (the file is not a picture that can be read)"
                                      L"\r\n\\My Documents\\tagged.jpg (the file is not a picture that can be read)");
}

// A report whose pictures all print says nothing about them.
TEST_F(PicturesUprightTest, NothingIsSaidWithoutLeftOutPictures)
{
    WriteOrientedPhoto("My Documents/step.jpg", 60, 30, 1);
    const int id = AddInspection(kTwoColumnType);
    StepRow step(L"1", L"Roof", L"Marginal", L"Worn.");
    step.picture = L"\\My Documents\\step.jpg";
    AddStep(AddCategory(id, L"1", L"Roof"), step);
    CInspectionReport(Options(id)).Print();
    EXPECT_EQ(recorder->Pictures().size(), 1u);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
