// The general report run on the recording device: which items go on which
// page, which pages and copies print, their numbers, borders and Cancel.
// Text lines are 41 pixels at 10 points, plus 8 pixels of line spacing.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "datastore/OptionsTable.h"
#include "platform/printkit/PrintKit.h"
#include "printing/InspectionReport.h"
#include "printing/PrintPage.h"
#include "tests/printing/CancellingReport.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

constexpr int kTwoColumnType = 3;

class InspectionReportTest : public PrintedReportTest {
protected:
    // "Roof", "Exterior" and "Interior", two one-line steps each.
    int ThreeCategories()
    {
        const int id = AddInspection(kTwoColumnType, L"General notes about the house.");
        const wchar_t* titles[] = {L"Roof", L"Exterior", L"Interior"};
        for (int i = 0; i < 3; ++i) {
            const int category = AddCategory(id, std::to_wstring(i + 1), titles[i]);
            for (const StepRow& step : NumberedSteps(1, 2, L"Checked."))
                AddStep(category, step);
        }
        return id;
    }

    // n non-continuous categories: a report of n + 1 pages.
    int Categories(int n)
    {
        const int id = AddInspection(kTwoColumnType);
        for (int i = 1; i <= n; ++i)
            AddStep(AddCategory(id, std::to_wstring(i), L"Category " + std::to_wstring(i)),
                    NumberedSteps(1, 1, L"x")[0]);
        return id;
    }
};

TEST_F(InspectionReportTest, NoCategoryChosenGivesTheCoverAndTheFirstBodyPage)
{
    const int id = ThreeCategories();
    PrintOptions& options = Options(id);
    options.selectedCategories.RemoveAll();
    CInspectionReport report(options);
    report.Print();

    EXPECT_EQ(report.GetPageCount(), 2);
    EXPECT_EQ(report.PageItemCounts(), std::vector<int>({4}));
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
    EXPECT_EQ(recorder->SheetCount(), 2);
    for (const wchar_t* text : {L"Page: 1 of 2 ", L"Doc #:", L"A-77", L"Inspector:", L"Date:", L"3/5/2024",
                                L"Client Address:", L"4 Oak Road", L"Client Name:", L"Dana Client", L"Client's Agent:",
                                L"Dwelling Address:", L"12 Elm Street", L"Real Estate Company:", L"Main Street Realty"})
        EXPECT_TRUE(SheetHasText(1, text)) << text;
    EXPECT_FALSE(SheetHasText(1, L"Doc Type:"));
    const CString footer = GetOptions()->FooterText;
    EXPECT_TRUE(SheetHasText(1, footer.str()));
    EXPECT_TRUE(SheetHasText(2, footer.str()));
    for (const wchar_t* text : {L"Page: 2 of 2 ", L"DEFINITION OF TERMS", L"GENERAL INFORMATION",
                                L"General notes about the house.", L"Residential 2 Column"})
        EXPECT_TRUE(SheetHasText(2, text)) << text;
    EXPECT_EQ(SheetOf(L"Roof"), 0);
}

TEST_F(InspectionReportTest, EachCategoryAfterTheFirstStartsAPageUnlessContinuous)
{
    const int id = ThreeCategories();
    {
        CInspectionReport report(Options(id));
        report.Print();
        EXPECT_EQ(report.GetPageCount(), 4);
        // Page 2: definitions and general information, the first category's
        // title and rows without a column header; later pages: header and rows.
        EXPECT_EQ(report.PageItemCounts(), std::vector<int>({7, 3, 3}));
        ASSERT_EQ(report.PageTitles().GetSize(), 3);
        EXPECT_EQ(report.PageTitles().GetAt(1), L"Exterior");
        EXPECT_EQ(SheetOf(L"Roof"), 2);
        EXPECT_EQ(SheetOf(L"Exterior"), 3);
        EXPECT_EQ(SheetOf(L"Interior"), 4);
        EXPECT_FALSE(SheetHasText(2, L"Step#"));
        EXPECT_TRUE(SheetHasText(3, L"Step#"));
    }
    recorder->ClearCalls();
    PrintOptions& options = Options(id);
    options.continuous = true;
    CInspectionReport report(options);
    report.Print();
    // The first category stands alone on page 2; the others run on.
    EXPECT_EQ(report.GetPageCount(), 3);
    EXPECT_EQ(report.PageItemCounts(), std::vector<int>({7, 7}));
    EXPECT_EQ(report.PageTitles().GetSize(), 2);
    EXPECT_EQ(SheetOf(L"Exterior"), 3);
    EXPECT_EQ(SheetOf(L"Interior"), 3);
}

