// The Texas property inspection report: the cover page, the categories and
// their item rows, the check-box marks and the step pictures.
#include <gtest/gtest.h>

#include "reportfiles/ReportKinds.h"
#include "reportfiles/TexasInspectionRTFFile.h"
#include "reportfiles/TexasMarks.h"
#include "tests/reportfiles/TexasReportFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Writes the Texas inspection report for inspection 44 and checks its raw RTF and its visible
// text. AddTexasCase() stores the data, Report() writes and parses the file, and the result stays
// in check, so the calls have to come in that order. The free function MarksOfRating, which turns
// a rating into box marks, is tested apart from the database with a table of ratings.
class TexasInspectionTest : public TexasReportTest {
protected:
    // A repeated category title, one marked not present, one of "Omit"
    // steps only, every mark, a lower-case "omit", braces, CR LF and a
    // picture.
    void AddTexasCase()
    {
        AddTexasInspection(44);
        // The category comment is there to be missed: the report must not print it.
        AddCategory(10, 44, 1, "Structural", "CATEGORY COMMENTS");
        // The materials "Slab;" come out as "Slab." on a line of their own before the comment. The
        // picture is named here but appears only when Report() is called with true.
        Step(10, L"1.1", L"Foundation", L"I Inspected", L"Slab {ok}", L"Other", L"Slab;", L"\\My Documents\\roof.jpg");
        // CR LF must become a single \par, not two.
        Step(10, L"1.2", L"Roof", L"R Repair", L"Leak\r\nsecond");
        Step(10, L"1.3", L"Attic", L"Omit", L"OMITTED TEXT");
        Step(10, L"1.4", L"Doors", L"omit", L"lower-case omit");
        // The flag marks the category as not present, yet its heading and its step are still
        // expected in the report.
        AddCategory(20, 44, 2, "Not Here", "", true);
        Step(20, L"2.1", L"Pool", L"NP Not Present", L"None");
        // A second category with a title already used adds neither a heading nor its step, which
        // is why "DUPLICATE TEXT" must be absent.
        AddCategory(30, 44, 3, "Structural");
        Step(30, L"3.1", L"Dup", L"I Inspected", L"DUPLICATE TEXT");
        AddCategory(40, 44, 4, "Omitted only");
        Step(40, L"4.1", L"Shed", L"Omit", L"OMITTED TOO");
        AddCategory(50, 44, 5, "Plumbing");
        Step(50, L"5.1", L"Heater", L"NI Not Inspected", L"Locked {closet}");
        // The file only has to exist by the time the report is written, so it may follow the step
        // that names it.
        WriteJpeg("My Documents/roof.jpg", 40, 30);
    }

    std::string Report(bool pictures = false)
    {
        CTexasInspectionRTFFile writer;
        writer.SetIncludePictures(pictures ? TRUE : FALSE);
        // The typed title is passed in to show that this report ignores it; the first test looks
        // for "Typed" and must not find it.
        return Run(writer, 44, RTF_KIND_INSPECTION, "Texas.rtf", L"Typed {title}");
    }
};

