// The Texas major systems report on the recording printer: steps grouped by
// item code, sections from new pages under their headings, the cover's
// additional information, the X marks of the ratings and the page furniture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/TexasFormTexts.h"
#include "datastore/OptionsTable.h"
#include "forms/TexasMajorSystemsReport.h"
#include "forms/TexasItemTable.h"
#include "forms/TexasSystemItem.h"
#include "tests/forms/FormFixture.h"

namespace {

constexpr int kTwoColumnType = 3;

// Gives every step the number 01, so the tests tell steps apart by title and code alone. The
// report takes the item code from the start of majorSystem: "1A Foundation" and plain "1A" both
// end up in item 1A.
StepRow TexasStep(const std::wstring& system, const std::wstring& title, const std::wstring& rating,
                  const std::wstring& comments)
{
    StepRow step(L"01", title, rating, comments);
    step.majorSystem = system;
    return step;
}

class TexasMajorSystemsTest : public FormTest {
protected:
    // An inspection with one category holding the steps.
    int AddTexasInspection(const std::vector<StepRow>& steps)
    {
        const int id = AddInspection(kTwoColumnType, L"General remarks.");
        const int category = AddCategory(id, L"1", L"Texas");
        for (const StepRow& step : steps)
            AddStep(category, step);
        return id;
    }

