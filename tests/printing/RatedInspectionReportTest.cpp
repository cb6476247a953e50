// The rated report run on the recording device: which categories and steps
// print, the items of each page, the 8.0 in. limit, the header and footer of
// body pages, and page ranges. A one-line step row claims 45 pixels and
// 0.15 in. more (0.3 in.), the closing column letters 0.1 in. and 41 pixels,
// the legend 0.1 in. and 119 pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "printing/RatedInspectionReport.h"
#include "tests/printing/PrintedReportFixture.h"
#include "tests/support/OwnerRecord.h"

namespace {

class RatedInspectionReportTest : public PrintedReportTest {
protected:
    RatedInspectionReportTest()
    {
        StoreOwnerRecord(L"Jo Smith#4411", L"QTL of Springfield", L"1 Main St", L"555-0100");
    }

    int AddRatedInspection()
    {
        InspectionRow row;
        row.docType = L"RatingType";
        row.docTypeID = 10;
        row.number = L"R-2024-17";
        return builder.AddInspection(row);
    }

    // A category of count one-line steps rated "Satisfactory", numbered from 01.
    int RatedCategory(int id, const std::wstring& number, const std::wstring& title, int count,
                      const std::wstring& comments = L"")
    {
        const int category = AddCategory(id, number, title, comments);
        for (StepRow step : NumberedSteps(1, count, L"Fine.")) {
            step.rating = L"Satisfactory";
            step.ratingType = L"Franchise Rating";
            AddStep(category, step);
        }
        return category;
    }

    struct Run {
        std::vector<int> counts;
        std::vector<std::wstring> pageTitles;
        std::vector<std::wstring> categoryTitles;
        int pageCount;
    };
    Run Print(PrintOptions& options)
    {
        recorder->ClearCalls();
        CRatedInspectionReport report(options);
        report.Print();
        Run run{report.PageItemCounts(), {}, {}, report.GetPageCount()};
        for (const CString& title : report.PageTitles())
            run.pageTitles.push_back(title.GetString());
        for (const CString& title : report.CategoryTitles())
            run.categoryTitles.push_back(title.GetString());
        return run;
    }
    Run Print(int id, bool continuous = false, int from = ALL_PAGES, int to = ALL_PAGES)
    {
        PrintOptions& options = Options(id);
        options.continuous = continuous;
        options.fromPage = from;
        options.toPage = to;
        return Print(options);
    }

    int TimesDrawn(const std::wstring& text, int sheet = 0) const
    {
        const auto texts = SheetTexts(sheet);
        return int(std::count(texts.begin(), texts.end(), text));
    }
    // The texts of a sheet, besides the footer's, that reach below its top.
    std::vector<std::wstring> TextsBelowTheFooter(int sheet) const
    {
        std::vector<std::wstring> below;
        for (const KitCall& call : recorder->DrawnTexts(sheet))
            if (call.rect.top < kFooterTop && call.resultRect.bottom > kFooterTop)
                below.push_back(call.text);
        return below;
    }

