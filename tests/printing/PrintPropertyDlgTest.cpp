// The print sheet: what its Report page writes into the options, the rating
// list, and the category list that chooses what prints.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>

#include "datastore/CategoryTable.h"
#include "common/ui/RatingFilterCombo.h"
#include "printing/CategoryCheckListCtrl.h"
#include "printing/PrintPropertyDlg.h"
#include "printing/ReportPropertyPage.h"
#include "printing/SelectCategoriesPage.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

using Page = CReportPropertyPage;

// The sheet is a member rather than a local of RunSheet, so a test can still ask it for the chosen
// categories after DoModal has returned.
class PrintPropertyDlgTest : public PrintedReportTest {
protected:
    // Runs the sheet on the inspection's categories with the script.
    int RunSheet(int inspectionID, PrintOptions& options, ScriptedUi::DialogScript script)
    {
        CCategoryTable categories;
        categories.SelectByInspection(inspectionID);
        sheet = std::make_unique<CPrintPropertyDlg>(L"Print Properties", nullptr, 0, &categories, &options);
        // The script has to be queued before DoModal, because DoModal returns only once the dialog
        // has ended, and the script is what ends it.
        ui.QueueDialog(std::move(script));
        return sheet->DoModal();
    }

    std::unique_ptr<CPrintPropertyDlg> sheet;
};

// The page boxes count only when the page range is ticked. The script types a 3 but leaves the
// range off, so OK must store ALL_PAGES in both fields and drop the typed number. The remaining
// checks show that settings the script never touches keep their defaults.
TEST_F(PrintPropertyDlgTest, OkWithAllPagesStoresMinusOneInBothPageFields)
{
    const int id = AddInspection(1);
    PrintOptions options;
    options.SetReportName(L"Residential 4 Column");
    EXPECT_EQ(RunSheet(id, options,
                       [](QDialog& dialog) {
                           // The boxes open with 1 and 99, the values a new PrintOptions holds,
                           // and not with the ALL_PAGES that OK writes later.
                           EXPECT_EQ(FindControl<QLineEdit>(dialog, Page::IDC_FROM_PAGE)->text(), "1");
                           EXPECT_EQ(FindControl<QLineEdit>(dialog, Page::IDC_TO_PAGE)->text(), "99");
                           SetEditText(dialog, Page::IDC_FROM_PAGE, L"3");
                           return PressOk(dialog);
                       }),
              IDOK);
    EXPECT_EQ(options.fromPage, ALL_PAGES);
    EXPECT_EQ(options.toPage, ALL_PAGES);
    EXPECT_EQ(options.reportKind, 0);
    EXPECT_EQ(options.startPageNumber, 1);
    EXPECT_EQ(options.copies, 1);
    EXPECT_EQ(options.reportName, L"Residential 4 Column");
    EXPECT_EQ(options.ratingFilter, kAllRatings);
    EXPECT_FALSE(options.continuous);
    EXPECT_FALSE(options.printBorders);
}

// Each control gets a value that differs from its default, so a setting that the page forgot to
// write would show up as the default in the checks below.
TEST_F(PrintPropertyDlgTest, TheReportPageWritesEverySetting)
{
    const int id = AddInspection(1);
    PrintOptions options;
    options.SetReportName(L"Residential 4 Column");
    RunSheet(id, options, [](QDialog& dialog) {
        SetCheck(dialog, Page::IDC_PRINT_SUMMARY, true);
        SetCheck(dialog, Page::IDC_CONTINUOUS, true);
        SetCheck(dialog, Page::IDC_PRINT_BORDERS, true);
        // Without this tick the 2 and the 3 typed below would be dropped, and both fields would
        // come back as ALL_PAGES, as in the test above.
        SetCheck(dialog, Page::IDC_PAGE_RANGE, true);
        SetEditText(dialog, Page::IDC_FROM_PAGE, L"2");
        SetEditText(dialog, Page::IDC_TO_PAGE, L"3");
        SetEditText(dialog, Page::IDC_START_PAGE_NUMBER, L"5");
        SetEditText(dialog, Page::IDC_COPIES, L"2");
        SetEditText(dialog, Page::IDC_REPORT_NAME, L"Pre-listing Inspection");
        auto* ratings = FindControl<QComboBox>(dialog, Page::IDC_RATING_FILTER);
        // findText gives -1 when "Poor" is not in the list, and setting that index clears the
        // selection, so the check of ratingFilter also depends on the entry being there.
        ratings->setCurrentIndex(ratings->findText("Poor"));
        // The number boxes take digits only.
        SetEditText(dialog, Page::IDC_COPIES, L"x");
        return PressOk(dialog);
    });
    // Kind 1 is the summary. Kind 0 is what stays when the script ticks no other report, as the
    // first test shows.
    EXPECT_EQ(options.reportKind, 1);
    EXPECT_TRUE(options.continuous);
    EXPECT_TRUE(options.printBorders);
    EXPECT_EQ(options.fromPage, 2);
    EXPECT_EQ(options.toPage, 3);
    EXPECT_EQ(options.startPageNumber, 5);
    // The 2 typed first survives the later "x": refused text leaves the earlier number in place
    // instead of emptying the box.
    EXPECT_EQ(options.copies, 2);
    EXPECT_EQ(options.reportName, L"Pre-listing Inspection");
    EXPECT_EQ(options.ratingFilter, L"Poor");
}

