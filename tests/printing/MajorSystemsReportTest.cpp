// The major systems report run on the recording device: the grouping by
// major system, the row texts, its page numbers and ranges; and where its
// page header, client block and footer stand beside the summary's.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/ui/RatingFilterCombo.h"
#include "datastore/OptionsTable.h"
#include "printing/MajorSystemsReport.h"
#include "printing/SummaryReport.h"
#include "tests/printing/PrintedReportFixture.h"
#include "tests/support/OwnerRecord.h"

namespace {

constexpr int kTwoColumnType = 3;

StepRow SystemStep(const std::wstring& number, const std::wstring& title, const std::wstring& rating,
                   const std::wstring& system)
{
    StepRow step(number, title, rating, L"Noted.");
    step.majorSystem = system;
    return step;
}

class MajorSystemsReportTest : public PrintedReportTest {
protected:
    MajorSystemsReportTest()
    {
        StoreOwnerRecord(L"Jo Smith", L"Smith Inspections", L"1 Main St\r\nSuite 2\r\nSpringfield", L"555-0100");
        SetOption(L"SummaryDisclaimer", L"Only the main items.");
    }

    std::vector<int> Run(PrintOptions& options)
    {
        recorder->ClearCalls();
        CMajorSystemsReport report(options);
        report.Print();
        return report.PageItemCounts();
    }

    // The texts of sheet 1 that are among the given ones, in print order.
    std::vector<std::wstring> DrawnAmong(const std::vector<std::wstring>& texts) const
    {
        std::vector<std::wstring> found;
        for (const std::wstring& text : SheetTexts(1))
            if (std::find(texts.begin(), texts.end(), text) != texts.end())
                found.push_back(text);
        return found;
    }

    // The first drawing of the text on the sheet.
    KitCall DrawnText(int sheet, const std::wstring& text) const
    {
        for (const KitCall& call : recorder->DrawnTexts(sheet))
            if (call.text == text)
                return call;
        ADD_FAILURE() << "not drawn";
        return KitCall();
    }

