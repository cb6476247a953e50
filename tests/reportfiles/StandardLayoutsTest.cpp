// The standard inspection report in each layout, written from the fixture
// inspection: a sound document whose texts read back as stored, in the
// structure of its layout.
#include <gtest/gtest.h>

#include <QImage>

#include "reportfiles/ReportKinds.h"
#include "reportfiles/StandardRTFFile.h"
#include "tests/reportfiles/PrintCases.h"
#include "tests/reportfiles/RtfReportFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Writes the fixture inspection in each report layout and checks the result twice: as raw RTF for
// the control words of the layout, and as the visible text that CheckRtf reads back. The layout
// table drives the main test. Two further suites look at category headings, with and without
// section breaks, and at braces and backslashes in titles. The data and options must be stored
// before the writer runs, and CheckRtf must accept the document before its text or pictures are
// worth comparing.
struct LayoutCase {
    const char* name;
    int style;
    std::vector<std::string> fragments;  // in the raw file
    std::vector<std::string> absentFragments;
    std::vector<std::wstring> texts;  // in the visible text
    std::vector<std::wstring> absentTexts;
    // False for a layout that writes no step pictures; the test then expects none and stops before
    // the picture checks.
    bool pictures;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

// The \cellx values are right cell edges in twips, 1440 to the inch, from a row that starts at
// -108. The first cell is 612 + 108 = 720 twips or half an inch wide, and the last is 9972 - 5652
// = 4320 twips or three inches.
const std::string kFourColumnRow =
    "\\trowd\\trgaph108\\trleft-108\\fs24\\trhdr\\cellx612\\cellx2772\\cellx4212\\cellx5652\\cellx9972\\intbl\\ql ";
// The closing \intbl matters: it ends the list of edges, so this string can't match inside a
// four-column row, where \cellx9972 follows \cellx5652. The tests rely on that when they list
// another layout's row as absent.
const std::string kThreeColumnRow =
    "\\trowd\\trgaph108\\trleft-108\\fs24\\trhdr\\cellx612\\cellx2772\\cellx4212\\cellx5652\\intbl\\ql ";
// Matches only rows without a picture below them, because a row that keeps with its picture has
// \keepn between \intbl and \ql.
const std::string kTwoColumnRow =
    "\\trowd\\trgaph108\\trleft-108\\fs24\\trhdr\\cellx612\\cellx2772\\cellx4212\\intbl\\ql ";
const std::string kFourColumnHeader =
    "\\trowd\\trgaph108\\trleft-108\\trhdr\\fs24\\cellx612\\cellx2772\\cellx4212\\cellx5652\\cellx9972\\intbl"
    "\\b Step #\\cell Item\\cell Materials\\par\\cell Rating\\cell Remarks\\cell\\b0\\row";
// In a heading row \trhdr comes before \fs24, while the step rows have them the other way round.
// The \par inside the Component cell is why the visible text reads "Component", a line break and
// then the cell mark.
const std::string kThreeColumnHeader =
    "\\trowd\\trgaph108\\trleft-108\\trhdr\\fs24\\cellx612\\cellx2772\\cellx4212\\cellx5652\\intbl"
    "\\b Step #\\cell Component\\par\\cell Rating\\cell Comments\\cell\\b0\\row";
const std::string kTwoColumnHeader = "\\b Step #\\cell Component\\par\\cell Comments\\cell\\b0\\row";
const std::string kFrenchHeader = "\\b Etape\\cell Composante\\par\\cell Commentaires\\cell\\b0\\row";
// A picture row has a single cell that ends at 8747. The string stops before the picture kind, so
// it matches JPEG and PNG rows alike.
const std::string kPictureRow = "\\trowd\\trgaph108\\trleft-108\\trhdr\\cellx8747\\intbl\\ql{\\pict"
                                "\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0\\piccropb0";

// Visible text as CheckRtf returns it, with the escapes undone and \par read as a line feed. The
// backslashes and braces must come back exactly as the user typed them.
const std::wstring kCommentOne = L"Worn {edge} near C:\\temp\\new\nsecond line";
const std::wstring kCommentTwo = L"2 storey \u00E9 \u20AC \u65E5\nlone line";

// In the visible texts a bar ends a cell and \n ends a paragraph. The same step shows how the
// layouts differ: four columns give Materials, Rating and Remarks a cell each, three put the
// materials in front of the comments, and two also move the rating there, as in "Marginal.
// Asphalt, Slate.". The full narrative differs most: it has no table rows and does print the text
// of "Omit" steps, which the other layouts leave out.
const LayoutCase kLayouts[] = {
    {"FourColumn",
     STYLE_4_COLUMN,
     {kFourColumnRow, "\\cell \\b Marginal", "\\cell \\b \\cf6 Hazardous", "\\b GENERAL INFORMATION \\b0", kPictureRow},
     {"GENERAL CONDITIONS"},
     {L"1.1|Covering|Asphalt, Slate.  |Marginal|" + kCommentOne, L"1.2|flashing|", kCommentTwo,
      L"Step #|Item|Materials\n|Rating|Remarks|", L"Exterior notes", L"Attic notes", L"Lacks Maintenance",
      L"***Picture-3;Scaling=100***", L"Smith {Inspections}",
      L"Roof\n \nRoof {comments}\n\nStep #|Item|Materials\n|Rating|Remarks|\n1.1|Covering|"},
     {L"DUPLICATE TITLE TEXT", L"NOT PRESENT TEXT", L"OMITTED TEXT", L"Basement"},
     true},
    {"ThreeColumn",
     STYLE_3_COLUMN,
     {kThreeColumnRow, kThreeColumnHeader, "\\b GENERAL INFORMATION \\b0"},
     {kFourColumnRow},
     {L"1.1|Covering|Marginal|Asphalt, Slate.  " + kCommentOne,
      L"Roof\n \nRoof {comments}\n\nStep #|Component\n|Rating|Comments|\n1.1|Covering|"},
     {L"DUPLICATE TITLE TEXT", L"NOT PRESENT TEXT", L"OMITTED TEXT"},
     true},
    {"TwoColumn",
     STYLE_2_COLUMN,
     {kTwoColumnRow, kTwoColumnHeader, "\\fs28\\qc\\b GENERAL CONDITIONS \\b0"},
     {kThreeColumnRow, "Lacks Maintenance"},
     {L"1.1|Covering|Marginal. Asphalt, Slate.  " + kCommentOne, L"2.2|Trim|Painted|", L"GENERAL INFORMATION",
      L"General \u00E9 notes  end", L"Inspector: \tJo Smith#TX1234", L"Dwelling Address: \t12 Elm St",
      // The opening's heading stands for the first category's own.
      L"GENERAL CONDITIONS \n\n \nRoof {comments}\n\n1.1|Covering|"},
     {L"\nRoof\n", L"OMITTED TEXT", L"Comments. "},
     true},
    {"TwoColumnFrench",
     STYLE_2_COLUMN_FRENCH,
     {kTwoColumnRow, kFrenchHeader, "CONDITIONS GENERALES", "\\b INFORMATION GENERALE"},
     {kTwoColumnHeader, "GENERAL CONDITIONS", "GENERAL INFORMATION"},
     {L"Inspecteur: \tJo Smith#TX1234", L"Adresse: \t12 Elm St", L"Client Name: \tJo {Client}"},
     {L"Inspector:", L"Dwelling Address:"},
     true},
    {"Narrative",
     STYLE_NARRATIVE,
     {"\\par\\par\\fs28\\qc\\b Roof \\b0", "\\i Marginal\\i0 ", kPictureRow},
     {kTwoColumnRow, "\\cellx612"},
     {L"Covering\nMarginal\nAsphalt, Slate.   " + kCommentOne, L"flashing\nFunctional\n" + kCommentTwo,
      L"Roof \n\nRoof {comments}\n", L"Exterior\n\nExterior notes"},
     {L"DUPLICATE TITLE TEXT", L"NOT PRESENT TEXT", L"OMITTED TEXT"},
     true},
    {"FullNarrative",
     STYLE_FULL_NARRATIVE,
     {"\\fs32 \\b Roof\\b0\\par \\fs24 \\ql \\par "},
     {"\\trowd", "WriteHeader", "\\fs28\\qc\\b "},
     {L"Roof\n\n" + kCommentOne + L" " + kCommentTwo, L"Attic\n\nOMITTED TEXT", L"Exterior\n\nLoose panel"},
     {L"DUPLICATE TITLE TEXT", L"NOT PRESENT TEXT"},
     false},
};

class StandardLayoutTest : public RtfReportTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(StandardLayoutTest, WritesTheFixtureInItsLayout)
{
    const LayoutCase& c = GetParam();
    AddFixtureInspection(c.style);
    const std::string rtf = RunStandard(42, RTF_KIND_INSPECTION);
    const RtfCheck check = CheckRtf(rtf);
    // Stops here when the RTF is unsound, since the text and pictures taken from such a file would
    // only give misleading failures.
    ASSERT_TRUE(check.Ok()) << check.problem;
    ExpectInRtf(rtf, check, c.fragments, c.absentFragments, c.texts, c.absentTexts);
    // Every layout: the prologue tables, the header texts escaped, the texts
    // with a leading digit or lower-case letter kept whole.
    EXPECT_EQ(CountOf(rtf, "{\\colortbl;\\red0\\green0\\blue0;"), 1);
    EXPECT_TRUE(check.HasText(L"Jo {Client}"));
    EXPECT_TRUE(check.HasText(L"Footer text"));
    EXPECT_TRUE(check.HasText(L"Legal text"));
    EXPECT_TRUE(check.HasText(L"2 storey"));
    // The comment "2 storey" starts with a digit. Written straight after \fs24 with no blank
    // between them, it would become the control word \fs242 and the text would lose its 2.
    EXPECT_EQ(check.CountWord("fs242"), 0);