    static constexpr int kFooterTop = 3300 + 5 - 225;
};

TEST_F(RatedInspectionReportTest, WithoutContinuousEachCategoryHasItsOwnPageTitledInTheHeader)
{
    const int id = AddRatedInspection();
    RatedCategory(id, L"1", L"GENERAL CONDITIONS", 2);
    RatedCategory(id, L"2", L"ROOF", 2);
    RatedCategory(id, L"3", L"EXTERIOR", 1);
    // A later category of a title already taken is passed over.
    RatedCategory(id, L"4", L"ROOF", 1);
    const Run run = Print(id);
    EXPECT_EQ(run.pageCount, 3);
    EXPECT_EQ(run.pageTitles, (std::vector<std::wstring>{L"ROOF", L"EXTERIOR"}));
    EXPECT_EQ(run.categoryTitles, (std::vector<std::wstring>{L"GENERAL CONDITIONS", L"ROOF", L"EXTERIOR"}));
    // Letters, the rows, letters, legend and note.
    EXPECT_EQ(run.counts, (std::vector<int>{6, 5}));
    // Three front sheets, then the two body pages.
    EXPECT_EQ(recorder->SheetCount(), 5);
    EXPECT_EQ(TimesDrawn(L"ROOF"), 1);
    EXPECT_TRUE(SheetHasText(4, L"ROOF"));
    EXPECT_TRUE(SheetHasText(4, L"ROOF: 2.1"));
    EXPECT_TRUE(SheetHasText(5, L"EXTERIOR: 3.1"));
    EXPECT_TRUE(SheetHasText(4, L"Report ID# R-2024-17"));
    EXPECT_EQ(TimesDrawn(L"GENERAL CONDITIONS"), 0);
    EXPECT_EQ(recorder->CallsOf(KitCallKind::StartDoc)[0].text, L"Print Inspection");
}

TEST_F(RatedInspectionReportTest, ContinuousCategoriesShareAPageUnderACentredTitle)
{
    const int id = AddRatedInspection();
    RatedCategory(id, L"1", L"ROOF", 2, L"Viewed from the ground.");
    RatedCategory(id, L"2", L"EXTERIOR", 1, L"x");
    const Run run = Print(id, true);
    EXPECT_EQ(run.pageCount, 2);
    EXPECT_EQ(run.pageTitles, std::vector<std::wstring>{L"ROOF"});
    // ROOF: comments, letters, two rows, letters, note (the first category
    // row has no legend); EXTERIOR: title (its one-character comments make no
    // item), letters, row, letters, legend, note.
    EXPECT_EQ(run.counts, std::vector<int>{12});
    const auto titles = recorder->DrawnTexts(4);
    const auto exterior =
        std::find_if(titles.begin(), titles.end(), [](const KitCall& call) { return call.text == L"EXTERIOR"; });
    ASSERT_NE(exterior, titles.end());
    EXPECT_EQ(exterior->flags & DT_CENTER, UINT(DT_CENTER));
    EXPECT_EQ(exterior->font.lfHeight, -58);
    EXPECT_EQ(TimesDrawn(L"S=Satisfactory, F=Fair, P=Poor/Defective, NA=Not Applicable, NI=Not Inspected"), 1);
    EXPECT_TRUE(SheetHasText(4, L"Viewed from the ground."));
    EXPECT_FALSE(SheetHasText(4, L"x"));
    EXPECT_TRUE(SheetHasText(4, L"ROOF: 2.1"));
}

TEST_F(RatedInspectionReportTest, StepsOfOtherRolesMakeNoRowsAndTheNoteHoldsTheLastStepsComments)
{
    const int id = AddRatedInspection();
    const int roof = AddCategory(id, L"2", L"ROOF");
    StepRow omitted(L"01", L"Chimney", L"Omit", L"Not seen.");
    StepRow covering(L"02", L"Covering", L"Fair", L"Worn.");
    covering.ratingType = L"Franchise Rating";
    covering.materials = L"Asphalt shingle;Other:Slate patch;";
    StepRow limitations(L"03", L"Limitations", L"", L"Snow on the roof.");
    StepRow supplemental(L"04", L"Supplemental", L"", L"Roof Certification");
    StepRow notes(L"05", L"Notes", L"", L"Ask the seller about the roof's age.");
    for (const StepRow& step : {omitted, covering, limitations, supplemental, notes})
        AddStep(roof, step);
    const Run run = Print(id);
    // The first step makes no row: no letters above the rows, only below them.
    EXPECT_EQ(run.counts, std::vector<int>{3});
    EXPECT_EQ(TimesDrawn(L" S   F   P  NA  NI"), 1);
    for (const wchar_t* title : {L"Chimney", L"Limitations", L"Supplemental", L"Notes"})
        EXPECT_FALSE(SheetHasText(4, title)) << title;
    EXPECT_TRUE(SheetHasText(4, L"Asphalt shingle,  Slate patch.  \nWorn."));
    EXPECT_TRUE(SheetHasText(4, L"Ask the seller about the roof's age."));
    // "Fair" is bold in the franchise rating type.
    for (const KitCall& call : recorder->DrawnTexts(4))
        if (call.text == L"Asphalt shingle,  Slate patch.  \nWorn.") {
            EXPECT_EQ(call.font.lfWeight, FW_BOLD);
        }
}

struct NoteCase {
    StepRow last;  // the category's last step
    const wchar_t* note;
    // A step without a row between the rows and the last step, if any.
    std::optional<StepRow> noRowBefore = std::nullopt;
};

// The note speaks for the category's last step only when that step prints
// no row of its own: a notes step left empty (no content, so not among the
// steps printed) leaves it empty, no comment of a row prints twice, and an
// earlier step without a row speaks nowhere.
TEST_F(RatedInspectionReportTest, TheNoteHoldsTheLastStepsCommentsOnlyWhenThatStepPrintsNoRow)
{
    const NoteCase cases[] = {
        {StepRow(L"03", L"Notes", L"", L""), L""},
        {StepRow(L"03", L"Notes", L"", L"Ask the seller."), L"Ask the seller."},
        {StepRow(L"03", L"Chimney", L"Omit", L"Not seen."), L"Not seen."},
        {StepRow(L"03", L"Chimney", L"Poor", L"Cracked crown."), L""},
        {StepRow(L"04", L"Gutters", L"Satisfactory", L""), L"", StepRow(L"03", L"Chimney", L"Omit", L"Not seen.")},
        {StepRow(L"04", L"Gutters", L"Satisfactory", L""), L"", StepRow(L"03", L"Notes", L"", L"Ask the seller.")},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "note case " << &c - cases);
        const int id = AddRatedInspection();
        const int roof = AddCategory(id, L"2", L"ROOF");
        for (const StepRow& step : {StepRow(L"01", L"Covering", L"Fair", L"Worn."),
                                    StepRow(L"02", L"Flashing", L"Satisfactory", L"Sealed at the chimney.")})
            AddStep(roof, step);
        if (c.noRowBefore)
            AddStep(roof, *c.noRowBefore);
        AddStep(roof, c.last);
        Print(id);
        const std::vector<KitCall> drawn = recorder->DrawnTexts(4);
        const auto label =
            std::find_if(drawn.begin(), drawn.end(), [](const KitCall& call) { return call.text == L"NOTE:"; });
        ASSERT_NE(label, drawn.end());
        // The note's text is drawn below its label and indented from it.
        const bool hasText = label + 1 != drawn.end() && label[1].rect.left > label->rect.left;
        EXPECT_EQ(hasText ? label[1].text : L"", c.note);
        for (const wchar_t* comment : {L"Worn.", L"Sealed at the chimney.", c.last.comments.c_str()}) {
            if (*comment) {
                EXPECT_EQ(TimesDrawn(comment, 4), 1) << comment;
            }
        }
        if (c.noRowBefore) {
            EXPECT_EQ(TimesDrawn(c.noRowBefore->comments, 4), 0) << c.noRowBefore->comments;
        }
    }
}