    // The rules drawn on the canvas of sheet 1: y, from x, to x in pixels.
    std::vector<std::vector<LONG>> Rules() const
    {
        std::vector<std::vector<LONG>> rules;
        for (const KitCall& call : recorder->CallsOf(KitCallKind::Polyline))
            if (call.sheet == 1 && call.points.size() == 2)
                rules.push_back({call.points[0].y, call.points[0].x, call.points[1].x});
        return rules;
    }
};

TEST_F(MajorSystemsReportTest, SummaryStepsOfEveryCategoryGatherUnderTheirMajorSystem)
{
    const int id = AddInspection(kTwoColumnType);
    const int roof = AddCategory(id, L"1", L"Roof");
    AddStep(roof, SystemStep(L"01", L"Covering", L"Poor", L"Roof"));
    AddStep(roof, SystemStep(L"02", L"Gutters", L"Marginal", L"Exterior"));
    StepRow vent = SystemStep(L"04", L"Vent", L"Poor", L"Roof");
    vent.ratingType = L"Function";  // no Function choice is "Poor"
    AddStep(roof, vent);
    const int exterior = AddCategory(id, L"2", L"Exterior");
    AddStep(exterior, SystemStep(L"01", L"Siding", L"Marginal", L"Exterior"));
    AddStep(exterior, SystemStep(L"03", L"Trim", L"Satisfactory", L"Exterior"));
    AddStep(AddCategory(id, L"3", L"Heat"), SystemStep(L"01", L"Furnace", L"Satisfactory", L"Heating"));

    PrintOptions& options = Options(id);
    // Neither the rating filter nor the copies change this report.
    options.ratingFilter = L"Satisfactory";
    options.copies = 3;
    // The disclaimer, two headings and three rows, without gaps.
    EXPECT_EQ(Run(options), std::vector<int>({6}));
    EXPECT_EQ(recorder->SheetCount(), 1);
    const std::vector<std::wstring> texts = {L"Exterior", L"01. Siding", L"02. Gutters", L"Roof",       L"01. Covering",
                                             L"03. Trim", L"04. Vent",   L"Heating",     L"01. Furnace"};
    EXPECT_EQ(DrawnAmong(texts),
              (std::vector<std::wstring>{L"Exterior", L"01. Siding", L"02. Gutters", L"Roof", L"01. Covering"}));
}

TEST_F(MajorSystemsReportTest, ARowJoinsTheRatingTheMaterialsAndTheComments)
{
    // A choice with an empty name lets an unrated step through.
    RunSql(TEMPLATE_DATABASE, L"INSERT INTO RatingChoices (ChoiceField0, RatingTypeID, ChoiceName, BoldFlag, "
                              L"SummaryFlag, CommentFlag, DefaultFlag, ChoiceFlag7, RedFlag) "
                              L"VALUES (17, 1, '', 0, -1, 0, 0, 0, 0)");
    SetOption(L"ColumnWidth1", 0.0);
    const struct {
        const wchar_t* rating;
        const wchar_t* materials;
        const wchar_t* comments;
        const wchar_t* text;
    } cases[] = {
        {L"Poor", L"", L"", L"Poor"},
        {L"Poor", L"Asphalt;", L"", L"Poor. Asphalt.   "},
        {L"Poor", L"", L"Worn.", L"Poor.  Worn."},
        {L"Poor", L"Asphalt;Other:Metal;", L"Worn. ***Picture-2;Scaling=100***", L"Poor. Asphalt,  Metal.   Worn. "},
        {L"", L"Asphalt;", L"Worn.", L"Asphalt.  Worn."},
    };
    for (const auto& c : cases) {
        const int id = AddInspection(kTwoColumnType);
        StepRow step(L"01", L"Covering", c.rating, c.comments);
        step.materials = c.materials;
        AddStep(AddCategory(id, L"1", L"Roof"), step);
        Run(Options(id));
        EXPECT_TRUE(SheetHasText(1, c.text)) << c.text;
        // The number is always shown.
        EXPECT_TRUE(SheetHasText(1, L"01. Covering")) << c.text;
    }
}

TEST_F(MajorSystemsReportTest, AFirstSystemOfThreeStarsHasNoHeading)
{
    const int id = AddInspection(kTwoColumnType);
    const int roof = AddCategory(id, L"1", L"Roof");
    AddStep(roof, SystemStep(L"01", L"Odd", L"Poor", L"***"));
    AddStep(roof, SystemStep(L"02", L"Covering", L"Poor", L"Roof"));
    EXPECT_EQ(Run(Options(id)), std::vector<int>({4}));
    EXPECT_FALSE(SheetHasText(1, L"***"));
    EXPECT_TRUE(SheetHasText(1, L"Roof"));
}

// 50 one-line rows of one system: the 45th no longer fits on page 1.
TEST_F(MajorSystemsReportTest, PageNumbersRangesAndTheContinuationOfAGroup)
{
    const int id = AddInspection(kTwoColumnType);
    const int roof = AddCategory(id, L"1", L"Roof");
    for (StepRow step : NumberedSteps(1, 50, L"x")) {
        step.majorSystem = L"Roof";
        AddStep(roof, step);
    }
    PrintOptions& options = Options(id);
    options.startPageNumber = 3;
    EXPECT_EQ(Run(options), std::vector<int>({46, 7}));
    EXPECT_EQ(SheetOf(L"Page: 3 of 4"), 1);
    EXPECT_EQ(SheetOf(L"Page: 4 of 4"), 2);
    EXPECT_EQ(SheetOf(L"45. Step 45"), 2);
    EXPECT_EQ(SheetOf(L"Roof (continued)"), 2);
    EXPECT_EQ(SheetOf(L"Doc #: A-77"), 1);

    PrintOptions& range = Options(id);
    range.fromPage = 1;
    range.toPage = 1;
    Run(range);
    EXPECT_EQ(recorder->SheetCount(), 1);
    EXPECT_TRUE(SheetHasText(1, L"44. Step 44"));
    EXPECT_EQ(SheetOf(L"Doc #: A-77"), 0);
}

// Pixels at 300 per inch: lines of 12 points are 58 tall, of 14 points 66.
TEST_F(MajorSystemsReportTest, TheHeaderClientBlockAndFooterOfEachReport)
{
    const int id = AddInspection(kTwoColumnType);
    AddStep(AddCategory(id, L"1", L"Roof"), SystemStep(L"01", L"Covering", L"Poor", L"Roof"));
    const struct {
        bool summary;
        const wchar_t* title;
        LONG titleTop;
        LONG ruleY;
        LONG bodyTop;
        LONG firstItemTop;  // 0.15 in. below the client block, the pixel cut down
        LONG footerRule;
        const wchar_t* dwellingLine;
        LONG dwellingLeft;
    } reports[] = {
        {true, L"SUMMARY REPORT", 58, 414, 435, 653, 2955, L"Springfield, IL 62701", 570},
        {false, L"MAJOR SYSTEMS REPORT", 0, 356, 405, 624, 2925, L"                Springfield, IL 62701", 150},
    };
    for (const auto& r : reports) {
        PrintOptions& options = Options(id);
        options.ratingFilter = kAllRatings;
        recorder->ClearCalls();
        if (r.summary)
            CSummaryReport(options).Print();
        else
            CMajorSystemsReport(options).Print();
        const KitCall number = DrawnText(1, L"Page: 1 of 1");
        EXPECT_EQ(number.rect.top, 0) << r.title;
        EXPECT_EQ(number.font.lfWeight, FW_BOLD) << r.title;
        EXPECT_EQ(DrawnText(1, r.title).rect.top, r.titleTop) << r.title;
        const LONG companyTop = r.titleTop + 66;
        EXPECT_EQ(DrawnText(1, L"Smith Inspections").rect.top, companyTop) << r.title;
        EXPECT_EQ(DrawnText(1, L"3/5/2024").rect.top, companyTop) << r.title;
        EXPECT_EQ(DrawnText(1, L"Springfield").rect.top, companyTop + 3 * 58) << r.title;
        EXPECT_EQ(DrawnText(1, L"555-0100").rect.top, companyTop + 4 * 58) << r.title;
        // The client block, then 0.15 in. below it the first item.
        EXPECT_EQ(DrawnText(1, L"Doc #: A-77").rect.top, r.bodyTop) << r.title;
        EXPECT_EQ(DrawnText(1, L"Inspector: Jo Smith").rect.top, r.bodyTop + 58) << r.title;
        const KitCall dwelling = DrawnText(1, r.dwellingLine);
        EXPECT_EQ(dwelling.rect.left, r.dwellingLeft) << r.title;
        EXPECT_EQ(dwelling.rect.top, r.bodyTop + 2 * 58) << r.title;
        EXPECT_EQ(DrawnText(1, L"Only the main items.").rect.top, r.firstItemTop) << r.title;
        // The header's rule ends where the footer's does.
        EXPECT_EQ(Rules(), (std::vector<std::vector<LONG>>{{r.ruleY, 150, 2362}, {r.footerRule, 150, 2362}}))
            << r.title;
        EXPECT_EQ(DrawnText(1, GetOptions()->FooterText.str()).rect.top, r.footerRule + 15) << r.title;
    }
}

// An owner address line that wraps pushes the header's last line below the
// height the page's items normally begin at: the rule and the client block
// follow it down instead of striking through it.
TEST_F(MajorSystemsReportTest, ALongOwnerAddressPushesTheRuleAndTheBodyDown)
{
    StoreOwnerRecord(L"Jo Smith", L"Smith Inspections",
                     L"Unit 4 of the Old Mill Buildings on the far side of the river, beyond the "
                     L"level crossing and the grain store\r\nSuite 2\r\nSpringfield",
                     L"555-0100");
    const int id = AddInspection(kTwoColumnType);
    AddStep(AddCategory(id, L"1", L"Roof"), SystemStep(L"01", L"Covering", L"Poor", L"Roof"));
    for (const bool summary : {true, false}) {
        PrintOptions& options = Options(id);
        options.ratingFilter = kAllRatings;
        recorder->ClearCalls();
        if (summary)
            CSummaryReport(options).Print();
        else
            CMajorSystemsReport(options).Print();
        const KitCall phone = DrawnText(1, L"555-0100");
        const LONG phoneBottom = phone.rect.top + 58;
        ASSERT_GT(phoneBottom, summary ? 435 : 405) << summary;
        const LONG ruleY = Rules().front().front();
        EXPECT_GE(ruleY, phoneBottom) << summary;
        // The client block stands 0.05 in. below the rule.
        EXPECT_EQ(DrawnText(1, L"Doc #: A-77").rect.top, ruleY + 15) << summary;
    }
}

}  // namespace
