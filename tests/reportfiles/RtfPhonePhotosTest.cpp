// Every RTF layout with phone photos: each picture is a plain "\pict" group
// that every reader shows, fitted to its place and to a page, and its data
// is the upright picture at no more than 300 dots an inch of that size.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <set>

#include "reportfiles/RtfPicture.h"
#include "tests/reportfiles/EveryLayoutFixture.h"
#include "tests/reportfiles/RtfCheck.h"
#include "tests/support/OrientedJpeg.h"

namespace {

// The widest place of any layout: the franchise's text width.
constexpr int kWidestPlaceTwips = 10800;

class RtfPhonePhotosTest : public EveryLayoutTest {
protected:
    // Every JPEG of the device, the logos too, becomes a 1200 x 2400 upright
    // photo stored landscape with Orientation 6.
    void MakeEveryJpegAPhonePhoto() { MakeEveryJpeg(MakeOrientedJpeg(MarkedCornerPicture(1200, 2400), 6)); }
    void MakeEveryJpeg(const QByteArray& file)
    {
        MakeEveryJpeg([&](int) { return file; });
    }
    // The file of the nth JPEG met.
    void MakeEveryJpeg(const std::function<QByteArray(int)>& fileOf)
    {
        int n = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(device.Root()))
            if (entry.path().extension() == ".jpg" || entry.path().extension() == ".JPG")
                device.WriteFile(std::filesystem::relative(entry.path(), device.Root()).string(),
                                 fileOf(n++).toStdString());
    }
    // The logos every layout after the first that writes them shows.
    void WriteLogosOnce(LayoutFile& file)
    {
        if (file.logos)
            for (const char* logo : {"Logo1.jpg", "Logo2.jpg", "Logo3.jpg"})
                device.WriteFile(std::string("Program Files/Velmora/Logos/") + logo, "");
        file.logos = false;
    }
};

TEST_F(RtfPhonePhotosTest, EveryPictureIsPlainUprightFittedAndAt300DotsAnInchAtMost)
{
    AddLayoutInspections();
    for (LayoutFile file : EveryLayout()) {
        // The logos, written here once, become phone photos as well.
        WriteLogosOnce(file);
        MakeEveryJpegAPhonePhoto();
        const std::string rtf = Write(file);
        const RtfCheck check = CheckRtf(rtf);
        ASSERT_TRUE(check.Ok()) << file.name << ": " << check.problem;
        EXPECT_EQ(int(check.pictures.size()), file.pictures) << file.name;
        EXPECT_EQ(CountOf(rtf, "shppict"), 0) << file.name;
        for (const RtfPictureFound& picture : check.pictures) {
            EXPECT_FALSE(picture.skippable) << file.name;
            const QImage data = QImage::fromData(picture.bytes);
            ASSERT_FALSE(data.isNull()) << file.name;
            if (picture.blip == "pngblip")
                continue;  // the GIF of the fixture
            EXPECT_EQ(picture.blip, "jpegblip") << file.name;
            // Upright: portrait, the red corner at the top left.
            EXPECT_EQ(RedCorner(data), Corner::TopLeft) << file.name;
            // Fitted: half the page body's height, the upright shape, the place's width.
            EXPECT_EQ(picture.heightGoal, kPictureHeightTwips) << file.name;
            EXPECT_EQ(picture.widthGoal, kPictureHeightTwips / 2) << file.name;
            EXPECT_LE(picture.widthGoal, kWidestPlaceTwips) << file.name;
            const QSize most = PixelsAt300Dpi(QSize(picture.widthGoal, picture.heightGoal));
            EXPECT_LE(data.width(), most.width()) << file.name;
            EXPECT_LE(data.height(), most.height()) << file.name;
        }
    }
}