// Page 3 holds the second category: its column header (0.2 in. plus 49
// pixels) and rows of 41 pixels a line plus 8; twelve rows of four lines and
// one of `lastLines` lines. Nine lines make exactly 8.5 in.
TEST_F(InspectionReportTest, ARowReachingExactlyTheLimitGoesToTheNextPage)
{
    const struct {
        int lastLines;
        std::vector<int> counts;
    } cases[] = {{9, {5, 13, 3}}, {8, {5, 14, 2}}};
    for (const auto& c : cases) {
        const int id = AddInspection(kTwoColumnType);
        AddStep(AddCategory(id, L"1", L"First"), NumberedSteps(1, 1, L"x")[0]);
        const int second = AddCategory(id, L"2", L"Second");
        for (int i = 1; i <= 14; ++i) {
            const int lines = i <= 12 ? 4 : i == 13 ? c.lastLines : 1;
            std::wstring text = L"line";
            for (int k = 1; k < lines; ++k)
                text += L"\r\nline";
            AddStep(second, StepRow((i < 10 ? L"0" : L"") + std::to_wstring(i), L"T", L"Comments", text));
        }
        CInspectionReport report(Options(id));
        report.Print();
        EXPECT_EQ(report.PageItemCounts(), c.counts) << c.lastLines;
        EXPECT_EQ(report.PageTitles().GetAt(2), L"Second (Continued)");
    }
}

// The row's comments are cut between lines where each page ends and go on
// below the next page's column header; every line prints.
TEST_F(InspectionReportTest, ARowTallerThanAPageGoesOnOverTheNextPages)
{
    const int id = AddInspection(kTwoColumnType);
    AddStep(AddCategory(id, L"1", L"First"), NumberedSteps(1, 1, L"x")[0]);
    const int second = AddCategory(id, L"2", L"Second");
    std::wstring tall = L"line";
    for (int k = 0; k < 250; ++k)
        tall += L"\r\nline";
    AddStep(second, StepRow(L"01", L"Tall", L"Comments", tall));
    AddStep(second, StepRow(L"02", L"After", L"Comments", L"short"));
    CInspectionReport report(Options(id));
    report.Print();
    EXPECT_EQ(report.PageItemCounts(), std::vector<int>({5, 2, 2, 2, 2, 3}));
    EXPECT_EQ(SheetOf(L"Tall"), 3);
    EXPECT_EQ(SheetOf(L"After"), 7);
    int lines = 0;
    for (const KitCall& call : recorder->DrawnTexts())
        for (size_t at = call.text.find(L"line"); at != std::wstring::npos; at = call.text.find(L"line", at + 1))
            ++lines;
    EXPECT_EQ(lines, 251);
}

