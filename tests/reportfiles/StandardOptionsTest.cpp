// How the options change the standard inspection report, and its pictures:
// the logo, the house photo, missing files, pictures left out and camera
// photos wider than the page.
#include <gtest/gtest.h>

#include <QImage>

#include "reportfiles/ReportKinds.h"
#include "reportfiles/StandardRTFFile.h"
#include "tests/reportfiles/RtfReportFixture.h"

namespace {

// Shows what each option changes in the standard report and how pictures get into it. The table
// cases store options on top of the fixture inspection, run the writer and compare raw RTF and
// visible text. The picture tests instead add, remove or replace files on the device before the
// run, then count and compare the pictures that CheckRtf extracts. Where a picture can't be used,
// they also look at the message shown to the user.
struct OptionsCase {
    const char* name;
    int style;
    // The value goes into the SQL as it stands, so a text needs its own single quotes, as in
    // "'Defs {x}'", while a number is given bare.
    std::vector<std::pair<std::string, std::string>> options;  // column, SQL value
    // An empty title makes the section header fall back to the inspection type, "Home" in the
    // fixture.
    const wchar_t* title;
    std::vector<std::string> fragments;
    std::vector<std::string> absentFragments;
    std::vector<std::wstring> texts;
    std::vector<std::wstring> absentTexts;
};

void PrintTo(const OptionsCase& c, std::ostream* os)
{
    *os << c.name;
}

// Some values are converted on the way. A first column of 0.05 inch is 72 twips, so its edge is
// -108 + 72 = -36, the later edges move left with it and the step numbers disappear. A font size
// of 10 becomes \fs20 because RTF counts half points. Hidden ratings lose their word but keep \b
// and \cf6, so the remarks of a hazardous step stay bold and red. A first custom label switches
// off all the built-in captions, which leaves the unset ones as a bare colon.
const OptionsCase kOptionCases[] = {
    {"HideRatingsKeepsTheMarkers",
     STYLE_4_COLUMN,
     {{"HideRatings", "-1"}},
     L"",
     {"\\cell \\b \\cell\\ql Worn", "\\cell \\b \\cf6 \\cell\\ql Loose"},
     {},
     {L"Asphalt, Slate.  ||Worn {edge}"},
     {L"|Marginal|", L"|Hazardous|"}},
    {"HideRatingsInTwoColumns",
     STYLE_2_COLUMN,
     {{"HideRatings", "-1"}},
     L"",
     {},
     {},
     {L"1.1|Covering|Asphalt, Slate.  Worn"},
     {L"Marginal. "}},
    {"StepSpacingEndsEveryCellWithAParagraph",
     STYLE_4_COLUMN,
     {{"StepSpacing", "2"}},
     L"",
     {"\\ql 1.1\\par\\cell\\ql Covering\\par\\cell\\ql Asphalt, Slate.  \\par\\cell \\b Marginal\\par\\cell\\ql ",
      "second line\\b0\\par\\cell\\row "},
     {},
     {},
     {}},
    {"FirstCustomLabelReplacesAllCaptions",
     STYLE_2_COLUMN,
     {{"String25", "'First {label}'"}},
     L"",
     {},
     {},
     {L"\n\nFirst {label}: \t12 Elm St", L"\n: \tA/42", L"\n\n: \t3/5/2006", L"\n\n: \tJo {Client}"},
     {L"Dwelling Address", L"Doc #"}},
    {"SectionBreaksCarryTheReportTitle",
     STYLE_4_COLUMN,
     {{"YesNo35", "-1"}},
     L"My {Report}",
     {"\\sect \\sectd \\linex0\\endnhere {\\header ", "{\\cs17\\b\\fs28 My \\{Report\\}} \\par }"},
     {"\\pard  \\par \\pard \\s15\\qc"},
     {L"My {Report}"},
     {}},
    {"AnEmptyTitleIsTheInspectionType",
     STYLE_3_COLUMN,
     {{"YesNo35", "-1"}},
     L"",
     {"{\\cs17\\b\\fs28 Home} \\par }"},
     {},
     {},
     {}},
    {"WithoutSectionBreaksCategoriesRunOn",
     STYLE_4_COLUMN,
     {},
     L"My Report",
     {"\\pard  \\par \\pard \\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs28 Exterior\\par}"},
     {"\\sect"},
     {},
     {L"My Report"}},
    {"WithoutCompanyInfoNoCompanyHeader",
     STYLE_4_COLUMN,
     {{"YesNo0", "0"}},
     L"",
     {},
     {"{\\header"},
     {},
     {L"Smith {Inspections}", L"555-0100"}},
    {"OwnDefinitionsReplaceTheBuiltInOnes",
     STYLE_3_COLUMN,
     {{"String6", "'Defs {x}'"}},
     L"",
     {},
     {},
     {L"Defs {x}"},
     {L"Lacks Maintenance"}},
    {"TwoColumnDefinitionsHaveTheirHeading",
     STYLE_2_COLUMN,
     {{"String6", "'2 terms {x}'"}},
     L"",
     {"\\b DEFINITION OF TERMS \\b0\\par\\par \\fs24 2 terms \\{x\\}\\par\\par"},
     {},
     {},
     {}},
    {"NoStepNumbersWithoutAFirstColumn",
     STYLE_2_COLUMN,
     {{"ColumnWidth1", "0.05"}},
     L"",
     {"\\cellx-36\\cellx2124\\cellx3564", "\\b \\cell Component\\par\\cell Comments\\cell\\b0\\row",
      "\\intbl\\keepn\\ql \\cell\\ql Covering"},
     {"\\b Step #"},
     {},
     {L"1.1"}},
    {"FontSizeTenInTheRows",
     STYLE_3_COLUMN,
     {{"ReportFontSize", "10"}},
     L"",
     {"\\trowd\\trgaph108\\trleft-108\\fs20\\trhdr\\cellx612", "{\\cs17\\fs20\\par Exterior notes"},
     {"\\fs24\\trhdr"},
     {},
     {}},
    {"FontNameIsEscaped",
     STYLE_4_COLUMN,
     {{"ReportFontName", "'My {Font}'"}},
     L"",
     {"{\\f1\\fnil My \\{Font\\};}"},
     {},
     {},
     {}},
    {"MaterialsDelimiterFromTheOptions",
     STYLE_4_COLUMN,
     {{"String7", "' -'"}},
     L"",
     {},
     {},
     {L"Asphalt - Slate.  "},
     {}},
};

class StandardOptionsTest : public RtfReportTest, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(StandardOptionsTest, ChangesTheReportAsTheOptionSays)
{
    const OptionsCase& c = GetParam();
    AddFixtureInspection(c.style);
    // Stored after the inspection and before the writer exists, so that the run sees the changed
    // options. An empty list tests the fixture's defaults.
    for (const auto& [column, value] : c.options)
        SetOption(column, value);
    CStandardRTFFile writer;
    // The cases run with pictures included, as RunStandard does, but need their own writer to pass
    // a title.
    writer.SetIncludePictures(TRUE);
    const std::string rtf = RunWriter(writer, 42, RTF_KIND_INSPECTION, "out.rtf", c.title);
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    ExpectInRtf(rtf, check, c.fragments, c.absentFragments, c.texts, c.absentTexts);
}

INSTANTIATE_TEST_SUITE_P(Options, StandardOptionsTest, ::testing::ValuesIn(kOptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

class StandardPicturesTest : public RtfReportTest {};

TEST_F(StandardPicturesTest, LogoAndHousePhotoComeBeforeTheStepPictures)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    const QByteArray logo = WriteJpeg("Program Files/Kestrune/Logos/logo1.jpg", 20, 10);
    // The photo is found by its name, built from the document number: "A/42" gives
    // HousePhotoA42.jpg, without the slash.
    const QByteArray house = WriteJpeg("HousePhotoA42.jpg", 30, 20);
    const std::string rtf = RunStandard(42, RTF_KIND_INSPECTION);
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    // Four pictures are the logo, the house photo, the JPEG step picture and the GIF one.
    // Asserting the count first keeps the indexing below in range.
    ASSERT_EQ(check.pictures.size(), 4u);
    EXPECT_EQ(check.pictures[0].bytes, logo);
    EXPECT_EQ(check.pictures[1].bytes, house);
    // The logo follows the page number inside the header, aligned left; the house photo further
    // down is centred with \qc. The differing lead-in tells the two apart, as the picture words
    // are the same.
    EXPECT_EQ(CountOf(rtf, "\\i0\\pard \\ql{\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0"
                           "\\piccropt0\\piccropb0\\jpegblip "),
              1);
    EXPECT_EQ(CountOf(rtf, "} {\\cs17 \\par} \\s15\\qc"), 1);
    EXPECT_EQ(CountOf(rtf, "\\qc {\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0"
                           "\\piccropb0\\jpegblip "),
              1);
}

TEST_F(StandardPicturesTest, PicturesLeftOutLeaveTheTextsAsTheyAre)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    WriteJpeg("Program Files/Velmora/Logos/logo1.jpg", 20, 10);
    const std::string with = RunStandard(42, RTF_KIND_INSPECTION, "with.rtf");
    // SetIncludePictures isn't called on this writer, so it runs with the default, which leaves
    // pictures out.
    CStandardRTFFile writer;
    const std::string without = RunWriter(writer, 42, RTF_KIND_INSPECTION, "without.rtf");
    const RtfCheck withCheck = CheckRtf(with);
    const RtfCheck withoutCheck = CheckRtf(without);
    ASSERT_TRUE(withoutCheck.Ok()) << withoutCheck.problem;
    // The logo and the two step pictures; this test writes no house photo.
    EXPECT_EQ(withCheck.pictures.size(), 3u);
    EXPECT_TRUE(withoutCheck.pictures.empty());
    // 8747 is the cell edge of a picture row, so none of those rows may remain, not even empty
    // ones.
    EXPECT_EQ(CountOf(without, "\\cellx8747"), 0);
    // The logo's paragraph stays; the rows are the same.
    EXPECT_EQ(CountOf(without, "\\i0\\pard {\\cs17 \\par} "), 1);
    for (const RtfCheck* check : {&withCheck, &withoutCheck})
        EXPECT_TRUE(check->HasText(L"1.1|Covering|Asphalt, Slate.  |Marginal|Worn {edge} near C:\\temp\\new"));
}

// The picture row stays, the note in its cell naming the file as the
// printed report does, and a message names it.
TEST_F(StandardPicturesTest, AMissingPictureFileIsNamedInItsRow)
{
    AddFixtureInspection(STYLE_3_COLUMN);
    // Only the file goes; the step in the database still names it, so the writer finds out when it
    // tries to read it.
    std::filesystem::remove(device.HostPath("My Documents/roof.jpg"));
    const std::string rtf = RunStandard(42, RTF_KIND_INSPECTION);
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    ASSERT_EQ(check.pictures.size(), 1u);
    EXPECT_EQ(check.pictures[0].blip, "pngblip");
    // Two picture rows remain: one holds the note and the other the GIF.
    EXPECT_EQ(CountOf(rtf, "\\cellx8747"), 2);
    // The path's backslashes are doubled because the note is escaped like user text. The braces
    // end the italics before the cell closes.
    EXPECT_EQ(CountOf(rtf, "\\cellx8747\\intbl\\ql{\\i The report leaves out this picture: "
                           "\\\\My Documents\\\\roof.jpg (the file cannot be found)}\\cell\\row"),
              1)
        << rtf;
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.Find(L"\\My Documents\\roof.jpg"), -1);
}

