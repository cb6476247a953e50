// The summary report of the standard writer: which steps it lists, its
// opening, its headings and its rows.
#include <gtest/gtest.h>

#include "reportfiles/ReportKinds.h"
#include "reportfiles/StandardRTFFile.h"
#include "tests/reportfiles/RtfReportFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Runs the standard writer for inspection 42 and compares the RTF it gives with expected
// fragments. Summary() builds the inspection, writes the file and returns its raw text for checks
// on control words, while the parsed form stays in check for checks on visible text. A test
// therefore has to call Summary() before it looks at check, and has to set its options before that
// call. The date test goes round the helper, because it changes the inspection between loading and
// writing.
class StandardSummaryTest : public RtfReportTest {
protected:
    std::string Summary(const CString& filter, int style = STYLE_4_COLUMN)
    {
        AddFixtureInspection(style);
        // Gives the filter "Data" a step to find; it has to be added before the writer runs.
        AddStep(203, 20, "2.3", "Age", "Data", "12 years");
        CStandardRTFFile writer;
        // Pictures are asked for on purpose, so that the empty picture list in the opening test
        // comes from the kind of report and not from the switch.
        writer.SetIncludePictures(TRUE);
        writer.SetRatingFilter(filter);
        const std::string rtf = RunWriter(writer, 42, RTF_KIND_SUMMARY, "Summary.rtf");
        check = CheckRtf(rtf);
        EXPECT_TRUE(check.Ok()) << check.problem;
        return rtf;
    }

    RtfCheck check;
};

TEST_F(StandardSummaryTest, TheOpeningNamesTheReportTheOwnerAndTheInspection)
{
    const std::string rtf = Summary(L"<All Ratings>");
    // Raw RTF, so a brace in the data must arrive escaped: the owner Smith {Inspections} is stored
    // as Smith \{Inspections\}, or it would open a group. The tab stops 5040 and 10080 are twips,
    // 3.5 and 7 inches.
    const std::vector<std::string> fragments = {
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times;}}{\\colortbl;",
        "{\\nowidctlpar\\widctlpar\\adjustright \\fs20\\cgrid \\snext0 Normal;}",
        "\\sectd{\\header \\pard\\plain\\qr\\s15\\widctlpar\\tqc\\tx5040\\tqr\\tx10080{\\cs17\\b\\fs20 3/5/2006"
        "\\fs28\\tab SUMMARY REPORT\\b0}{\\cs17\\fs20\\b\\tab Page: }{\\field{\\*\\fldinst {\\cs17\\fs20\\b  PAGE }}",
        "{\\cs17\\b\\fs24\\tab Smith \\{Inspections\\}\\b0}\\par",
        "{\\cs17\\b\\fs24 1 Main St\\b0}\\par",
        "{\\cs17\\b\\fs24 Suite 2\\b0}\\par ",
        "{\\cs17\\b\\fs24 Box 3\\b0}\\par ",
        "{\\cs17\\b\\fs24 Springfield\\b0}\\par{\\cs17\\b\\fs24 555-0100\\b0}\\par\\par}\\pard",
        "{\\footer \\pard\\plain \\qc\\widctlpar\\tx5040\\tqr\\tx10080 {\\fs20 Footer text\\par }",
        "{\\cs17\\fs24 Doc #: A/42}{\\cs17\\fs24\\tab\\tab Client Name: Jo \\{Client\\}}\\par ",
        "{\\cs17\\fs24 Dwelling Address:  12 Elm St\\tab\\tab Inspector:  Jo Smith#TX1234\\par" + std::string(33, ' ') +
            "Springfield, IL\\par\\par}{\\cs17\\fs20 Summary disclaimer\\par\\par}",
        "\\pard\\s15\\ql\\widctlpar\\tqc\\tx5040\\tqr\\tx10080{\\cs17\\fs24\\b\\ul Roof\\b0\\ul0\\par\\par}\\pard ",
    };
    // A count of exactly one catches a repeated line as well as a missing one.
    for (const std::string& fragment : fragments)
        EXPECT_EQ(CountOf(rtf, fragment), 1) << fragment;
    EXPECT_TRUE(check.pictures.empty());
}