TEST_F(InspectionReportTest, AContinuousCategoryWhoseHeadWouldStandAloneMovesWithItsFirstRow)
{
    const int id = AddInspection(kTwoColumnType);
    AddStep(AddCategory(id, L"1", L"First"), NumberedSteps(1, 1, L"x")[0]);
    std::wstring tall = L"line";
    for (int k = 0; k < 150; ++k)
        tall += L"\r\nline";
    AddStep(AddCategory(id, L"2", L"Second", L"About the second."), StepRow(L"01", L"Tall", L"Comments", tall));
    PrintOptions& options = Options(id);
    options.continuous = true;
    CInspectionReport report(options);
    report.Print();
    // Page 3 began with the second category's head; no empty page is left;
    // the row goes on over two more pages.
    EXPECT_EQ(report.PageItemCounts(), std::vector<int>({5, 3, 2, 2}));
    EXPECT_EQ(report.PageTitles().GetAt(1), L"Second");
    EXPECT_EQ(report.PageTitles().GetAt(2), L"Second (Continued)");
    EXPECT_EQ(recorder->SheetCount(), 5);
    EXPECT_EQ(SheetOf(L"About the second."), 3);
}

TEST_F(InspectionReportTest, RangesAreClippedToThePagesThereAre)
{
    const int id = ThreeCategories();
    const struct {
        int from, to;
        std::vector<std::wstring> pages;
    } cases[] = {
        {1, 1, {L"Page: 1 of 4 "}},
        {2, 3, {L"Page: 2 of 4 ", L"Page: 3 of 4 "}},
        {4, 99, {L"Page: 4 of 4 "}},
        {0, 2, {L"Page: 1 of 4 ", L"Page: 2 of 4 "}},
        {3, 2, {}},
    };
    for (const auto& c : cases) {
        recorder->ClearCalls();
        PrintOptions& options = Options(id);
        options.fromPage = c.from;
        options.toPage = c.to;
        const int printed = recorder->DocumentsPrinted();
        CInspectionReport report(options);
        report.Print();
        EXPECT_EQ(recorder->DocumentsPrinted() - printed, c.pages.empty() ? 0 : 1) << c.from << "-" << c.to;
        EXPECT_EQ(PrintedPageNumbers(), c.pages) << c.from << "-" << c.to;
    }
    // Page 4 shows the third category's rows, not another page's.
    EXPECT_EQ(SheetOf(L"Interior"), 0);
    recorder->ClearCalls();
    PrintOptions& options = Options(id);
    options.fromPage = 4;
    options.toPage = 99;
    CInspectionReport report(options);
    report.Print();
    EXPECT_EQ(SheetOf(L"Interior"), 1);
    EXPECT_EQ(SheetOf(L"Exterior"), 0);
}

TEST_F(InspectionReportTest, CopiesRepeatEveryPageAndNoneLeavesNoDocument)
{
    const int id = ThreeCategories();
    PrintOptions& options = Options(id);
    options.copies = 0;
    CInspectionReport(options).Print();
    EXPECT_EQ(recorder->DocumentsPrinted(), 0);
    EXPECT_EQ(recorder->DocumentsDiscarded(), 0);

    options.copies = 2;
    CInspectionReport(options).Print();
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
    EXPECT_EQ(recorder->SheetCount(), 8);
    EXPECT_TRUE(SheetHasText(5, L"Page: 1 of 4 "));
    EXPECT_TRUE(SheetHasText(8, L"Interior"));
}

TEST_F(InspectionReportTest, TheStartingPageNumberOnlyChangesTheNumbersPrinted)
{
    const int id = Categories(6);
    PrintOptions& options = Options(id);
    options.startPageNumber = 5;
    CInspectionReport report(options);
    report.Print();
    ASSERT_EQ(report.GetPageCount(), 7);
    const std::vector<std::wstring> expected = {L"Page: 5 of 11 ", L"Page: 6 of 11 ", L"Page: 7 of 11 ",
                                                L"Page: 8 of 11 ", L"Page: 9 of 11 ", L"Page: 10 of 11 ",
                                                L"Page: 11 of 11 "};
    EXPECT_EQ(PrintedPageNumbers(), expected);
}

