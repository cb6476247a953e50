// The major-systems report: which steps it lists, grouped and ordered by
// major system, its opening and its rows.
#include <gtest/gtest.h>

#include "reportfiles/MajorSystemsRTFFile.h"
#include "reportfiles/ReportKinds.h"
#include "tests/reportfiles/RtfReportFixture.h"

namespace {

// The constructor adds the "Texts" ratings, a test then fills an inspection through Step, and Run
// writes the report and leaves its parsed form in check. Tests compare visible text through check
// and exact RTF through the returned bytes.
class MajorSystemsTest : public RtfReportTest {
protected:
    MajorSystemsTest()
    {
        // A second rating type whose texts, "Omit" included, are summary choices.
        RunSql(TEMPLATE_DATABASE,
               "INSERT INTO RatingType (ID, RatingType) VALUES (2, 'Texts');"
               "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, RedFlag) VALUES "
               "(2, 'Comments', 0, -1, 0), (2, 'Data', 0, -1, 0), (2, 'Omit', 0, -1, 0), (2, 'Poor', -1, -1, 0)");
    }

    // The defaults give a "Standard" rating without materials, so a call names the rating type
    // only when its rating comes from "Texts".
    void Step(int category, const wchar_t* number, const wchar_t* title, const wchar_t* rating, const wchar_t* comments,
              const wchar_t* system, const wchar_t* ratingType = L"Standard", const wchar_t* materials = L"")
    {
        AddSystemStep(category, number, title, rating, comments, system, ratingType, materials);
    }

    // Systems across categories, one category marked not present, a system
    // of unlisted ratings only, an "Omit" summary choice, picture tags,
    // "---", materials and braces.
    void AddSystemsInspection()
    {
        AddInspection(42, STYLE_2_COLUMN_FRENCH, "A/42");
        AddCategory(10, 42, 1, "Roof");
        // The picture tag is cut out but the blanks on both sides of it stay, so the report reads
        // "Worn  edge" with two blanks, while "---" is kept as typed.
        Step(10, L"1.1", L"Covering", L"Marginal", L"Worn ***Picture-3;Scaling=100*** edge --- keep", L"Roof",
             L"Standard", L"Asphalt;");
        // "Functional" is no summary rating, so this step must not appear although its system
        // does.
        Step(10, L"1.2", L"Flashing", L"Functional", L"Sealed", L"Roof");
        AddCategory(20, 42, 2, "Exterior");
        // The steps are added as 2.3, 2.1, 2.2, so the expected order 2.1, 2.2, 2.3 cannot come
        // from the order of insertion.
        Step(20, L"2.3", L"Age", L"Data", L"12 years", L"Electrical", L"Texts");
        Step(20, L"2.1", L"Outlet", L"Hazardous", L"Loose {cover}", L"Electrical");
        Step(20, L"2.2", L"Trim", L"Comments", L"Painted", L"Electrical", L"Texts");
        AddCategory(30, 42, 3, "Basement", "", true);
        // This step is expected under Roof with 1.1 from another category: the grouping goes by
        // system, and a category marked not present does not hide its steps.
        Step(30, L"3.1", L"Walls", L"Marginal", L"NOT PRESENT TEXT", L"Roof");
        AddCategory(40, 42, 4, "Plumbing");
        Step(40, L"4.1", L"Pipes", L"Functional", L"Copper", L"Plumbing");
        // With 4.1 rated "Functional" and this one "Omit", nothing of Plumbing is left to list, so
        // its heading must be missing too.
        Step(40, L"4.2", L"Drain", L"Omit", L"OMITTED TEXT", L"Plumbing", L"Texts");
        AddCategory(50, 42, 5, "Yard");
        Step(50, L"5.1", L"Fence", L"Poor", L"Leaning", L"Yard {x}", L"Texts");
    }

    // Call this before reading check, which holds the result of the latest run. The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    std::string Run(int id, const CString& title = CString())
    {
        CMajorSystemsRTFFile writer;
        const std::string rtf = RunWriter(writer, id, RTF_KIND_MAJOR_SYSTEMS, "Major.rtf", title);
        check = CheckRtf(rtf);
        EXPECT_TRUE(check.Ok()) << check.problem;
        return rtf;
    }