// The script changes a tick and a number before it cancels, so both checks would fail if the page
// wrote to the options while the dialog was still open.
TEST_F(PrintPropertyDlgTest, CancelLeavesTheOptionsAsTheyWere)
{
    const int id = AddInspection(1);
    PrintOptions options;
    EXPECT_EQ(RunSheet(id, options,
                       [](QDialog& dialog) {
                           SetCheck(dialog, Page::IDC_PRINT_MAJOR_SYSTEMS, true);
                           SetEditText(dialog, Page::IDC_COPIES, L"7");
                           return PressCancel(dialog);
                       }),
              IDCANCEL);
    EXPECT_EQ(options.reportKind, 0);
    EXPECT_EQ(options.copies, 1);
    // Even the page fields keep their starting 1 and 99. OK without a page range would have
    // replaced both with ALL_PAGES.
    EXPECT_EQ(options.fromPage, 1);
    EXPECT_EQ(options.toPage, 99);
}

// The extra row has to be in the database before the sheet opens, because the script reads the
// list as the dialog filled it. The texts are copied out and checked after the dialog has closed.
TEST_F(PrintPropertyDlgTest, TheRatingListHoldsEachSummaryChoiceOnceSorted)
{
    // "marginal" is also a summary choice of another rating type.
    RunSql(TEMPLATE_DATABASE, L"INSERT INTO RatingChoices (ChoiceField0, RatingTypeID, ChoiceName, BoldFlag, "
                              L"SummaryFlag, CommentFlag, DefaultFlag, ChoiceFlag7, RedFlag) "
                              L"VALUES (51, 5, 'marginal', 0, -1, 0, 0, 0, 0)");
    const int id = AddInspection(1);
    PrintOptions options;
    QStringList entries;
    QString selected;
    // Capturing by reference works here because the script runs inside RunSheet, while entries and
    // selected are still in scope.
    RunSheet(id, options, [&](QDialog& dialog) {
        auto* ratings = FindControl<QComboBox>(dialog, Page::IDC_RATING_FILTER);
        for (int i = 0; i < ratings->count(); ++i)
            entries.append(ratings->itemText(i));
        selected = ratings->currentText();
        return PressOk(dialog);
    });
    // This has to stop the test, since calling first() on an empty list is not allowed.
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.first(), "<All Ratings>");
    EXPECT_EQ(selected, "<All Ratings>");
    // The filter ignores case, so "Marginal" and "marginal" as two entries would give 2. It also
    // matches parts of longer entries.
    EXPECT_EQ(entries.filter("marginal", Qt::CaseInsensitive).size(), 1);
    QStringList sorted = entries;
    // The entry for all ratings needs no special treatment here: "<" sorts before letters, so it
    // comes first in the sorted copy too.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(entries, sorted);
    EXPECT_TRUE(entries.contains("Poor"));
    // A choice that is not marked for the summary must not be offered.
    EXPECT_FALSE(entries.contains("Satisfactory"));
}