// The address's room in a page header is measured before the page count is
// known; it is kept for the widest page number, so the address wraps alike on
// every page of a report of ten or more pages, as it was measured.
TEST_F(InspectionReportTest, TheDwellingAddressWrapsAlikeInEveryPageHeader)
{
    InspectionRow row;
    row.docTypeID = kTwoColumnType;
    row.docType = L"Residential 2 Column";
    // Words of one letter: any change of the room moves a line's end.
    row.dwellingAddress = L"x";
    for (int i = 1; i < 60; ++i)
        row.dwellingAddress += L" x";
    const int id = builder.AddInspection(row);
    for (int i = 1; i <= 11; ++i)
        AddStep(AddCategory(id, std::to_wstring(i), L"Category " + std::to_wstring(i)), NumberedSteps(1, 1, L"x")[0]);
    CInspectionReport report(Options(id));
    report.Print();
    ASSERT_EQ(report.GetPageCount(), 12);

    std::map<int, std::vector<std::wstring>> addressLines;  // sheet -> lines drawn
    for (const KitCall& call : recorder->CallsOf(KitCallKind::DrawText)) {
        if (call.sheet < 2 || call.text != row.dwellingAddress)
            continue;
        for (const TextLine& line : call.lines)
            addressLines[call.sheet].push_back(line.Text());
    }
    ASSERT_EQ(addressLines.size(), 11u);
    ASSERT_EQ(addressLines[2].size(), 2u);
    for (const auto& [sheet, lines] : addressLines)
        EXPECT_EQ(lines, addressLines[2]) << "sheet " << sheet;
}

TEST_F(InspectionReportTest, BordersRunFromEachPagesTopToTheFooterRule)
{
    const int id = ThreeCategories();
    for (bool borders : {false, true}) {
        recorder->ClearCalls();
        PrintOptions& options = Options(id);
        options.printBorders = borders;
        CInspectionReport(options).Print();
        std::vector<std::pair<int, int>> sides;  // sheet, top in pixels
        for (const KitCall& line : recorder->CallsOf(KitCallKind::ObjectLine)) {
            if (line.rect.left == line.rect.right) {
                EXPECT_EQ(line.rect.bottom, 3300 - 375);
                if (line.rect.left == 75)
                    sides.push_back({line.sheet, line.rect.top});
            }
        }
        const std::vector<std::pair<int, int>> expected = {{1, 465}, {2, 225}, {3, 165}, {4, 165}};
        if (borders)
            EXPECT_EQ(sides, expected);
        else
            EXPECT_TRUE(sides.empty());
    }
}

TEST_F(InspectionReportTest, OnlyChosenPresentCategoriesPrintAndATitlePrintsOnce)
{
    const int id = ThreeCategories();
    AddStep(AddCategory(id, L"4", L"Roof"), StepRow(L"09", L"Second roof step", L"Marginal", L"Again."));
    AddStep(AddCategory(id, L"5", L"Garage", L"", true), StepRow(L"01", L"Door", L"Marginal", L"Stuck."));
    PrintOptions& options = Options(id);
    options.selectedCategories.RemoveAll();
    for (const wchar_t* title : {L"Roof", L"Interior", L"Garage"})
        options.selectedCategories.Add(title);
    CInspectionReport report(options);
    report.Print();
    EXPECT_EQ(report.GetPageCount(), 3);
    EXPECT_EQ(SheetOf(L"Exterior"), 0);
    EXPECT_EQ(SheetOf(L"Garage"), 0);
    EXPECT_EQ(SheetOf(L"Second roof step"), 0);
    EXPECT_EQ(SheetOf(L"Interior"), 3);
}

TEST_F(InspectionReportTest, ACancelledRunLeavesNoDocument)
{
    const int id = ThreeCategories();
    const int buildPolls = PollsOfBuildingPages<CInspectionReport>(Options(id));
    const struct {
        int cancelAt;
        int sheetsDrawn;
    } cases[] = {{1, 0}, {buildPolls, 0}, {buildPolls + 1, 1}, {buildPolls + 2, 2}};
    for (const auto& c : cases) {
        recorder->ClearCalls();
        const int printed = recorder->DocumentsPrinted();
        CancellingReport<CInspectionReport> report(Options(id), c.cancelAt);
        report.Print();
        EXPECT_EQ(recorder->DocumentsPrinted(), printed) << c.cancelAt;
        int sheets = 0;
        for (const KitCall& call : recorder->CallsOf(KitCallKind::EndPage))
            sheets += call.result;
        EXPECT_EQ(sheets, c.sheetsDrawn) << c.cancelAt;
    }
    EXPECT_EQ(recorder->DocumentsDiscarded(), 2);
}