    if (!c.pictures) {
        EXPECT_TRUE(check.pictures.empty());
        return;
    }
    // The JPEG as it is, the GIF as a PNG of its size; "Omit" has none.
    ASSERT_EQ(check.pictures.size(), 2u);
    EXPECT_EQ(check.pictures[0].blip, "jpegblip");
    // The JPEG must be embedded byte for byte; decoding and compressing it again would change the
    // bytes and fail here.
    EXPECT_EQ(check.pictures[0].bytes.toStdString(), device.ReadFile("My Documents/roof.jpg"));
    EXPECT_EQ(check.pictures[1].blip, "pngblip");
    const QImage png = QImage::fromData(check.pictures[1].bytes, "PNG");
    EXPECT_EQ(png.size(), QSize(3, 2));
    // Comparing one pixel of the decoded PNG shows that the GIF's image survived the conversion,
    // not just its size.
    EXPECT_EQ(QColor(png.pixel(1, 0)), QColor(0, 255, 0));
}

INSTANTIATE_TEST_SUITE_P(Layouts, StandardLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return CaseName(info.param.name); });

class TableHeadingsTest : public RtfReportTest, public ::testing::WithParamInterface<int> {};

// With 3 and 4 columns the first category is headed as every later one: its
// title, its comments and the column header row, once each.
TEST_P(TableHeadingsTest, EveryCategoryHasItsTitleCommentsAndColumnHeadings)
{
    AddFixtureInspection(GetParam());
    const std::string rtf = RunStandard(42, RTF_KIND_INSPECTION);
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    // The headings in visible form, so that the loop below can tie them to the text just before
    // them.
    const std::wstring headings = GetParam() == STYLE_4_COLUMN ? L"Step #|Item|Materials\n|Rating|Remarks|"
                                                               : L"Step #|Component\n|Rating|Comments|";
    // Attic's steps are all "Omit": its heading comes without rows.
    EXPECT_EQ(CountOf(rtf, "\\b Step #\\cell"), 3);
    for (const wchar_t* category :
         {L"Roof\n \nRoof {comments}", L"Exterior\n \nExterior notes", L"Attic\n \nAttic notes"}) {
        // The parentheses make L"\n\n" + headings a std::wstring first; adding two plain wide
        // literals or pointers would not compile.
        EXPECT_TRUE(check.HasText(category + (L"\n\n" + headings))) << CString(category).ToUtf8();
    }
    // The first and last positions are equal only when the text occurs once. The loop above has
    // already checked that it occurs at all.
    EXPECT_EQ(check.text.find(L"Roof {comments}"), check.text.rfind(L"Roof {comments}"));
}