TEST_F(TexasInspectionTest, CoverPageThenEveryCategoryWithItsItems)
{
    AddTexasCase();
    const std::string rtf = Report();
    // Each text is searched for after the end of the one before, so the list also proves the
    // order. The first category's heading has four tabs, the later ones one.
    ExpectInOrder({L"PROPERTY INSPECTION REPORT\tFile #:T/44", L"Prepared For:|Jo {Client}|", L"(Name of Client)",
                   L"Concerning:|12 Elm St|", L"By:|Jo Smith#TX1234\t3/5/2006|",
                   L"(Name and License Number of Inspector)\t(Date)", L"Legal text",
                   L"\tADDITIONAL INFORMATION PROVIDED BY INSPECTOR\n\n", L"General \u00E9 notes",
                   L"This report is not complete", L"\t\t\t\tStructural\n", L"1.1\n|Foundation\n|Slab.  \nSlab {ok}\n|",
                   L"1.2\n|Roof\n|Leak\n", L"1.4\n|Doors\n|lower-case omit", L"\tNot Here\n", L"2.1\n|Pool\n|None",
                   L"\tOmitted only\n", L"\tPlumbing\n", L"5.1\n|Heater\n|Locked {closet}"});
    for (const wchar_t* absent : {L"OMITTED", L"DUPLICATE", L"CATEGORY COMMENTS", L"Typed"})
        EXPECT_FALSE(check.HasText(absent)) << CString(absent).ToUtf8();
    // Five categories less the repeated title give four category pages. That is the 4 of "Report
    // Identification", and it equals the one header after \sect\sectd plus the three without a
    // section break. The cover page has no such line.
    const std::vector<std::pair<std::string, int>> counts = {
        {"\\fs28\\brdrb\\brdrs\\brdrw10\\brsp20\\tab PROPERTY INSPECTION REPORT\\tab\\fs24 File #:T/44} \\par}", 1},
        {"{\\fs18 Promulgated by the Texas Real Estate Commission(TREC) ", 1},
        {"\\pard\\sect\\sectd\\linex0\\endnhere{\\header ", 1},
        {"\\pard\\linex0\\endnhere{\\header ", 3},
        {"{\\b\\fs20 Report Identification }{\\fs20\\ul 12 Elm St\\tab Doc# T/44}", 4},
        {"This report is not complete", 1},
        {"\\par\\par \\b\\fs24\\tab\\tab\\tab\\tab Structural\\par", 1},
        {"{\\b\\fs24\\tab Not Here\\par}", 1},
        {"I\\cell  NI\\cell NP\\cell R\\cell Inspection Item" + std::string(22, ' ') + "Comments\\cell }", 7},
        {"{\\footer \\pard\\plain \\qc\\widctlpar\\brdrt\\brdrs\\brdrw10\\brsp20\\tx2070\\tx3240 {\\fs18 Footer text"
         "\\par }",
         4},
    };
    for (const auto& [fragment, count] : counts)
        EXPECT_EQ(CountOf(rtf, fragment), count) << fragment;
    // The last brace closes the group opened by {\rtf1; a file without it would be cut short.
    EXPECT_EQ(rtf.back(), '}');
}

TEST_F(TexasInspectionTest, EachItemHasItsBoxesASpacerAndItsRow)
{
    AddTexasCase();
    const std::string rtf = Report();
    // The mark row has seven cells: I, NI, NP and R stand in the first, third, fifth and seventh,
    // with narrow gaps between them. "R Repair" thus gives X in the first and the last cell. The
    // five items have five different mark patterns, so each fragment can be expected exactly once.
    const std::vector<std::string> once = {
        // I; the title ends its bold.
        "{X\\cell \\cell \\cell \\cell \\cell \\cell \\cell }\\pard \\nowidctlpar\\widctlpar\\intbl\\adjustright {\\row }"
        "\\pard\\nowidctlpar\\widctlpar\\adjustright{\\fs8\\cgrid0\\par}"
        "\\trowd \\trgaph108\\trleft-108\\cellx1710\\cellx2160\\cellx4590\\cellx9810"
        "\\pard \\nowidctlpar\\widctlpar\\intbl\\adjustright{\\cell}{\\b 1.1\\par\\cell\\ql Foundation\\b0"
        "\\par\\cell\\ql Slab.  \\par Slab \\{ok\\}\\par\\cell\\row}",
        // R marks I and R; a bold rating keeps the texts bold.
        "{X\\cell \\cell \\cell \\cell \\cell \\cell X\\cell }",
        "{\\cell}{\\b 1.2\\par\\cell\\ql Roof\\par\\cell\\ql Leak\\par \nsecond\\par\\cell\\row}",
        // NP has no blank after its mark; NI.
        "{\\cell \\cell \\cell \\cell X\\cell\\cell \\cell }",
        "{\\cell \\cell X\\cell \\cell \\cell \\cell \\cell }",
        // "omit" is a rating like any other and marks nothing.
        "{\\cell \\cell \\cell \\cell \\cell \\cell \\cell }",
    };
    for (const std::string& fragment : once)
        EXPECT_EQ(CountOf(rtf, fragment), 1) << fragment;
    // Only the start of the row's definition, up to its second cell, is compared here; the next
    // check covers the end, where the last cell closes at 1716.
    const std::string boxRow =
        "\\trowd\\trleft-115\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 "
        "\\trbrdrr\\brdrs\\brdrw10 \\trbrdrh\\brdrs\\brdrw10 \\trbrdrv\\brdrs\\brdrw10 "
        "\\clvertalt\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 \\cltxlrtb \\cellx159"
        "\\clvertalt\\clbrdrl\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 \\cltxlrtb \\cellx404";
    // One box row for each printed item: 1.1, 1.2, 1.4, 2.1 and 5.1.
    EXPECT_EQ(CountOf(rtf, boxRow), 5);
    EXPECT_EQ(CountOf(rtf, "\\cltxlrtb \\cellx1716\\pard \\s16\\qc\\nowidctlpar\\widctlpar\\intbl\\adjustright"
                           "\\f4\\fs20\\cgrid{"),
              5);
    // Step 1.1 names a picture, but Report() leaves pictures off by default.
    EXPECT_TRUE(check.pictures.empty());
}