// JPEGs whose headers read but whose data do not decode, small and upright
// (as they are they would go in) or turned (they would be re-encoded): no
// layout shows them nor keeps their rows, and each file is named once as it
// is left out, however many places it was to go in (the franchise layout
// shows its third logo on every category's title row); the GIF of the
// fixture stays.
TEST_F(RtfPhonePhotosTest, PicturesWhoseDataDoNotDecodeAreLeftOutOfEveryLayoutAndNamed)
{
    AddLayoutInspections();
    int leftOut = 0;
    bool shownTwice = false;
    for (LayoutFile file : EveryLayout()) {
        WriteLogosOnce(file);
        for (const int orientation : {1, 6}) {
            // Each file a picture of its own, to count the files shown.
            MakeEveryJpeg([&](int n) { return MakeOrientedJpeg(MarkedCornerPicture(64 + n, 48), orientation); });
            const size_t readable = ui.Messages().size();
            const std::string shownRtf = Write(file);
            ASSERT_EQ(ui.Messages().size(), readable) << file.name;
            std::set<QByteArray> files;
            for (const RtfPictureFound& picture : CheckRtf(shownRtf).pictures)
                if (picture.blip == "jpegblip")
                    files.insert(picture.bytes);
            const int shown = int(files.size());
            shownTwice = shownTwice || CountOf(shownRtf, "jpegblip") > shown;

            MakeEveryJpeg(MakeUndecodableJpeg(MarkedCornerPicture(64, 48), orientation));
            const std::string rtf = Write(file);
            const RtfCheck check = CheckRtf(rtf);
            ASSERT_TRUE(check.Ok()) << file.name << ": " << check.problem;
            EXPECT_EQ(CountOf(rtf, "jpegblip"), 0) << file.name << " " << orientation;
            EXPECT_EQ(RowDefinitionsWithoutACell(check), 0) << file.name;
            const auto messages = ui.Messages();
            ASSERT_EQ(int(messages.size() - readable), shown) << file.name << " " << orientation;
            leftOut += shown;
            std::set<std::wstring> named;
            for (size_t i = readable; i < messages.size(); ++i) {
                EXPECT_TRUE(named.insert(messages[i].text.str()).second) << messages[i].text.str();
                EXPECT_EQ(messages[i].text.Find(L"The picture \\"), 0) << messages[i].text.str();
                EXPECT_GT(messages[i].text.Find(L".jpg could not be read; the report leaves it out."), 0)
                    << messages[i].text.str();
            }
        }
    }
    EXPECT_GT(leftOut, 20);
    EXPECT_TRUE(shownTwice);
}

struct WideCase {
    const char* name;
    QSize pixels;
    QSize data;      // the pixels embedded
    bool sameBytes;  // the file as it is
};

void PrintTo(const WideCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfWidePhotoTest : public RtfPhonePhotosTest, public ::testing::WithParamInterface<WideCase> {};

// A photo wider than its 8639-twip cell shows as wide as the cell: the 4000
// x 800 panorama re-encoded at 1800 x 360 dots; a 1000 x 750 one, 10.4 in.
// at its own size but no more than 300 dots an inch of the cell, as it is.
TEST_P(RtfWidePhotoTest, AWidePhotoIsAsWideAsItsCell)
{
    const WideCase& c = GetParam();
    AddLayoutInspections();
    const QByteArray file = MakeOrientedJpeg(MarkedCornerPicture(c.pixels.width(), c.pixels.height()), 1);
    device.WriteFile("My Documents/roof.jpg", file.toStdString());
    const RtfCheck check = CheckRtf(Write(EveryLayout().front()));
    ASSERT_TRUE(check.Ok()) << check.problem;
    bool found = false;
    for (const RtfPictureFound& picture : check.pictures) {
        if (picture.blip != "jpegblip")
            continue;
        found = true;
        EXPECT_EQ(picture.widthGoal, kPictureCellTwips);
        EXPECT_EQ(picture.heightGoal, kPictureCellTwips * c.pixels.height() / c.pixels.width());
        const QImage data = QImage::fromData(picture.bytes, "JPG");
        EXPECT_EQ(data.size(), c.data);
        EXPECT_EQ(picture.bytes == file, c.sameBytes);
        EXPECT_EQ(RedCorner(data), Corner::TopLeft);
    }
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Photos, RtfWidePhotoTest,
                         ::testing::Values(WideCase{"Panorama", {4000, 800}, {1800, 360}, false},
                                           WideCase{"SmallEnoughAsItIs", {1000, 750}, {1000, 750}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