TEST_F(StandardPicturesTest, AFileThatHoldsNoPictureIsNamedAndLeftOut)
{
    AddFixtureInspection(STYLE_3_COLUMN);
    // Overwrites the fixture's JPEG, so the file exists and can be read but doesn't decode. The
    // GIF is then the one picture left.
    device.WriteFile("My Documents/roof.jpg", "not a picture at all");
    const RtfCheck check = CheckRtf(RunStandard(42, RTF_KIND_INSPECTION));
    EXPECT_TRUE(check.Ok()) << check.problem;
    EXPECT_EQ(check.pictures.size(), 1u);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.Find(L"\\My Documents\\roof.jpg"), -1);
}

TEST_F(StandardPicturesTest, CameraPhotosShrinkToTheirCell)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    WriteJpeg("My Documents/roof.jpg", 2000, 1500);  // 30000 twips at 96 pixels an inch
    const RtfCheck check = CheckRtf(RunStandard(42, RTF_KIND_INSPECTION));
    ASSERT_EQ(check.pictures.size(), 2u);
    // The cell is 8747 + 108 = 8855 twips wide, less a gap of 108 on both sides, which leaves
    // 8639. The height keeps the proportion: 22500 * 8639 / 30000 = 6479.25, cut to 6479.
    EXPECT_EQ(check.pictures[0].widthGoal, 8639);
    EXPECT_EQ(check.pictures[0].heightGoal, 6479);
    EXPECT_EQ(check.pictures[1].widthGoal, 0);  // the small GIF fits
}

TEST_F(StandardPicturesTest, AReportWithNothingToWriteIsStillADocument)
{
    // An inspection without categories or steps, so both kinds of report have nothing to list.
    AddInspection(7, STYLE_4_COLUMN, "7");
    for (int kind : {RTF_KIND_INSPECTION, RTF_KIND_SUMMARY}) {
        // The kind is part of the file name, so the second run doesn't write over the first one's
        // file.
        const std::string rtf = RunStandard(7, kind, "empty" + std::to_string(kind) + ".rtf");
        const RtfCheck check = CheckRtf(rtf);
        EXPECT_TRUE(check.Ok()) << check.problem;
        EXPECT_TRUE(check.HasText(L"NO SUMMARY ITEMS WERE FOUND")) << kind;
        EXPECT_TRUE(check.HasText(L"SUMMARY REPORT")) << kind;
    }
}

}  // namespace