// The four flags stand in the order inspected, not inspected, not present, repair.
struct MarkCase {
    const wchar_t* rating;
    TexasMarks marks;
};

class TexasMarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(TexasMarkTest, TheLeadingLettersAndTheirBlankMarkTheBoxes)
{
    const TexasMarks got = MarksOfRating(GetParam().rating);
    const TexasMarks& want = GetParam().marks;
    EXPECT_EQ(got.inspected, want.inspected);
    EXPECT_EQ(got.notInspected, want.notInspected);
    EXPECT_EQ(got.notPresent, want.notPresent);
    EXPECT_EQ(got.repair, want.repair);
}

// A letter counts only when a blank follows it: "Inspected" and a bare "NI" mark nothing, and
// neither does the lower-case "r repair". R and C also mark the item as inspected, so "R Repair"
// sets two boxes.
INSTANTIATE_TEST_SUITE_P(Ratings, TexasMarkTest,
                         ::testing::Values(MarkCase{L"I Inspected", {true, false, false, false}},
                                           MarkCase{L"R Repair", {true, false, false, true}},
                                           MarkCase{L"C Comment", {true, false, false, false}},
                                           MarkCase{L"NI Not Inspected", {false, true, false, false}},
                                           MarkCase{L"NP Not Present", {false, false, true, false}},
                                           MarkCase{L"Inspected", {false, false, false, false}},
                                           MarkCase{L"NI", {false, false, false, false}},
                                           MarkCase{L"r repair", {false, false, false, false}},
                                           MarkCase{L"", {false, false, false, false}}),
                         [](const auto& info) { return CaseName(info.param.rating); });

TEST_F(TexasInspectionTest, NothingToExportStillGivesTheCoverPage)
{
    AddTexasInspection(44);
    AddCategory(10, 44, 1, "Structural");
    // With neither rating nor comment the step has nothing to print, and its category gets no
    // page. A category whose steps are all "Omit" is different: its heading is printed, as the
    // first test expects.
    Step(10, L"1.1", L"Foundation", L"", L"");
    const std::string rtf = Report();
    EXPECT_TRUE(check.HasText(L"Prepared For:"));
    EXPECT_FALSE(check.HasText(L"Report Identification"));
    // "end " closes the general notes, so nothing but the document's own brace may follow them. A
    // text shorter than five characters would make substr throw.
    EXPECT_EQ(rtf.substr(rtf.size() - 5), "end }");
}

TEST_F(TexasInspectionTest, IncludedPicturesFollowTheirItemRow)
{
    AddTexasCase();
    const std::string rtf = Report(true);
    // ASSERT rather than EXPECT, because the next line reads the first element.
    ASSERT_EQ(check.pictures.size(), 1u);
    EXPECT_EQ(check.pictures[0].blip, "jpegblip");
    // The picture has a row of its own, one cell wide, after the item row and a spacer. Its right
    // edge, 9810, is that of the item row, so the two line up.
    EXPECT_EQ(CountOf(rtf,
                      "Slab \\{ok\\}\\par\\cell\\row}\\pard\\nowidctlpar\\widctlpar\\adjustright{\\fs8\\cgrid0\\par}"
                      "\\trowd \\trgaph108\\trleft-108\\cellx9810"
                      "\\pard \\qc\\nowidctlpar\\widctlpar\\intbl\\adjustright {\\pict"
                      "\\picscalex100\\picscaley100"),
              1);
}

TEST_F(TexasInspectionTest, TheFileNameIsFixedAndCancelLeavesNoFile)
{
    AddTexasCase();
    // The id has to be that of the inspection added above; the writer's type goes in as the
    // template argument.
    ExpectProposedNameAndCancel<CTexasInspectionRTFFile>(44, RTF_KIND_INSPECTION, L"TexasInspection1.rtf");
}

}  // namespace