TEST_F(RatedInspectionReportTest, ARowThatReachesTheLimitOpensAPageTitledAsContinued)
{
    const int id = AddRatedInspection();
    // The 27th row of 0.3 in. reaches 8.0 in.
    RatedCategory(id, L"2", L"ROOF", 27);
    const Run run = Print(id);
    EXPECT_EQ(run.pageCount, 3);
    EXPECT_EQ(run.pageTitles, (std::vector<std::wstring>{L"ROOF", L"ROOF (Continued)"}));
    // The letters and 26 rows; then the last row, letters and note.
    EXPECT_EQ(run.counts, (std::vector<int>{27, 3}));
    EXPECT_TRUE(SheetHasText(5, L"ROOF (Continued)"));
    EXPECT_TRUE(SheetHasText(5, L"Step 27"));
    // The letters above the rows are not repeated there; the footer names the category.
    EXPECT_EQ(TimesDrawn(L" S   F   P  NA  NI", 5), 1);
    EXPECT_TRUE(SheetHasText(5, L"ROOF: 3.1"));
    EXPECT_TRUE(SheetHasText(4, L"ROOF: 2.1"));
}

// A page title that wraps takes its lines from the body's room: a row
// taller than a page, which fills each page to that room, ends no lower
// below a title of four lines than below a title of one (give or take one of
// its 37-pixel lines) and, under logos as tall as the header holds, above
// the footer.
TEST_F(RatedInspectionReportTest, APageTitleThatWrapsTakesItsLinesFromTheBody)
{
    WritePicture("Program Files/Velmora/Logos/Logo1.jpg", 100, 1000);
    WritePicture("Program Files/Velmora/Logos/Logo2.jpg", 100, 1000);
    std::wstring remark;
    for (int k = 1; k <= 150; ++k)
        remark += L"Line " + std::to_wstring(k) + L" of the remark.\n";
    const auto inspection = [&](const std::wstring& title) {
        const int id = AddRatedInspection();
        const int category = RatedCategory(id, L"2", title, 1);
        StepRow longRow(L"02", L"Covering", L"Satisfactory", remark + L"The remark's end.");
        longRow.ratingType = L"Franchise Rating";
        AddStep(category, longRow);
        AddStep(category, StepRow(L"03", L"Notes", L"", L"Viewed from the ground."));
        return id;
    };
    // The bottom of the lowest text above the footer of a sheet.
    const auto bodyBottom = [&](int sheet) {
        LONG bottom = 0;
        for (const KitCall& call : recorder->DrawnTexts(sheet))
            if (call.rect.top < kFooterTop)
                bottom = std::max(bottom, call.resultRect.bottom);
        return bottom;
    };
    const int oneLine = inspection(L"ROOF");
    std::wstring title = L"ROOF";
    while (title.size() < 240)
        title += L" COVERING AND FLASHING";
    const int wrapped = inspection(title);
    for (const bool continuous : {false, true}) {
        Print(oneLine, continuous);
        const LONG room = bodyBottom(4);
        const Run run = Print(wrapped, continuous);
        ASSERT_GE(run.pageCount, 4) << continuous;
        // The body pages follow the three sheets of the front pages; the last
        // holds the row's end.
        for (int sheet = 4; sheet < run.pageCount + 2; ++sheet) {
            EXPECT_LE(bodyBottom(sheet), room + 37) << continuous << " sheet " << sheet;
            const std::vector<std::wstring> below = TextsBelowTheFooter(sheet);
            EXPECT_TRUE(below.empty()) << continuous << " sheet " << sheet << ": "
                                       << (below.empty() ? "" : CString(below[0].c_str()).ToUtf8().substr(0, 40));
        }
        EXPECT_EQ(SheetWithin(L"The remark's end."), run.pageCount + 2) << continuous;
    }
}

