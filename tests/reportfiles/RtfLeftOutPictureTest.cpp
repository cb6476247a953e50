// A step picture the RTF report cannot show is named where it would stand,
// in the words of the printed report: a file that is not there, a file that
// holds no picture, and a JPEG whose data do not decode (found while the
// report goes on). A name outside ASCII keeps the file's escaping.
#include <gtest/gtest.h>

#include "reportfiles/FranchiseRTFFile.h"
#include "reportfiles/ReportKinds.h"
#include "reportfiles/StandardRTFFile.h"
#include "tests/reportfiles/RtfReportFixture.h"
#include "tests/support/OrientedJpeg.h"

namespace {

// "\My Documents\Küche ✓ {1}.jpg": a Windows-1252 letter, a character beyond
// the code page and braces.
const std::string kMissingPicture = "\\My Documents\\K\xC3\xBC"
                                    "che \xE2\x9C\x93 {1}.jpg";

struct LayoutCase {
    const char* name;
    int style;
    bool franchise;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfLeftOutPictureTest : public RtfReportTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    std::string Write()
    {
        const LayoutCase& c = GetParam();
        const int id = 7;
        if (c.franchise) {
            AddInspection(id, STYLE_2_COLUMN, "F-7", "RatingType");
        } else {
            AddInspection(id, c.style, "S-7");
        }
        AddCategory(70, id, 1, "ROOF");
        AddStep(701, 70, "1.1", "Covering", "Functional", "Worn.", "", kMissingPicture);
        AddStep(702, 70, "1.2", "Flashing", "Functional", "Loose.", "", "\\My Documents\\notes.jpg");
        AddStep(703, 70, "1.3", "Gutters", "Functional", "Sagging.", "", "\\My Documents\\broken.jpg");
        AddStep(704, 70, "1.4", "Vents", "Functional", "Clear.", "", "\\My Documents\\roof.jpg");
        device.WriteFile("My Documents/notes.jpg", "not a picture at all");
        device.WriteFile("My Documents/broken.jpg", MakeUndecodableJpeg(MarkedCornerPicture(64, 48), 1).toStdString());
        WriteJpeg("My Documents/roof.jpg", 40, 30);
        if (c.franchise) {
            CFranchiseRTFFile writer;
            return RunWriter(writer, id, RTF_KIND_INSPECTION, "out.rtf");
        }
        CStandardRTFFile writer;
        writer.SetIncludePictures(TRUE);
        return RunWriter(writer, id, RTF_KIND_INSPECTION, "out.rtf");
    }
};

TEST_P(RtfLeftOutPictureTest, EachPictureThatCannotBeShownIsNamedAtItsPlace)
{
    const std::string rtf = Write();
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    const std::wstring missing = L"The report leaves out this picture: " + CString::FromUtf8(kMissingPicture).str() +
                                 L" (the file cannot be found)";
    const std::wstring notes =
        L"The report leaves out this picture: \\My Documents\\notes.jpg (the file is not a picture that can be read)";
    const std::wstring broken =
        L"The report leaves out this picture: \\My Documents\\broken.jpg (the file is not a picture that can be read)";
    // Each at its place: after its step's text and before the next step's.
    const std::wstring& text = check.runningText;
    size_t at = 0;
    for (const std::wstring& part : {std::wstring(L"Worn."), missing, std::wstring(L"Loose."), notes,
                                     std::wstring(L"Sagging."), broken, std::wstring(L"Clear.")}) {
        at = text.find(part, at);
        ASSERT_NE(at, std::wstring::npos) << CString(part).ToUtf8() << "\n" << CString(text).ToUtf8();
    }
    // In the file: escaped, a control word ending before the name.
    EXPECT_NE(rtf.find("{\\i The report leaves out this picture: \\\\My Documents\\\\K\\'fcche \\u10003\\'3f "
                       "\\{1\\}.jpg (the file cannot be found)}"),
              std::string::npos);
    // The picture that reads is still shown.
    EXPECT_EQ(CountOf(rtf, "\\jpegblip"), 1);
    // And each is named once in a message.
    int named = 0;
    for (const auto& message : ui.Messages())
        for (const char* file : {"K\xC3\xBC", "notes.jpg", "broken.jpg"})
            named += message.text.ToUtf8().find(file) != std::string::npos ? 1 : 0;
    EXPECT_EQ(named, 3);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RtfLeftOutPictureTest,
                         ::testing::Values(LayoutCase{"FourColumns", STYLE_4_COLUMN, false},
                                           LayoutCase{"ThreeColumns", STYLE_3_COLUMN, false},
                                           LayoutCase{"TwoColumns", STYLE_2_COLUMN, false},
                                           LayoutCase{"Narrative", STYLE_NARRATIVE, false},
                                           LayoutCase{"Franchise", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