    // What one print left behind, copied out because the report itself ends with Run. counts and
    // headings run in parallel, one entry per body page with the cover left out; codes has one
    // entry per item, in list order across the pages. Counts of {2, 1} therefore go with three
    // codes.
    struct Result {
        std::vector<int> counts;
        std::vector<CString> headings;
        std::vector<std::wstring> codes;
    };
    Result Run(PrintOptions& options)
    {
        // Several tests print more than once on the same recorder; without this, the sheets and
        // texts of an earlier case would be counted with those of the current one.
        recorder->ClearCalls();
        CTexasMajorSystemsReport report(options);
        report.Print();
        Result result{report.PageItemCounts(), report.PageHeadings(), {}};
        // The cast is unchecked: it holds only while this report's list contains nothing but
        // CTexasSystemItem objects. The codes are read here, while the report is still alive.
        for (CReportItem* item = report.Items().Head(); item; item = item->next)
            result.codes.push_back(static_cast<CTexasSystemItem*>(item)->ItemCode().GetString());
        return result;
    }
};

TEST_F(TexasMajorSystemsTest, StepsOfOneCodeMakeOneItemAndEachSectionStartsAPage)
{
    const int id = AddTexasInspection({TexasStep(L"1A Foundation", L"Slab", L"I Inspected", L"Minor cracks."),
                                       TexasStep(L"1A Foundation", L"Piers", L"I Inspected", L"Settled."),
                                       TexasStep(L"1B Grading", L"Slope", L"I Inspected", L"Toward the house."),
                                       TexasStep(L"2A Service", L"Panel", L"I Inspected", L""),
                                       TexasStep(L"0 Weather", L"Weather", L"", L"Sunny, 80 degrees.")});
    const Result result = Run(Options(id));
    // Five steps give three items: the two 1A steps merge, and the "0" step makes none. 1A and 1B
    // share section 1 and so one page, while 2A opens the next, hence the counts 2 and 1.
    EXPECT_EQ(result.codes, (std::vector<std::wstring>{L"1A", L"1B", L"2A"}));
    EXPECT_EQ(result.counts, (std::vector<int>{2, 1}));
    ASSERT_EQ(result.headings.size(), 2u);
    EXPECT_EQ(result.headings[0], L"I. STRUCTURAL SYSTEMS");
    EXPECT_EQ(result.headings[1], L"II. ELECTRICAL SYSTEMS");
    // The cover and two body pages. The cover takes no page number, so sheet 2 reads "Page 1" and
    // sheet 3 "Page 2".
    EXPECT_EQ(recorder->SheetCount(), 3);

    // The "0" step is the cover's additional information only.
    EXPECT_EQ(SheetOf(L"Weather - Sunny, 80 degrees."), 1);
    EXPECT_EQ(TimesDrawnWithin(L"Sunny"), 1);
    EXPECT_EQ(SheetOf(L"PROPERTY INSPECTION REPORT"), 1);
    EXPECT_TRUE(SheetHasText(1, L"General remarks."));
    // Both steps of 1A give a line of its text; a step with nothing to say none.
    EXPECT_TRUE(SheetHasText(2, L"Slab -  Minor cracks.\r\nPiers -  Settled.\r\n"));
    EXPECT_TRUE(SheetHasText(2, L"Foundation"));
    EXPECT_TRUE(SheetHasText(2, L"Grading and Drainage"));
    EXPECT_TRUE(SheetHasText(3, L"Service Entrance and Panels"));
    // The panel step has no comments, so its title is not drawn, yet it still creates item 2A with
    // its label and page.
    EXPECT_EQ(TimesDrawnWithin(L"Panel -"), 0);
    EXPECT_TRUE(SheetHasText(2, L"Page 1"));
    EXPECT_TRUE(SheetHasText(3, L"Page 2"));
    // The notice stands on the second body page only.
    EXPECT_EQ(TimesDrawn(kTexasItemsNotice), 1);
    EXPECT_EQ(SheetOf(L"II. ELECTRICAL SYSTEMS"), 3);
}

TEST_F(TexasMajorSystemsTest, TheRatingMarksItsColumns)
{
    // Each rating with the positions of the X marks it must produce. "R Repair needed" gives two,
    // at 0.56 and 1.41, while the bare word "Repair" gives only the one at 1.41. "C Cosmetic"
    // shares the mark of "I Inspected"; an empty rating and "Omit" leave the row unmarked.
    const struct {
        const wchar_t* rating;
        std::vector<double> marks;
    } cases[] = {
        {L"I Inspected", {0.56}},
        {L"R Repair needed", {0.56, 1.41}},
        {L"C Cosmetic", {0.56}},
        {L"NI Not inspected", {0.85}},
        {L"NP Not present", {1.13}},
        {L"Repair", {1.41}},
        {L"", {}},
        {L"Omit", {}},
    };
    for (const auto& c : cases) {
        const int id = AddTexasInspection({TexasStep(L"1A", L"Slab", c.rating, L"Noted.")});
        Run(Options(id));
        EXPECT_EQ(MarksOn(2), c.marks) << c.rating;
    }
}

TEST_F(TexasMajorSystemsTest, TheFirstRatedStepOfAGroupGivesItsMarkAndBoldness)
{
    AddBoldChoice(L"R Deficient");
    // "Omit" gives no mark, so the first step is passed over and the second decides: 0.56 and
    // 1.41. The third would add 0.85 if ratings were combined over the group.
    const int id = AddTexasInspection({TexasStep(L"1A", L"Slab", L"Omit", L"Skipped."),
                                       TexasStep(L"1A", L"Piers", L"R Deficient", L"Settled."),
                                       TexasStep(L"1A", L"Beams", L"NI Not inspected", L"Hidden.")});
    Run(Options(id));
    EXPECT_EQ(MarksOn(2), (std::vector<double>{0.56, 1.41}));
    // The three steps are drawn as one text with one font, so the bold rating of the second makes
    // the lines of the other two bold as well.
    const KitCall text = Drawn(L"Slab -  Skipped.\r\nPiers -  Settled.\r\nBeams -  Hidden.\r\n");
    EXPECT_EQ(text.font.lfWeight, FW_BOLD);
}

TEST_F(TexasMajorSystemsTest, AnItemsTextStartsBelowItsInstructionsAndTheHeadingBelowTheColumnHeader)
{
    for (const wchar_t* code : {L"1A", L"2B", L"4C", L"6F", L"5A"}) {
        const int id = AddTexasInspection({TexasStep(code, L"Part", L"I Inspected", L"Noted.")});
        Run(Options(id));
        CString label;
        CString instructions;
        GetTrecItemText(code, label, instructions);
        const KitCall said = Drawn(instructions.str());
        const KitCall text = Drawn(L"Part -  Noted.\r\n");
        // The top of the instructions plus the height their drawing returned is where they really
        // end; the item's text may begin there or lower.
        EXPECT_GE(text.rect.top, said.rect.top + said.result) << CString(code).ToUtf8();
        // The section heading stands below the box around the column header.
        int boxBottom = 0;
        // The width limit of 1500 pixels leaves out small rectangles such as the check boxes. If
        // several wide ones stand on the sheet, the last one drawn counts.
        for (const KitCall& box : recorder->CallsOf(KitCallKind::Rectangle))
            if (box.sheet == 2 && box.rect.right - box.rect.left > 1500)
                boxBottom = box.rect.bottom;
        // With no box found the bottom would stay 0 and the heading check below would pass without
        // testing anything.
        ASSERT_GT(boxBottom, 0);
        // The section is the first character of the code, so "2B" looks up the heading of section
        // 2. at(0) throws, and so fails the test, when the heading was not drawn on sheet 2.
        const KitCall heading = DrawnAt(2, TrecSectionHeading(CString(code).Left(1)).str()).at(0);
        EXPECT_GE(heading.rect.top, boxBottom) << CString(code).ToUtf8();
    }
}

TEST_F(TexasMajorSystemsTest, UnknownCodesAndSectionsPrintErrorsAndOmittedSectionsNoHeading)
{
    const int id = AddTexasInspection(
        {TexasStep(L"1A", L"Slab", L"Omit", L"Not looked at."), TexasStep(L"Other", L"Shed", L"I Inspected", L"Old.")});
    const Result result = Run(Options(id));
    // Both sections still get a page of their own. The one whose only step is omitted has an empty
    // heading; the one with the unknown code "Other" has the error text in its place.
    ASSERT_EQ(result.headings.size(), 2u);
    EXPECT_EQ(result.headings[0], L"");
    EXPECT_EQ(result.headings[1], L"ERROR - No Major System Found.");
    EXPECT_EQ(TimesDrawn(L"I. STRUCTURAL SYSTEMS"), 0);
    // The omitted step still prints in its item.
    EXPECT_TRUE(SheetHasText(2, L"Slab -  Not looked at.\r\n"));
    EXPECT_TRUE(SheetHasText(3, L"ERROR - No Major System Found."));
    EXPECT_EQ(TimesDrawn(L"ERROR"), 2);
}

TEST_F(TexasMajorSystemsTest, AFullPageMovesTheItemToAPageWithoutHeading)
{
    std::vector<StepRow> steps;
    // Eleven codes, 1A to 1K, all in section 1, so a second page can only come from lack of room
    // and not from a change of section.
    for (wchar_t letter = L'A'; letter <= L'K'; ++letter)
        steps.push_back(TexasStep(std::wstring(L"1") + letter, L"Part", L"I Inspected", L"Line one.\r\nLine two."));
    const Result result = Run(Options(AddTexasInspection(steps)));
    ASSERT_GE(result.counts.size(), 2u);
    EXPECT_EQ(result.headings[0], L"I. STRUCTURAL SYSTEMS");
    EXPECT_EQ(result.headings[1], L"");
    // The counts must add up to the eleven items, which shows that the page break neither drops an
    // item nor counts one twice.
    int items = 0;
    for (int count : result.counts)
        items += count;
    EXPECT_EQ(items, 11);
    // What each page holds stays below the limit.
    CTexasMajorSystemsReport report(Options(AddTexasInspection(steps)));
    // The item heights and page counts are needed together and after printing, and Run keeps no
    // heights, so a second report is printed here.
    report.Print();
    CReportItem* item = report.Items().Head();
    // The first body page starts with part of its room already taken; the later ones start from
    // zero.
    double room = kTexasFirstPageRoom;
    for (int count : report.PageItemCounts()) {
        // k restarts on each page but item runs on, so the counts cut the one list into
        // consecutive pages.
        for (int k = 0; k < count; ++k, item = item->next)
            room += item->height;
        EXPECT_LT(room, kTexasPageLimit);
        room = 0.0;
    }
}

TEST_F(TexasMajorSystemsTest, PagesNumberFromTheStartPageAndAnEmptyInspectionPrintsOneBodyPage)
{
    // The percent signs would be changed or misread if the footer were ever used as a format
    // string; it has to come out exactly as stored.
    GetOptions()->FooterText = L"Footer 100%d %s";
    const int id = AddTexasInspection({});
    PrintOptions& options = Options(id);
    options.startPageNumber = 5;
    const Result result = Run(options);
    // Without steps there is still one body page, holding zero items.
    EXPECT_EQ(result.counts, (std::vector<int>{0}));
    EXPECT_EQ(recorder->SheetCount(), 2);
    EXPECT_TRUE(SheetHasText(2, L"Page 5"));
    EXPECT_EQ(TimesDrawnWithin(L"Footer 100%d %s"), 2);
    // On the cover the footer's text stands below the double rule 0.75 in.
    // above the bottom of the page.
    const KitCall coverFooter = Drawn(L"Footer 100%d %s");
    EXPECT_EQ(coverFooter.sheet, 1);
    // At 300 pixels to the inch 0.75 in. is 225 pixels, so on a sheet 3300 high the text must
    // begin below 3080, at least 5 pixels under the rule's place.
    EXPECT_GT(coverFooter.rect.top, 3300 - 225 + 5);
}

TEST_F(TexasMajorSystemsTest, ARangePrintsTheCoverAndTheBodyPagesAsked)
{
    const int id = AddTexasInspection({TexasStep(L"1A", L"Slab", L"I Inspected", L"Cracks."),
                                       TexasStep(L"2A", L"Panel", L"I Inspected", L"Old."),
                                       TexasStep(L"3A", L"Furnace", L"I Inspected", L"New.")});
    PrintOptions& options = Options(id);
    options.fromPage = 2;
    options.toPage = 9;
    Run(options);
    // The cover, body page 2 and 3; the range is clipped to the pages there are.
    EXPECT_EQ(recorder->SheetCount(), 3);
    // With body page 1 left out, sheet and page numbers agree: sheet 2 is now page 2, where a full
    // print would have page 1.
    EXPECT_TRUE(SheetHasText(2, L"Page 2"));
    EXPECT_TRUE(SheetHasText(3, L"Page 3"));
    EXPECT_EQ(TimesDrawnWithin(L"Cracks."), 0);
}

}  // namespace