// The date as the record holds it now, also when it was set (as the setup
// page's date picker sets it) after the record was read.
TEST_F(StandardSummaryTest, TheHeadersDateIsTheInspectionsDateAsLastSet)
{
    AddFixtureInspection(STYLE_4_COLUMN);  // dated 3/5/2006
    for (const int kind : {RTF_KIND_SUMMARY, RTF_KIND_INSPECTION}) {
        const std::unique_ptr<CInspectionTable> inspection = LoadInspection(42);
        // Changed on the loaded object, so Setup and WriteReport receive a date that differs from
        // the one read. The day 22 cannot pass for a month, which makes a swapped order show.
        inspection->InspectionDate.wYear = 2026;
        inspection->InspectionDate.wMonth = 12;
        inspection->InspectionDate.wDay = 22;
        ASSERT_TRUE(inspection->Update());
        CStandardRTFFile writer;
        writer.SetRatingFilter(L"<All Ratings>");
        // The name has to be queued before the report is written; the same file is then read back
        // through the device.
        ui.QueueFile(L"\\My Documents\\dated.rtf");
        writer.SetReportKind(kind);
        writer.Setup(*inspection);
        writer.WriteReport(*inspection);
        const RtfCheck dated = CheckRtf(device.ReadFile("My Documents/dated.rtf"));
        EXPECT_TRUE(dated.HasText(L"12/22/2026")) << kind;
        EXPECT_FALSE(dated.HasText(L"3/5/2006")) << kind;
    }
}

TEST_F(StandardSummaryTest, SummaryRatingsAreListedByCategory)
{
    const std::string rtf = Summary(L"<All Ratings>");
    // One row has two cells: number with title, then rating and comment in bold. The path
    // C:\temp\new needs its backslashes doubled, or a reader would take \temp for a control word.
    // The line break in the comment becomes \par inside the cell.
    EXPECT_EQ(CountOf(rtf, "\\trowd \\trgaph108\\trleft-108\\fs24\\cellx2390\\cellx8748 \\intbl\\ql 1.1. Covering"
                           "\\cell\\ql \\b Marginal.  Worn \\{edge\\} near C:\\\\temp\\\\new\\par \nsecond line"
                           "\\b0\\cell\\row "),
              1);
    // Only what follows "---" of a comment is listed.
    EXPECT_EQ(CountOf(rtf, "2.1. Siding\\cell\\ql \\b \\cf6 Hazardous.   see photo\\b0\\cf0\\cell\\row "), 1);
    // This heading follows Roof's rows, so it first leaves the table with \pard \par. The Roof
    // heading checked in the opening test has no table before it and starts without them.
    EXPECT_EQ(CountOf(rtf, "\\pard \\par\\pard \\s15\\ql\\widctlpar\\tqc\\tx5040\\tqr\\tx10080 {\\cs17\\fs24\\b\\ul "
                           "Exterior\\b0\\ul0\\par\\par}\\pard"),
              1);
    for (const wchar_t* absent : {L"Attic", L"flashing", L"Trim", L"DUPLICATE", L"NOT PRESENT", L"Asphalt", L"Loose"})
        EXPECT_FALSE(check.HasText(absent)) << CString(absent).ToUtf8();
}

