// The Texas property inspection report on the recording printer: how the
// categories with content fill the body pages, with and without
// "Continuous", the check-box marks, the cover and header furniture, the
// pictures of the comments' tags, ranges and Cancel.
#include <gtest/gtest.h>

#include <cmath>

#include "common/TexasFormTexts.h"
#include "datastore/OptionsTable.h"
#include "forms/TexasInspectionItems.h"
#include "forms/TexasInspectionReport.h"
#include "tests/forms/FormFixture.h"

namespace {

constexpr int kTwoColumnType = 3;

struct CategoryCase {
    std::wstring title;
    std::wstring comments;
    std::vector<StepRow> steps;
};

std::vector<StepRow> Rated(int count, const std::wstring& comments = L"Noted.")
{
    std::vector<StepRow> steps;
    for (int k = 1; k <= count; ++k)
        steps.emplace_back((k < 10 ? L"0" : L"") + std::to_wstring(k), L"Item " + std::to_wstring(k), L"I Inspected",
                           comments);
    return steps;
}

// A comment of that many lines.
std::wstring Lines(int count)
{
    std::wstring text;
    for (int k = 0; k < count; ++k)
        text += (k ? L"\r\n" : L"") + std::wstring(L"Line ") + std::to_wstring(k);
    return text;
}

// Cancel is said on the cancelAt-th poll (0: never).
class CancellingReport : public CTexasInspectionReport {
public:
    CancellingReport(PrintOptions& options, int cancelAt) : CTexasInspectionReport(options), m_cancelAt(cancelAt) {}

protected:
    BOOL CheckCancel() override { return ++m_polls == m_cancelAt; }

private:
    int m_cancelAt;
    int m_polls = 0;
};

class TexasInspectionTest : public FormTest {
protected:
    int AddTexasInspection(const std::vector<CategoryCase>& categories, const std::wstring& generalComment = L"")
    {
        const int id = AddInspection(kTwoColumnType, generalComment);
        int number = 1;
        for (const CategoryCase& category : categories) {
            const int categoryID = AddCategory(id, std::to_wstring(number++), category.title, category.comments);
            for (const StepRow& step : category.steps)
                AddStep(categoryID, step);
        }
        return id;
    }

    struct Layout {
        std::vector<CString> headings;
        std::vector<int> counts;
        // Per body page, the titles of its title items.
        std::vector<std::vector<std::wstring>> titleLines;
        std::vector<double> pageRooms;
    };
    Layout Run(PrintOptions& options, int cancelAt = 0)
    {
        recorder->ClearCalls();
        CancellingReport report(options, cancelAt);
        report.Print();
        Layout layout{report.PageHeadings(), report.PageItemCounts(), {}, {}};
        CReportItem* item = report.Items().Head();
        for (int count : layout.counts) {
            layout.titleLines.emplace_back();
            layout.pageRooms.push_back(0.0);
            for (int k = 0; k < count && item; ++k, item = item->next) {
                if (auto* title = dynamic_cast<CTexasTitleItem*>(item))
                    layout.titleLines.back().push_back(title->Title().GetString());
                layout.pageRooms.back() += item->height;
            }
        }
        return layout;
    }