// A category's picture stands beside its title at one scale on both sides,
// inside the right limit and between the title's rules; the second page's
// logo keeps between the date line and the rule of the page's first item.
TEST_F(InspectionReportTest, PicturesBesideTitlesAndTheLogoKeepToTheirRoom)
{
    // 0.75 in. tall at the edition logo's 200 percent.
    WritePicture("Program Files/Velmora/Logos/logo1.jpg", 300, 112);
    WritePicture("My Documents/cat.jpg", 200, 200);
    const int id = AddInspection(kTwoColumnType);
    const std::wstring tag = L"***Path=\\My Documents\\cat.jpg;Scaling=100***";
    AddStep(AddCategory(id, L"1", L"First", L"On the left. " + tag), NumberedSteps(1, 1, L"x")[0]);
    AddStep(AddCategory(id, L"2", L"Second", L"Further on. " + tag), NumberedSteps(2, 1, L"y")[0]);
    for (const bool continuous : {false, true}) {
        recorder->ClearCalls();
        PrintOptions& options = Options(id);
        options.continuous = continuous;
        CInspectionReport(options).Print();
        std::vector<KitCall> copies;
        for (const KitCall& call : recorder->CallsOf(KitCallKind::ObjectPicture))
            if (call.sheet > 0 && call.text.find(L"cat.jpg") != std::wstring::npos)
                copies.push_back(call);
        ASSERT_FALSE(copies.empty()) << continuous;
        ASSERT_EQ(copies.size() % 2, 0u) << continuous;
        for (size_t k = 0; k < copies.size(); k += 2) {
            const RECT& left = copies[k].rect;
            const RECT& right = copies[k + 1].rect;
            EXPECT_EQ(right.right - right.left, left.right - left.left) << continuous;
            EXPECT_EQ(right.bottom - right.top, left.bottom - left.top) << continuous;
            EXPECT_LE(right.right, 2325) << continuous;
            // Between the two rules nearest above and below it.
            LONG above = 0, below = INT_MAX;
            for (const KitCall& rule : recorder->CallsOf(KitCallKind::ObjectLine)) {
                if (rule.sheet != copies[k].sheet || rule.rect.top != rule.rect.bottom)
                    continue;
                if (rule.rect.top <= left.top)
                    above = std::max(above, rule.rect.top);
                if (rule.rect.top >= left.top)
                    below = std::min(below, rule.rect.top);
            }
            EXPECT_GE(left.top, above) << continuous;
            // A pixel of rounding between the picture's inches and the rule's.
            EXPECT_LE(left.bottom, below + 1) << continuous;
        }
        // Page 2: the logo, then "DEFINITION OF TERMS" under its rule.
        KitCall logo;
        for (const KitCall& call : recorder->CallsOf(KitCallKind::ObjectPicture))
            if (call.sheet == 2 && call.text.find(L"logo1.jpg") != std::wstring::npos)
                logo = call;
        ASSERT_EQ(logo.sheet, 2) << continuous;
        LONG firstRule = INT_MAX;
        for (const KitCall& rule : recorder->CallsOf(KitCallKind::ObjectLine))
            if (rule.sheet == 2)
                firstRule = std::min(firstRule, rule.rect.top);
        EXPECT_LT(logo.rect.bottom, firstRule) << continuous;
        // The date line, the page's first text, stands above it.
        EXPECT_GE(logo.rect.top, recorder->DrawnTexts(2).front().rect.bottom) << continuous;
    }
}

}  // namespace
