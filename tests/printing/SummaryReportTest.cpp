// The summary report run on the recording device: which steps print, their
// texts, how the rows fill pages of 8.4 in., the client block, the page
// numbers, copies and ranges. The disclaimer is one line: the first page
// starts with 304 pixels claimed (49 + 30 + 225); a heading claims 58, a
// one-line row 49 and the gap after a category 60.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/ui/RatingFilterCombo.h"
#include "printing/SummaryReport.h"
#include "tests/printing/PrintedReportFixture.h"
#include "tests/support/OwnerRecord.h"

namespace {

constexpr int kTwoColumnType = 3;
constexpr int kFrenchType = 4;

// Each test builds inspections in the database, prints them through Run and then asks the recorder
// what was drawn on which sheet. The constructor's one-line disclaimer is part of the page
// arithmetic: a longer text would claim more than 49 pixels and shift the page breaks the tests
// expect.
class SummaryReportTest : public PrintedReportTest {
protected:
    SummaryReportTest()
    {
        StoreOwnerRecord(L"Jo Smith", L"Smith Inspections", L"1 Main St\r\nSuite 2\r\nSpringfield", L"555-0100");
        SetOption(L"SummaryDisclaimer", L"Only the main items.");
    }

    // The reference is the one Options hands out, so a test can still change the range, the copies
    // or the starting number before it calls Run.
    PrintOptions& SummaryOptions(int id, const CString& filter = kAllRatings)
    {
        PrintOptions& options = Options(id);
        options.ratingFilter = filter;
        return options;
    }

    // Clearing the recorder first keeps the drawn texts of an earlier run out of the checks that
    // follow. The returned vector has one entry per page, the number of items on it, and is read
    // after Print because printing lays out the pages.
    std::vector<int> Run(PrintOptions& options)
    {
        recorder->ClearCalls();
        CSummaryReport report(options);
        report.Print();
        return report.PageItemCounts();
    }

    // One category of count one-line "Marginal" rows, numbered from 01.
    int Rows(int count, const std::wstring& title = L"Roof", int id = 0)
    {
        // An id of 0 means that no inspection was given, so a new two-column one is made. Any
        // other id must belong to an existing inspection, which gets the category added.
        if (id == 0)
            id = AddInspection(kTwoColumnType);
        const int category = AddCategory(id, L"1", title);
        // The comments are a single "x", so each row stays one line high and claims 41 + 8 = 49
        // pixels.
        for (const StepRow& step : NumberedSteps(1, count, L"x"))
            AddStep(category, step);
        return id;
    }

    // Texts starting with "Page: " in the order they were drawn; rfind with position 0 matches at
    // the start of the text and nowhere else.
    std::vector<std::wstring> PageNumbers() const
    {
        std::vector<std::wstring> numbers;
        for (const KitCall& call : recorder->DrawnTexts())
            if (call.text.rfind(L"Page: ", 0) == 0)
                numbers.push_back(call.text);
        return numbers;
    }