    // The pictures drawn on a sheet.
    std::vector<KitCall> PicturesOn(int sheet) const
    {
        std::vector<KitCall> pictures;
        for (KitCallKind kind : {KitCallKind::StretchBlt, KitCallKind::BitBlt})
            for (const KitCall& call : recorder->CallsOf(kind))
                if (call.sheet == sheet)
                    pictures.push_back(call);
        return pictures;
    }
};

// How the categories with content lay out on the body pages.
struct PageCase {
    const char* name;
    bool continuous;
    std::vector<CategoryCase> categories;
    std::vector<std::wstring> headings;
    std::vector<int> counts;
    std::vector<std::vector<std::wstring>> titleLines;
};

class TexasPagesTest : public TexasInspectionTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(TexasPagesTest, CategoriesFillTheBodyPages)
{
    const PageCase& c = GetParam();
    PrintOptions& options = Options(AddTexasInspection(c.categories));
    options.continuous = c.continuous;
    const Layout layout = Run(options);
    std::vector<std::wstring> headings;
    for (const CString& heading : layout.headings)
        headings.push_back(heading.GetString());
    EXPECT_EQ(headings, c.headings);
    EXPECT_EQ(layout.counts, c.counts);
    if (!c.titleLines.empty()) {
        EXPECT_EQ(layout.titleLines, c.titleLines);
    }
    // The cover and one sheet per body page.
    EXPECT_EQ(recorder->SheetCount(), 1 + int(c.counts.size()));
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
    // No page holds more than its room.
    for (size_t p = 0; p < layout.counts.size(); ++p)
        EXPECT_LT(layout.pageRooms[p], kTexasInspectionPageLimit) << "page " << p + 2;
}

StepRow Step(const std::wstring& number, const std::wstring& rating, const std::wstring& comments)
{
    return StepRow(number, L"Item " + number, rating, comments);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TexasPagesTest,
    ::testing::Values(
        PageCase{"NoContentPrintsTheCoverOnly", false, {{L"Roof", L"", {Step(L"01", L"", L"")}}}, {}, {}, {}},
        PageCase{"EachCategoryStartsAPage",
                 false,
                 {{L"Roof", L"", Rated(2)}, {L"Attic", L"", Rated(1)}, {L"Garage", L"", Rated(1)}},
                 {L"Roof", L"Attic", L"Garage"},
                 {2, 1, 1},
                 {{}, {}, {}}},
        PageCase{"ContinuousCategoriesShareAPageUnderTitleLines",
                 true,
                 {{L"Roof", L"", Rated(1)}, {L"Attic", L"", Rated(1)}, {L"Garage", L"", Rated(1)}},
                 {L"Roof"},
                 {5},
                 {{L"Attic", L"Garage"}}},
        PageCase{"TheCategoryCommentIsAnItem",
                 false,
                 {{L"Roof", L"Seen from the ground.", Rated(1)}, {L"Attic", L"x", Rated(1)}},
                 {L"Roof", L"Attic"},
                 {2, 1},
                 {}},
        // The content query gives Roof once per step with content; a later
        // category of the same title is not printed either.
        PageCase{"ACategoryRepeatedByTheContentQueryPrintsOnce",
                 false,
                 {{L"Roof", L"", Rated(3)}, {L"Attic", L"", Rated(1)}, {L"Roof", L"", Rated(2)}},
                 {L"Roof", L"Attic"},
                 {3, 1},
                 {}},
        PageCase{"OmittedStepsArePassedOver",
                 false,
                 {{L"Roof", L"", {Step(L"01", L"Omit", L"Skipped."), Step(L"02", L"I Inspected", L"Seen.")}},
                  {L"Attic", L"", {Step(L"01", L"Omit", L"Skipped.")}}},
                 {L"Roof", L"Attic"},
                 {1, 0},
                 {}},
        PageCase{"ALongCategoryContinuesUnderItsTitle",
                 false,
                 {{L"Roof", L"", Rated(30, Lines(2))}, {L"Attic", L"", Rated(1)}},
                 {L"Roof", L"Roof (Continued)", L"Attic"},
                 {15, 15, 1},
                 {}},
        PageCase{"ContinuousTitleAndCommentThatDoNotFitMoveWhole",
                 true,
                 {{L"Roof", L"", Rated(15, Lines(2))}, {L"Attic", Lines(8), Rated(1)}},
                 {L"Roof", L"Attic"},
                 {15, 2},
                 {{}, {}}},
        // The title line waits for the first step; they go on together.
        PageCase{"ContinuousTitleMovesWithItsFirstStep",
                 true,
                 {{L"Roof", L"", Rated(20)}, {L"Attic", L"", Rated(1, Lines(6))}},
                 {L"Roof", L"Attic"},
                 {20, 1},
                 {{}, {}}},
        // Its first lines fill the page; the rest begins the next, the step after it follows.
        PageCase{"AnItemTallerThanAPageGoesOnOnTheNext",
                 false,
                 {{L"Roof", L"", {Step(L"01", L"I Inspected", Lines(60)), Step(L"02", L"I Inspected", L"Seen.")}}},
                 {L"Roof", L"Roof (Continued)"},
                 {1, 2},
                 {}}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// The rule of the marks is the major systems report's; here the boxes stand 0.5 in. further right.
TEST_F(TexasInspectionTest, TheRatingsMarkTheirBoxes)
{
    const std::vector<StepRow> steps = {Step(L"01", L"R Repair needed", L"Noted."),
                                        Step(L"02", L"NI Not inspected", L"Hidden."),
                                        Step(L"03", L"NP Not present", L"None."), Step(L"04", L"", L"Unrated.")};
    const int id = AddTexasInspection({{L"Roof", L"", steps}});
    Run(Options(id));
    EXPECT_EQ(MarksOn(2), (std::vector<double>{1.06, 1.91, 1.35, 1.63}));
}

TEST_F(TexasInspectionTest, TheStepRowPrintsItsNumberTitleMaterialsAndCommentsBoldForABoldRating)
{
    AddBoldChoice(L"R Deficient");
    StepRow shingles = Step(L"03", L"R Deficient", L"Worn. ***Picture-1;Scaling=100***");
    shingles.materials = L"Asphalt;Other:Slate;";
    const int id = AddTexasInspection({{L"Roof", L"", {shingles, Step(L"04", L"I Inspected", L"Fine.")}}});
    Run(Options(id));
    EXPECT_EQ(Drawn(L"03.").font.lfWeight, FW_BOLD);
    EXPECT_EQ(Drawn(L"Item 03").font.lfWeight, FW_BOLD);
    // The tag is not printed; the materials stand on a line before the comments.
    const KitCall text = Drawn(L"Asphalt,  Slate.  \nWorn. ");
    EXPECT_EQ(text.font.lfWeight, FW_BOLD);
    EXPECT_NEAR(Inches(text.rect.left), 3.5, 0.01);
    EXPECT_NE(Drawn(L"Fine.").font.lfWeight, FW_BOLD);
}

TEST_F(TexasInspectionTest, CoverAndHeadersNumberTheirPagesFromTheStartPage)
{
    GetOptions()->FooterText = L"Footer 100%d %s";
    GetOptions()->LegalText = L"The legal text.";
    const int id = AddTexasInspection({{L"Roof", L"", Rated(1)}, {L"Attic", L"", Rated(1)}}, L"Sunny.");
    RunSql(INSPECTION_DATABASE, L"UPDATE Inspection SET InspectionDate = '2026-12-19 09:00:00'");
    PrintOptions& options = Options(id);
    options.startPageNumber = 5;
    Run(options);
    // The longest date stays on its line.
    EXPECT_EQ(Drawn(L"12/19/2026").lines.size(), 1u);
    ASSERT_EQ(recorder->SheetCount(), 3);
    for (const wchar_t* text : {L"PROPERTY INSPECTION REPORT", L"Dana Client", L"(Name of Client)", L"The legal text.",
                                L"ADDITIONAL INFORMATION PROVIDED BY INSPECTOR", L"Sunny.", L"Page 1 of ___",
                                kTexasPromulgation, kTexasFormLine})
        EXPECT_EQ(SheetOf(text), 1) << CString(text).str();
    EXPECT_TRUE(SheetHasText(1, L"12 Elm Street, Springfield, IL 62701"));
    EXPECT_TRUE(SheetHasText(2, L"Page 6"));
    EXPECT_TRUE(SheetHasText(3, L"Page 7"));
    EXPECT_TRUE(SheetHasText(2, L"Doc# A-77"));
    // The footer text is printed as it is, on the body pages only.
    EXPECT_EQ(TimesDrawn(L"Footer 100%d %s"), 2);
    EXPECT_EQ(SheetOf(L"Footer 100%d %s"), 2);

    // The notice stands on the first body page; the later pages leave its room.
    EXPECT_EQ(TimesDrawn(kTexasItemsNotice), 1);
    EXPECT_EQ(SheetOf(kTexasItemsNotice), 2);
    const std::wstring legend =
        L"I = Inspected  NI = Not Inspected  NP = Not Present  R = Not Functioning or In Need of Repair";
    const auto legendTop = [&](int sheet) {
        for (const KitCall& call : recorder->DrawnTexts(sheet))
            if (call.text == legend)
                return int(call.rect.top);
        return -1;
    };
    const int laterTop = legendTop(3);
    EXPECT_GT(legendTop(2), 0);
    EXPECT_EQ(legendTop(2), laterTop);

    // A range from page 3 has seen no notice: it leaves no room.
    recorder->ClearCalls();
    PrintOptions& range = Options(id);
    range.fromPage = 3;
    range.toPage = 3;
    Run(range);
    ASSERT_EQ(recorder->SheetCount(), 1);
    EXPECT_GT(legendTop(1), 0);
    EXPECT_LT(legendTop(1), laterTop);
}

TEST_F(TexasInspectionTest, TaggedPicturesStandOneBelowTheOtherFittedToTheirPlace)
{
    // 10 in. wide at its own size, and 2 in. square shown at half size.
    WritePicture("My Documents/wide.jpg", 3000, 1500);
    WritePicture("My Documents/square.jpg", 600, 600);
    const std::wstring comment =
        L"Two views. ***Path=\\My Documents\\wide.jpg;Scaling=100*** ***Path=\\My Documents\\square.jpg;Scaling=50***";
    const int id = AddTexasInspection({{L"Roof", L"", {Step(L"01", L"I Inspected", comment)}}});
    PrintOptions& options = Options(id);
    recorder->ClearCalls();
    CTexasInspectionReport report(options);
    report.Print();
    EXPECT_TRUE(ui.Messages().empty());
    const std::vector<KitCall> pictures = PicturesOn(2);
    ASSERT_EQ(pictures.size(), 2u);
    // The wide one fits 4.75 in. and keeps its shape; the square one is 1 in.
    const RECT wide = pictures[0].rect, square = pictures[1].rect;
    EXPECT_NEAR(Inches(wide.left), 3.0, 0.01);
    EXPECT_NEAR(Inches(wide.right - wide.left), 4.75, 0.01);
    EXPECT_NEAR(Inches(wide.bottom - wide.top), 2.375, 0.01);
    EXPECT_NEAR(Inches(square.left), 3.0, 0.01);
    EXPECT_EQ(square.top, wide.bottom);
    EXPECT_NEAR(Inches(square.bottom - square.top), 1.0, 0.01);
    // The first stands below the texts; the measured height holds both.
    const KitCall text = Drawn(L"Two views.  ");
    EXPECT_GE(wide.top, text.rect.top + text.result - 2);
    auto* step = dynamic_cast<CTexasStepItem*>(report.Items().Head());
    ASSERT_NE(step, nullptr);
    EXPECT_NEAR(step->height, step->TextHeight() + 2.375 + 1.0 + 0.15, 0.01);
}

TEST_F(TexasInspectionTest, AMissingPictureIsSaidWhenBuildingAndWhenPrinting)
{
    const int id = AddTexasInspection(
        {{L"Roof", L"", {Step(L"01", L"I Inspected", L"See ***Path=\\My Documents\\gone.jpg;Scaling=100***")}}});
    Run(Options(id));
    const std::wstring said = L"The file does not exist: '\\My Documents\\gone.jpg'";
    EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{said, said}));
    EXPECT_TRUE(PicturesOn(2).empty());
    EXPECT_EQ(recorder->SheetCount(), 2);
}

TEST_F(TexasInspectionTest, ARangeIsClippedAndAPageWithoutItemsIsBlank)
{
    const int id = AddTexasInspection(
        {{L"Roof", L"", Rated(1)}, {L"Attic", L"", {Step(L"01", L"Omit", L"Skipped.")}}, {L"Garage", L"", Rated(1)}});
    PrintOptions& options = Options(id);
    options.fromPage = 3;
    options.toPage = 99;
    Run(options);
    // Pages 3 (Attic, nothing to print) and 4 (Garage).
    EXPECT_EQ(recorder->SheetCount(), 2);
    EXPECT_TRUE(recorder->DrawnTexts(1).empty());
    EXPECT_TRUE(SheetHasText(2, L"Garage"));
    EXPECT_EQ(SheetOf(L"PROPERTY INSPECTION REPORT"), 0);
}

TEST_F(TexasInspectionTest, CancelThrowsTheDocumentAway)
{
    const int id = AddTexasInspection({{L"Roof", L"", Rated(2)}, {L"Attic", L"", Rated(1)}});
    // The first poll comes before the first category; then one per category
    // and step while building; then one after each printed item.
    const struct {
        int cancelAt;
        int sheets;
    } cases[] = {{1, 0}, {3, 0}, {10, 1}, {11, 2}};
    for (const auto& c : cases) {
        const int discarded = recorder->DocumentsDiscarded();
        Run(Options(id), c.cancelAt);
        EXPECT_EQ(recorder->DocumentsPrinted(), 0) << c.cancelAt;
        EXPECT_EQ(recorder->DocumentsDiscarded() - discarded, c.sheets > 0 ? 1 : 0) << c.cancelAt;
        EXPECT_EQ(recorder->SheetCount(), c.sheets) << c.cancelAt;
    }
}

// The printer refuses the job when its first sheet is begun.
TEST_F(TexasInspectionTest, AJobThePrinterRefusesPrintsNothing)
{
    const int id = AddTexasInspection({{L"Roof", L"", Rated(1)}});
    recorder->FailNextDocument();
    Run(Options(id));
    EXPECT_EQ(recorder->SheetCount(), 0);
    EXPECT_EQ(recorder->DocumentsPrinted(), 0);
    const auto starts = recorder->CallsOf(KitCallKind::StartDoc);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].text, L"Print Inspection");
}

}  // namespace