// With section breaks between categories the first category starts its
// section too, after the opening's pages, under the report title.
TEST_P(TableHeadingsTest, WithSectionBreaksEveryCategoryStartsASection)
{
    AddFixtureInspection(GetParam());
    // The option has to be stored before the writer runs. Here -1 turns the section breaks on.
    SetOption("YesNo35", "-1");
    CStandardRTFFile writer;
    const std::string rtf = RunWriter(writer, 42, RTF_KIND_INSPECTION, "sections.rtf", L"My Report");
    ASSERT_TRUE(CheckRtf(rtf).Ok());
    const std::string sectionStart = "\\pard \\sect \\sectd \\linex0\\endnhere {\\header ";
    // Three sections stand for Roof, Exterior and Attic. The repeated Roof and the category marked
    // not present start none.
    EXPECT_EQ(CountOf(rtf, sectionStart), 3);
    // The opening's pages must come before the first section. If the text on the left were
    // missing, find would return npos, the largest value, and the comparison would fail.
    EXPECT_LT(rtf.find("GENERAL INFORMATION"), rtf.find(sectionStart));
    EXPECT_LT(rtf.find(sectionStart), rtf.find("{\\cs17\\b\\fs28 Roof\\par}"));
}

INSTANTIATE_TEST_SUITE_P(Columns, TableHeadingsTest, ::testing::Values(STYLE_4_COLUMN, STYLE_3_COLUMN),
                         [](const auto& info) { return CaseName("style", info.param); });

}  // namespace