// In the expected texts "|" stands for the end of a table cell and "\n" for the end of a
// paragraph, as CheckRtf gives them.
struct FilterCase {
    const wchar_t* filter;
    std::vector<std::wstring> texts;
    std::vector<std::wstring> absentTexts;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of FilterCase.
// Without it a failure would print the struct's bytes.
void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << CString(c.filter).ToUtf8();
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the fixture's own.
class SummaryFilterTest : public StandardSummaryTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(SummaryFilterTest, OneChosenRatingIsComparedExactly)
{
    Summary(GetParam().filter);
    for (const std::wstring& text : GetParam().texts)
        EXPECT_TRUE(check.HasText(text)) << CString(text).ToUtf8();
    for (const std::wstring& text : GetParam().absentTexts)
        EXPECT_FALSE(check.HasText(text)) << CString(text).ToUtf8();
}

// "functional" finds nothing where "Functional" finds a step, so case counts. A "Functional" row
// opens its text with the rating, while "Comments" and "Data" rows show the comment alone: "2.2.
// Trim|Painted|". The last character of the flashing text lies outside code page 1252 and still
// has to survive the RTF.
INSTANTIATE_TEST_SUITE_P(
    Filters, SummaryFilterTest,
    ::testing::Values(FilterCase{L"Functional",
                                 {L"Roof\n\n", L"1.2. flashing|Functional.  2 storey \u00E9 \u20AC \u65E5"},
                                 {L"Covering", L"Exterior"}},
                      FilterCase{L"functional", {L"NO SUMMARY ITEMS WERE FOUND"}, {L"flashing"}},
                      FilterCase{L"Comments", {L"Exterior\n\n", L"2.2. Trim|Painted|"}, {L"Roof", L"Comments."}},
                      FilterCase{L"Data", {L"2.3. Age| 12 years|"}, {L"Trim"}},
                      FilterCase{L"Omit", {L"NO SUMMARY ITEMS WERE FOUND"}, {L"Vents", L"Attic"}}),
    [](const auto& info) { return CaseName(info.param.filter); });

TEST_F(StandardSummaryTest, FrenchCaptions)
{
    const std::string rtf = Summary(L"<All Ratings>", STYLE_2_COLUMN_FRENCH);
    EXPECT_EQ(CountOf(rtf, "{\\cs17\\fs24 No d'inspection: A/42}"), 1);
    EXPECT_EQ(CountOf(rtf, "\\tab\\tab Inspecteur:  Jo Smith#TX1234"), 1);
    // "Inspecteur" does not contain "Inspector", so zero means that no English caption is left.
    EXPECT_EQ(CountOf(rtf, "Inspector"), 0);
}

TEST_F(StandardSummaryTest, CustomLabelsAndHiddenRatings)
{
    // Text values carry their own single quotes, while the flag below is a bare -1. The braces in
    // the second label show that custom labels are escaped like data.
    SetOption("String25", "'Addr'");
    SetOption("String30", "'Number {n}'");
    SetOption("HideRatings", "-1");
    const std::string rtf = Summary(L"<All Ratings>");
    EXPECT_EQ(CountOf(rtf, "{\\cs17\\fs24 Number \\{n\\}: A/42}"), 1);
    EXPECT_EQ(CountOf(rtf, "{\\cs17\\fs24 Addr:  12 Elm St"), 1);
    // With ratings hidden the cell starts at once with the comment; otherwise this row reads
    // "Marginal.  Worn".
    EXPECT_EQ(CountOf(rtf, "\\cell\\ql \\b Worn"), 1);
    EXPECT_FALSE(check.HasText(L"Marginal."));
}

TEST_F(StandardSummaryTest, AFullNarrativeSummaryHoldsTheCategoryTexts)
{
    const std::string rtf = Summary(L"<All Ratings>", STYLE_FULL_NARRATIVE);
    EXPECT_TRUE(check.HasText(L"Attic\n\nOMITTED TEXT"));
    EXPECT_TRUE(check.HasText(L"Summary disclaimer"));
    EXPECT_FALSE(check.HasText(L"Legal text"));
    // 2390 is the right edge of the first column in the summary's item rows, so zero hits mean
    // that this style lists no such rows.
    EXPECT_EQ(CountOf(rtf, "\\cellx2390"), 0);
}

}  // namespace