// The chosen list starts as Roof, Bedroom, Bedroom. Tapping row 1 removes one Bedroom and leaves
// Roof, Bedroom. Tapping row 0 removes Roof, and tapping it again appends Roof at the end, which
// gives Bedroom, Roof.
TEST_F(PrintPropertyDlgTest, TappingARowChoosesOrDropsOneEntryOfItsName)
{
    const int id = AddInspection(1);
    AddCategory(id, L"1", L"Roof");
    AddCategory(id, L"2", L"Bedroom");
    AddCategory(id, L"3", L"Bedroom");
    PrintOptions options;
    std::vector<bool> checks;
    RunSheet(id, options, [&](QDialog& dialog) {
        // Tabs count from 0, so this opens the second page, the one with the category list.
        FindControl<QTabWidget>(dialog, CPrintPropertyDlg::IDC_PAGES)->setCurrentIndex(1);
        auto* list = FindControl<CCategoryCheckListCtrl>(dialog, CSelectCategoriesPage::IDC_CATEGORY_LIST);
        EXPECT_EQ(list->topLevelItemCount(), 3);
        list->ToggleRow(1);  // the first "Bedroom"
        list->ToggleRow(0);  // "Roof" off
        list->ToggleRow(0);  // and on again
        for (int row = 0; row < 3; ++row)
            checks.push_back(list->IsRowChecked(row));
        return PressOk(dialog);
    });
    // Rows 1 and 2 share a name, yet only the tapped one is off: the ticks belong to rows, while
    // the chosen list holds names.
    EXPECT_EQ(checks, (std::vector<bool>{true, false, true}));
    const CStringArray& chosen = sheet->GetSelectedCategories();
    ASSERT_EQ(chosen.GetSize(), 2);
    // The order is that of choosing, not of the rows, because a name that is ticked again goes to
    // the end.
    EXPECT_EQ(chosen.GetAt(0), L"Bedroom");
    EXPECT_EQ(chosen.GetAt(1), L"Roof");
}

// The script presses OK on the first page and never opens the second, so the choice must not
// depend on that page having been shown.
TEST_F(PrintPropertyDlgTest, WithoutVisitingTheCategoriesEveryCategoryIsChosen)
{
    const int id = AddInspection(1);
    AddCategory(id, L"1", L"Roof");
    AddCategory(id, L"2", L"Attic");
    PrintOptions options;
    RunSheet(id, options, [](QDialog& dialog) { return PressOk(dialog); });
    EXPECT_EQ(sheet->GetSelectedCategories().GetSize(), 2);
    // Names keep the order of the inspection. Sorted by letter, Attic would be at index 0.
    EXPECT_EQ(sheet->GetCategoryNames().GetAt(1), L"Attic");
}

// The check column draws its box (ticked or not) and nothing else.
TEST(CategoryCheckListTest, TheCheckColumnShowsOnlyItsBox)
{
    CCategoryCheckListCtrl list;
    list.resize(240, 120);
    CStringArray all, chosen;
    all.Add(L"Roof");
    all.Add(L"Attic");
    chosen.Add(L"Roof");
    // One chosen and one unchosen name make the list draw both states of the box.
    list.Fill(all, chosen);
    // The viewport is grabbed, not the whole widget, because visualItemRect gives viewport
    // coordinates; with the header in the image each row would be shifted.
    const QImage image = list.viewport()->grab().toImage();
    for (int row = 0; row < 2; ++row) {
        QRect cell = list.visualItemRect(list.topLevelItem(row));
        // The item's rectangle is cut down to the first column. The left edge is set before the
        // width, since moving the left edge of a QRect keeps its right edge and so would change a
        // width set earlier.
        cell.setLeft(list.header()->sectionPosition(0));
        cell.setWidth(list.header()->sectionSize(0));
        // The box spans 6 pixels on either side of the centre pixel: 6 + 1 + 6 = 13.
        const QRect box(cell.center() - QPoint(6, 6), QSize(13, 13));
        // The corner pixel serves as the background colour, so the row may have any plain colour,
        // but the corner itself must be free of drawing.
        const QRgb background = image.pixel(cell.topLeft());
        int stray = 0;
        // The loops include the end values because bottom() and right() of a QRect are the last
        // pixels inside it.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (!box.contains(x, y) && image.pixel(x, y) != background)
                    ++stray;
        EXPECT_EQ(stray, 0) << "row " << row;
    }
    EXPECT_TRUE(list.IsRowChecked(0));
    EXPECT_FALSE(list.IsRowChecked(1));
}

// No dialog is needed here: the function gets the text, the font's metrics and a width in pixels,
// and the three dots count towards that width.
TEST_F(PrintPropertyDlgTest, LongNamesAreShortenedWithThreeDots)
{
    const QFontMetrics metrics(QFont("Arial", 10));
    const QString name = "A category name far too long for its narrow column";
    const QString shown = FitWithEllipsis(name, metrics, 100);
    EXPECT_TRUE(shown.endsWith("..."));
    // Without its three dots the result must be the start of the name, so text is cut from the end
    // only.
    EXPECT_TRUE(name.startsWith(shown.chopped(3)));
    EXPECT_LE(metrics.horizontalAdvance(shown), 100);
    // A name that fits comes back unchanged, without dots.
    EXPECT_EQ(FitWithEllipsis("Roof", metrics, 100), "Roof");
}

}  // namespace