    // Counts whole texts over all sheets, so "Roof (continued)" does not count as "Roof".
    int TimesDrawn(const std::wstring& text) const
    {
        const auto calls = recorder->DrawnTexts();
        return int(std::count_if(calls.begin(), calls.end(), [&](const KitCall& call) { return call.text == text; }));
    }
};

// With all ratings chosen, a step needs a rating that its own rating type knows and that belongs
// in a summary. A named filter is compared with the step's rating alone, letter case included,
// which is why "Poor" brings back Flashing and "Satisfactory" prints Vents.
TEST_F(SummaryReportTest, TheFilterChoosesTheStepsExactly)
{
    const int id = AddInspection(kTwoColumnType);
    const int roof = AddCategory(id, L"1", L"Roof");
    StepRow covering(L"01", L"Covering", L"Poor", L"Worn.");
    StepRow flashing(L"02", L"Flashing", L"Poor", L"Loose.");
    flashing.ratingType = L"Function";  // no Function choice is "Poor"
    StepRow gutters(L"03", L"Gutters", L"poor", L"Sagging.");
    StepRow vents(L"04", L"Vents", L"Satisfactory", L"Clear.");
    for (const StepRow& step : {covering, flashing, gutters, vents})
        AddStep(roof, step);
    const struct {
        const wchar_t* filter;
        std::vector<std::wstring> printed;
    } cases[] = {
        {kAllRatings, {L"01. Covering"}},
        {L"Poor", {L"01. Covering", L"02. Flashing"}},
        {L"Satisfactory", {L"04. Vents"}},
        {L"POOR", {}},
    };
    // Each title is checked for presence and for absence, so a step that prints under the wrong
    // filter fails as well as one that is missing.
    for (const auto& c : cases) {
        Run(SummaryOptions(id, c.filter));
        for (const wchar_t* title : {L"01. Covering", L"02. Flashing", L"03. Gutters", L"04. Vents"}) {
            const bool expected = std::find(c.printed.begin(), c.printed.end(), title) != c.printed.end();
            EXPECT_EQ(SheetHasText(1, title), expected) << c.filter << ": " << title;
        }
        // The heading depends on the steps: with "POOR" no step matches, and the category title
        // must be gone too.
        EXPECT_EQ(SheetHasText(1, L"Roof"), !c.printed.empty()) << c.filter;
    }
}

TEST_F(SummaryReportTest, ARowShowsTheRatingAndTheCommentsWithoutPictureTags)
{
    // The ratings "Comments" and "Data" are left out of the text, while "Poor" leads it, followed
    // by a full stop only when comments come after it. Removing the picture tag leaves the blank
    // before it, hence the blank at the end of "Poor. Worn. ".
    const struct {
        const wchar_t* rating;
        const wchar_t* comments;
        const wchar_t* text;
    } cases[] = {
        {L"Comments", L"Only the comments.", L"Only the comments."},
        {L"Data", L"Measured 40 psi.", L"Measured 40 psi."},
        {L"Poor", L"", L"Poor"},
        {L"Poor", L"Worn. ***Picture-3;Scaling=50***", L"Poor. Worn. "},
    };
    for (const auto& c : cases) {
        // A new inspection for each case keeps the rows of earlier cases off the sheet. The filter
        // equals the case's rating, so the row qualifies whatever that rating is.
        const int id = AddInspection(kTwoColumnType);
        AddStep(AddCategory(id, L"1", L"Roof"), StepRow(L"01", L"Covering", c.rating, c.comments));
        Run(SummaryOptions(id, c.rating));
        EXPECT_TRUE(SheetHasText(1, c.text)) << c.rating << " " << c.comments;
    }
    // Without a first column the title has no number.
    SetOption(L"ColumnWidth1", 0.0);
    const int id = AddInspection(kTwoColumnType);
    AddStep(AddCategory(id, L"1", L"Roof"), StepRow(L"01", L"Covering", L"Poor", L"Worn."));
    Run(SummaryOptions(id));
    EXPECT_TRUE(SheetHasText(1, L"Covering"));
    EXPECT_FALSE(SheetHasText(1, L"01. Covering"));
}

TEST_F(SummaryReportTest, ACategoryPrintsOnceAndOnlyWithAQualifyingStep)
{
    // The second category repeats the title "Roof", and its step is dropped although "Poor"
    // qualifies. Exterior has a new title but no qualifying step, so it adds neither a heading nor
    // a gap to the count.
    const int id = Rows(5);
    AddStep(AddCategory(id, L"2", L"Roof"), StepRow(L"09", L"Second roof", L"Poor", L"Again."));
    const int exterior = AddCategory(id, L"3", L"Exterior");
    AddStep(exterior, StepRow(L"01", L"Siding", L"Satisfactory", L"Fine."));
    const std::vector<int> counts = Run(SummaryOptions(id));
    // The disclaimer, the heading, five rows and the gap.
    EXPECT_EQ(counts, std::vector<int>({8}));
    EXPECT_EQ(TimesDrawn(L"Roof"), 1);
    EXPECT_FALSE(SheetHasText(1, L"09. Second roof"));
    EXPECT_FALSE(SheetHasText(1, L"Exterior"));
    EXPECT_FALSE(SheetHasText(1, L"NO SUMMARY ITEMS WERE FOUND"));
}

TEST_F(SummaryReportTest, NothingToSummariseSaysSoOnTheOnlyPage)
{
    const int id = AddInspection(kTwoColumnType);
    AddStep(AddCategory(id, L"1", L"Roof"), StepRow(L"01", L"Covering", L"Satisfactory", L"Fine."));
    // The two items are the disclaimer and the sentence saying nothing was found; no heading or
    // gap is counted.
    EXPECT_EQ(Run(SummaryOptions(id)), std::vector<int>({2}));
    EXPECT_EQ(recorder->SheetCount(), 1);
    for (const wchar_t* text :
         {L"Page: 1 of 1", L"SUMMARY REPORT", L"Doc #: A-77", L"Only the main items.", L"NO SUMMARY ITEMS WERE FOUND"})
        EXPECT_TRUE(SheetHasText(1, text)) << text;
    EXPECT_FALSE(SheetHasText(1, L"Roof"));
    EXPECT_TRUE(ui.Messages().empty());
}

// Page 1 claims 362 pixels up to the heading (the disclaimer, the client
// block and a heading of 58); 33 one-line rows and one of 13 lines reach
// 8.4 in. (2520 pixels) exactly.
TEST_F(SummaryReportTest, ARowReachingTheLimitOpensTheNextPageUnderAContinuation)
{
    // Up to row 33 the page claims 362 + 33 * 49 = 1979 pixels. A row of 13 lines claims 13 * 41 +
    // 8 = 541 and lands on 2520, which already counts as full. With 12 lines it claims 500, ends
    // at 2479 and stays, and row 35 would reach 2528. The 9 items of page 2 are the continuation,
    // rows 34 to 40 and the gap.
    const struct {
        int lines;  // of row 34
        std::vector<int> counts;
        int firstOnPage2;
    } cases[] = {{13, {35, 9}, 34}, {12, {36, 8}, 35}};
    for (const auto& c : cases) {
        const int id = AddInspection(kTwoColumnType);
        const int roof = AddCategory(id, L"1", L"Roof");
        for (StepRow step : NumberedSteps(1, 40, L"x")) {
            // The comments already hold one line, so the loop starts at 1 and adds lines - 1 more.
            if (step.number == L"34")
                for (int k = 1; k < c.lines; ++k)
                    step.comments += L"\r\nx";
            AddStep(roof, step);
        }
        EXPECT_EQ(Run(SummaryOptions(id)), c.counts) << c.lines;
        const std::wstring first = FormatString(L"%d. Step %d", c.firstOnPage2, c.firstOnPage2).str();
        const std::wstring before = FormatString(L"%d. Step %d", c.firstOnPage2 - 1, c.firstOnPage2 - 1).str();
        EXPECT_EQ(SheetOf(before), 1) << c.lines;
        EXPECT_EQ(SheetOf(first), 2) << c.lines;
        EXPECT_EQ(TimesDrawn(L"Roof (continued)"), 1);
        // The continuation prints where the page's items begin, 1.45 in. down.
        const auto page2 = recorder->DrawnTexts(2);
        ASSERT_FALSE(page2.empty());
        const auto continuation = std::find_if(page2.begin(), page2.end(),
                                               [](const KitCall& call) { return call.text == L"Roof (continued)"; });
        // The search must have found the text before its rectangle is read, since the end iterator
        // may not be dereferenced.
        ASSERT_NE(continuation, page2.end());
        EXPECT_EQ(continuation->rect.top, 435);
    }
}

TEST_F(SummaryReportTest, AHeadingMovesWithItsFirstRowOrOpensAPageItself)
{
    // With 41 rows the first category ends at 362 + 41 * 49 + 60 = 2431 pixels and the next
    // heading at 2489; its row would reach 2538, so both move and page 1 keeps 44 items. One more
    // row puts the heading itself at 2538. The 61-line row claims 61 * 41 + 8 = 2509 pixels, too
    // much below a heading of 58.
    const struct {
        int firstRows;
        int tallLines;  // of the second category's first row
        std::vector<int> counts;
        int headingSheet;
        int continuedSheet;  // 0: no continuation
    } cases[] = {
        // The heading fits at 2489 pixels, its first row does not.
        {41, 1, {44, 3}, 2, 0},
        // The heading reaches 2538 pixels: it opens the page.
        {42, 1, {45, 3}, 2, 0},
        // The heading opens a page and its 61-line row, taller than a page,
        // is cut where the page ends and goes on under the continuation.
        {42, 61, {45, 2, 3}, 2, 3},
    };
    for (const auto& c : cases) {
        const int id = Rows(c.firstRows);
        std::wstring tall = L"line";
        for (int k = 1; k < c.tallLines; ++k)
            tall += L"\r\nline";
        AddStep(AddCategory(id, L"2", L"Second"), StepRow(L"01", L"Tall", L"Poor", tall));
        EXPECT_EQ(Run(SummaryOptions(id)), c.counts) << c.firstRows << " " << c.tallLines;
        EXPECT_EQ(SheetOf(L"Second"), c.headingSheet);
        // SheetOf gives 0 for a text that is on no sheet, so a 0 in the table checks that no
        // continuation was drawn.
        EXPECT_EQ(SheetOf(L"Second (continued)"), c.continuedSheet);
        EXPECT_EQ(recorder->SheetCount(), int(c.counts.size()));
    }
}

TEST_F(SummaryReportTest, TheStartingNumberCopiesAndRangesOfASummary)
{
    // One hundred rows fill three pages; the first holds 44 of them, as 362 + 44 * 49 = 2518 is
    // still below 2520.
    const int id = Rows(100);
    PrintOptions& options = SummaryOptions(id);
    options.startPageNumber = 5;
    Run(options);
    // The total moves with the starting number: three pages from 5 end at 5 + 3 - 1 = 7.
    EXPECT_EQ(PageNumbers(), (std::vector<std::wstring>{L"Page: 5 of 7", L"Page: 6 of 7", L"Page: 7 of 7"}));

    // Two copies of three pages give six sheets, with the client block on the first sheet of each
    // copy. A page range leaves the block out, even when it includes page 1, and a range that runs
    // backwards prints no document.
    const struct {
        int from, to, copies;
        std::vector<int> clientBlockSheets;
        int sheets;
    } cases[] = {
        {ALL_PAGES, ALL_PAGES, 2, {1, 4}, 6},
        {1, 1, 1, {}, 1},
        {2, 3, 1, {}, 2},
        {3, 2, 1, {}, 0},
    };
    for (const auto& c : cases) {
        PrintOptions& each = SummaryOptions(id);
        each.fromPage = c.from;
        each.toPage = c.to;
        each.copies = c.copies;
        // The recorder's count of documents runs on over the cases, so each case compares the
        // difference.
        const int printed = recorder->DocumentsPrinted();
        Run(each);
        EXPECT_EQ(recorder->DocumentsPrinted() - printed, c.sheets > 0 ? 1 : 0) << c.from;
        if (c.sheets == 0)
            continue;
        EXPECT_EQ(recorder->SheetCount(), c.sheets) << c.from;
        std::vector<int> withClient;
        for (int sheet = 1; sheet <= c.sheets; ++sheet)
            if (SheetHasText(sheet, L"Doc #: A-77"))
                withClient.push_back(sheet);
        EXPECT_EQ(withClient, c.clientBlockSheets) << c.from;
    }
}

TEST_F(SummaryReportTest, TheClientBlockTakesTheCustomLabelsAndTheFrenchInspector)
{
    // The French type changes the inspector's label, while the other labels keep their English
    // defaults. The city line has no label of its own and starts at 570 pixels, which is 1.9 in.
    const int id = Rows(1, L"Roof", AddInspection(kFrenchType));
    Run(SummaryOptions(id));
    for (const wchar_t* text : {L"Doc #: A-77", L"Client Name: Dana Client", L"Dwelling Address: 12 Elm Street",
                                L"Inspecteur: Jo Smith", L"Springfield, IL 62701"})
        EXPECT_TRUE(SheetHasText(1, text)) << text;
    for (const KitCall& call : recorder->DrawnTexts(1))
        if (call.text == L"Springfield, IL 62701") {
            EXPECT_EQ(call.rect.left, 570);
        }

    SetOption(L"String25", L"Property");
    SetOption(L"String30", L"File");
    SetOption(L"String31", L"Customer");
    // A second inspection of the two-column type brings back "Inspector", which none of the three
    // options replaces.
    Run(SummaryOptions(Rows(1)));
    for (const wchar_t* text :
         {L"File: A-77", L"Customer: Dana Client", L"Property: 12 Elm Street", L"Inspector: Jo Smith"})
        EXPECT_TRUE(SheetHasText(1, text)) << text;
}

}  // namespace