    RtfCheck check;
};

TEST_F(MajorSystemsTest, SummaryStepsAreGroupedBySystemThenStepNumber)
{
    AddSystemsInspection();
    Run(42);
    // A rating such as "Hazardous" stands before the comments, while "Comments" and "Data" are not
    // printed themselves; "Data" leaves a blank before "12 years".
    const std::vector<std::wstring> inOrder = {L"Electrical\n\n",
                                               L"2.1. Outlet|Hazardous. Loose {cover}|\n",
                                               L"2.2. Trim|Painted|\n",
                                               L"2.3. Age| 12 years|\n",
                                               L"\nRoof\n\n",
                                               L"1.1. Covering|Marginal. Worn  edge --- keep|",
                                               L"3.1. Walls|Marginal. NOT PRESENT TEXT|",
                                               L"\nYard {x}\n\n",
                                               L"5.1. Fence|Poor. Leaning|"};
    // Each search starts where the previous match ended, so a text that is there but too early
    // counts as missing. The ASSERT stops before npos could be used to move the position.
    size_t at = 0;
    for (const std::wstring& text : inOrder) {
        const size_t found = check.text.find(text, at);
        ASSERT_NE(found, std::wstring::npos) << CString(text).ToUtf8() << " after " << at;
        at = found + text.size();
    }
    for (const wchar_t* absent : {L"Flashing", L"Plumbing", L"Pipes", L"OMITTED", L"Asphalt", L"Picture-3"})
        EXPECT_FALSE(check.HasText(absent)) << CString(absent).ToUtf8();
}

TEST_F(MajorSystemsTest, RowsAndHeadingsAreWrittenAsTheReportLaysThemOut)
{
    AddSystemsInspection();
    const std::string rtf = Run(42, L"Typed {title}");
    // These are raw bytes, so braces from the data appear escaped. "Hazardous" is both red and
    // bold, "Poor" is bold only, and "Painted" has neither, following the flags of their rating
    // choices.
    const std::vector<std::string> once = {
        "\\fs28\\tab MAJOR SYSTEMS REPORT\\b0}{\\cs17\\fs20\\b\\tab Page: }",
        "{\\cs17\\fs24 Doc #: A/42}",
        "\\tab\\tab Inspector:  Jo Smith#TX1234",
        "{\\cs17\\fs20 Summary disclaimer\\par\\par}",
        "\\pard\\s15\\ql\\widctlpar\\tqc\\tx5040\\tqr\\tx10080{\\cs17\\fs24\\b\\ul Electrical\\b0\\ul0\\par\\par}\\pard ",
        "\\trowd \\trgaph108\\trleft-108\\fs24\\cellx2390\\cellx8748 \\intbl\\ql 2.1. Outlet\\cell\\ql "
        "\\cf6 \\b Hazardous. Loose \\{cover\\}\\b0\\cf0\\cell\\row ",
        "\\intbl\\ql 2.2. Trim\\cell\\ql Painted\\cell\\row ",
        "\\intbl\\ql 2.3. Age\\cell\\ql  12 years\\cell\\row ",
        "\\intbl\\ql 5.1. Fence\\cell\\ql \\b Poor. Leaning\\b0\\cell\\row ",
        "\\pard \\par\\pard \\s15\\ql\\widctlpar\\tqc\\tx5040\\tqr\\tx10080 {\\cs17\\fs24\\b\\ul Yard \\{x\\}"
        "\\b0\\ul0\\par\\par}\\pard",
    };
    for (const std::string& fragment : once)
        EXPECT_EQ(CountOf(rtf, fragment), 1) << fragment;
    // No French texts, no title, and nothing of the summary's own rows.
    for (const char* absent : {"Inspecteur", "No d'inspection", "Typed", "SUMMARY REPORT", "\\par\\cell"})
        EXPECT_EQ(CountOf(rtf, absent), 0) << absent;
    // The last byte must be the brace that closes the document's root group.
    EXPECT_EQ(rtf.back(), '}');
}

TEST_F(MajorSystemsTest, StepSpacingTwoEndsBothCellsWithAParagraph)
{
    AddSystemsInspection();
    SetOption("StepSpacing", "2");
    const std::string rtf = Run(42);
    // The paragraph mark comes just before the end of each cell, and in the red row below after
    // bold and colour are switched off. Without the option no cell ends this way, as the previous
    // test checks.
    EXPECT_EQ(CountOf(rtf, "\\intbl\\ql 2.2. Trim\\par\\cell\\ql Painted\\par\\cell\\row "), 1);
    EXPECT_EQ(CountOf(rtf, "Hazardous. Loose \\{cover\\}\\b0\\cf0\\par\\cell\\row "), 1);
}

TEST_F(MajorSystemsTest, NothingListedStillGivesTheOpening)
{
    AddInspection(43, STYLE_4_COLUMN, "B43");
    AddCategory(10, 43, 1, "Roof");
    Step(10, L"1.1", L"Covering", L"Functional", L"Fine", L"Roof");
    // "Omit" has the summary flag set yet still drops its step, so together with the "Functional"
    // one above nothing remains to list.
    Step(10, L"1.2", L"Drain", L"Omit", L"OMITTED TEXT", L"Roof", L"Texts");
    const std::string rtf = Run(43);
    EXPECT_TRUE(check.HasText(L"MAJOR SYSTEMS REPORT"));
    EXPECT_TRUE(check.HasText(L"NO SUMMARY ITEMS WERE FOUND"));
    EXPECT_FALSE(check.HasText(L"Covering"));
    // The row definition sets this cell edge, so a count of zero means that no table row was
    // written.
    EXPECT_EQ(CountOf(rtf, "\\cellx2390"), 0);
}

TEST_F(MajorSystemsTest, TheFileIsNamedAfterTheDocumentNumberAndCancelLeavesNone)
{
    AddSystemsInspection();
    // The document number is "A/42"; the slash is dropped for the proposed file name.
    ExpectProposedNameAndCancel<CMajorSystemsRTFFile>(42, RTF_KIND_MAJOR_SYSTEMS, L"MajorSystems_A42.rtf");
}

}  // namespace