namespace {

class BracedTitlesTest : public RtfReportTest, public ::testing::WithParamInterface<int> {};

// Titles, step numbers and the names given to the export are escaped in
// every layout; the first category's title heads it in every layout but 2
// columns, which head it "GENERAL CONDITIONS".
TEST_P(BracedTitlesTest, BracesAndBackslashesInTitlesAreEscaped)
{
    AddInspection(7, GetParam(), "7");
    AddCategory(70, 7, 1, "Roof {main}", "");
    // The braces in the title and in the other names are deliberately unbalanced in places. A
    // single one written unescaped would open or close a group and make CheckRtf reject the
    // document.
    AddStep(701, 70, "{1}", "Cover\\ing}", "Marginal", "text one");
    AddCategory(71, 7, 2, "Yard \\ {back}", "");
    AddStep(711, 71, "2}", "Fence{", "Functional", "text two");
    SetOption("YesNo35", "-1");
    CStandardRTFFile writer;
    const RtfCheck check = CheckRtf(RunWriter(writer, 7, RTF_KIND_INSPECTION, "braces.rtf", L"Title {x}"));
    ASSERT_TRUE(check.Ok()) << check.problem;
    EXPECT_TRUE(check.HasText(L"Yard \\ {back}"));
    // Comparing with a condition checks both ways: the step title must appear in the other layouts
    // and must be absent from the full narrative, which prints comments without step titles.
    EXPECT_EQ(check.HasText(L"Fence{"), GetParam() != STYLE_FULL_NARRATIVE);
    EXPECT_EQ(check.HasText(L"Roof {main}"), GetParam() != STYLE_2_COLUMN);
    // The cell marks in the expected text exist only in the table layouts, so the narrative styles
    // skip this check.
    if (GetParam() == STYLE_2_COLUMN || GetParam() == STYLE_4_COLUMN) {
        EXPECT_TRUE(check.HasText(L"{1}|Cover\\ing}|"));
        EXPECT_TRUE(check.HasText(L"Title {x}"));
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, BracedTitlesTest,
                         ::testing::Values(STYLE_4_COLUMN, STYLE_2_COLUMN, STYLE_NARRATIVE, STYLE_FULL_NARRATIVE),
                         [](const auto& info) { return CaseName("style", info.param); });

}  // namespace