// A note taller than a page goes on on the next page, in a box of its own
// below the header: every line of it prints, none below the footer, and
// its label once.
TEST_F(RatedInspectionReportTest, ANoteTallerThanAPageGoesOnOnTheNext)
{
    std::wstring note;
    for (int k = 1; k <= 150; ++k)
        note += L"Note line " + std::to_wstring(k) + L".\n";
    const int id = AddRatedInspection();
    const int category = RatedCategory(id, L"2", L"ROOF", 2);
    AddStep(category, StepRow(L"03", L"Notes", L"", note + L"The note's end."));
    for (const bool continuous : {false, true}) {
        const Run run = Print(id, continuous);
        EXPECT_GE(run.pageCount, 4) << continuous;
        for (int sheet = 4; sheet <= run.pageCount + 2; ++sheet) {
            const std::vector<std::wstring> below = TextsBelowTheFooter(sheet);
            EXPECT_TRUE(below.empty()) << continuous << " sheet " << sheet << ": "
                                       << (below.empty() ? "" : CString(below[0].c_str()).ToUtf8().substr(0, 40));
        }
        for (int k = 1; k <= 150; ++k)
            EXPECT_GT(SheetWithin(L"Note line " + std::to_wstring(k) + L"."), 3) << continuous << " line " << k;
        EXPECT_EQ(SheetWithin(L"The note's end."), run.pageCount + 2) << continuous;
        EXPECT_EQ(TimesDrawn(L"NOTE:"), 1) << continuous;
    }
}

TEST_F(RatedInspectionReportTest, TheClosingLinesCountTowardTheLimitAndStayAboveTheFooter)
{
    const int id = AddRatedInspection();
    RatedCategory(id, L"1", L"GENERAL CONDITIONS", 1);
    // 25 rows (7.5 in.) and the closing letters (7.74 in.): the legend reaches 8.0 in.
    RatedCategory(id, L"2", L"ROOF", 25);
    RatedCategory(id, L"3", L"EXTERIOR", 1);
    const Run run = Print(id, true);
    EXPECT_EQ(run.pageTitles, (std::vector<std::wstring>{L"ROOF", L"ROOF (Continued)"}));
    // EXTERIOR follows the legend and the note: title, letters, row, letters, legend, note.
    EXPECT_EQ(run.counts, (std::vector<int>{27, 8}));
    EXPECT_EQ(run.pageCount, 3);
    for (int sheet = 4; sheet <= 5; ++sheet) {
        const std::vector<std::wstring> below = TextsBelowTheFooter(sheet);
        EXPECT_TRUE(below.empty()) << sheet << ": " << (below.empty() ? "" : CString(below[0].c_str()).ToUtf8());
    }
}

TEST_F(RatedInspectionReportTest, OnlyTheFirstCategoryRowGoesWithoutALegend)
{
    const int id = AddRatedInspection();
    RatedCategory(id, L"2", L"ROOF", 2);
    RatedCategory(id, L"3", L"EXTERIOR", 1);
    Print(id);
    const std::wstring legend = L"S=Satisfactory, F=Fair, P=Poor/Defective, NA=Not Applicable, NI=Not Inspected";
    EXPECT_EQ(TimesDrawn(legend, 4), 0);
    EXPECT_EQ(TimesDrawn(legend, 5), 1);
}

TEST_F(RatedInspectionReportTest, RangesPrintTheIntroductionAloneForPageOneAndStopAtTheLastPage)
{
    const int id = AddRatedInspection();
    RatedCategory(id, L"2", L"ROOF", 1);
    RatedCategory(id, L"3", L"EXTERIOR", 1);
    RatedCategory(id, L"4", L"PLUMBING", 1);
    const struct {
        int from, to;
        std::vector<std::wstring> firstTexts;
    } cases[] = {
        {1, 1, {L"INTRODUCTION"}},
        {2, 4, {L"ROOF: 2.1", L"EXTERIOR: 3.1", L"PLUMBING: 4.1"}},
        {3, 99, {L"EXTERIOR: 3.1", L"PLUMBING: 4.1"}},
        {-5, 2, {L"INTRODUCTION", L"ROOF: 2.1"}},
        {4, 2, {}},
    };
    for (const auto& c : cases) {
        const Run run = Print(id, false, c.from, c.to);
        EXPECT_EQ(run.pageCount, 4);
        ASSERT_EQ(recorder->CallsOf(KitCallKind::StartPage).size(), c.firstTexts.size()) << c.from << "-" << c.to;
        for (size_t sheet = 0; sheet < c.firstTexts.size(); ++sheet)
            EXPECT_TRUE(SheetHasText(int(sheet) + 1, c.firstTexts[sheet])) << c.from << "-" << c.to;
        EXPECT_EQ(SheetOf(L"Prepared For:"), 0);
        EXPECT_EQ(SheetOf(L"GENERAL INSPECTION LIMITATIONS"), 0);
    }
}

TEST_F(RatedInspectionReportTest, TheHeaderPrintsBothLogosAndTheReportNumberBelowTheSecond)
{
    const int id = AddRatedInspection();
    RatedCategory(id, L"2", L"ROOF", 1);
    Print(id, false, 2, 2);
    EXPECT_TRUE(recorder->CallsOf(KitCallKind::ObjectPicture).empty());
    EXPECT_TRUE(SheetHasText(1, L"Report ID# R-2024-17"));

    // 360 x 120 at four times its size is fitted into 3.4 in.; 220 x 80 at twice its size.
    WritePicture("Program Files/Velmora/Logos/Logo1.jpg", 360, 120);
    WritePicture("Program Files/Velmora/Logos/Logo2.jpg", 220, 80);
    Print(id, false, 2, 2);
    std::vector<KitCall> logos;
    for (const KitCall& call : recorder->CallsOf(KitCallKind::ObjectPicture))
        if (call.sheet == 1)
            logos.push_back(call);
    ASSERT_EQ(logos.size(), 2u);
    EXPECT_EQ(logos[0].rect.left, 150);
    EXPECT_EQ(logos[0].rect.top, 75);
    EXPECT_EQ(logos[0].rect.right, 1170);
    EXPECT_EQ(logos[1].rect.left, 1200);
    EXPECT_EQ(logos[1].rect.right - logos[1].rect.left, 440);
    for (const KitCall& call : recorder->DrawnTexts(1)) {
        if (call.text == L"Report ID# R-2024-17") {
            EXPECT_EQ(call.rect.left, 1575);
            EXPECT_EQ(call.rect.top, 75 + 160);
        }
        if (call.text == L"ROOF") {
            EXPECT_NEAR(call.rect.top, 75 + 340, 1);
        }
    }
}

}  // namespace
