// Filling the editor's lists: the inspection list of 5,000 inspections, the
// category list of 200 categories, the review view of 2,000 commented steps
// and the step list of a category of 500 steps, each against reading the
// same rows with raw SQLite in the same run. Prints both and the ratio
// (aim: 3 or less). Besides, the step sheet opened on a step with 60
// materials and 200 comments, and moved to the next such step, against
// reading the rows it shows, and for the move writing the step it leaves
// as the sheet does (aim: 10 or less).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/editor/SheetMoves.h"
#include "bench/support/BenchDevice.h"
#include "bench/support/BenchSql.h"
#include "bench/support/BenchUi.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/RawRows.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/lists/CategoryView.h"
#include "datastore/StepTable.h"
#include "editor/lists/InspectionOverview.h"
#include "editor/lists/StepListCtrlView.h"
#include "editor/step/CommentsPage.h"
#include "editor/step/StepPropertySheet.h"
#include "editor/review/ReviewCommentsView.h"
#include "platform/ui/UiHook.h"

namespace {

// The raw queries and the ratio labels in main repeat these sizes and identifiers as plain
// literals (CategoryID = 1000, StepID = 20001, "5,000 inspections"). A changed constant has to be
// changed there too, or the two sides stop reading the same rows.
constexpr int INSPECTIONS = 5000;
constexpr int CATEGORIES = 200;
constexpr int STEPS = 2000;
constexpr int LIST_STEPS = 500;
constexpr int LIST_CATEGORY = 1000;  // of inspection 2, so the other lists stay as they are

constexpr int SHEET_MATERIALS = 60;
constexpr int SHEET_COMMENTS = 200;
constexpr int SHEET_CATEGORY = 1001;  // of inspection 2: two steps of one template
constexpr int SHEET_TEMPLATE = 7001;

// Set by SeedDatabases before the benchmarks run. The raw queries hold pointers to these two
// paths, not copies, so the paths have to stay alive as long as a query is in use.
std::filesystem::path g_inspections;
std::filesystem::path g_templates;

// The template of the sheet's steps: 60 materials, 200 comments in 10 groups.
void SeedSheetTemplate(const std::filesystem::path& templates)
{
    // Materials get identifiers 50001 to 50060 and their number as MaterialOrder. Comment i is
    // rated 'Poor' when i divides by 3 and is unrated otherwise, which makes 66 rated of 200; its
    // group is i % 10, so each group holds 20. The last insert ties the comments to the step by ID
    // > 60000, so it has to follow theirs; comment 1 gets the PairKey '7001-60001'.
    const std::string id = std::to_string(SHEET_TEMPLATE);
    RunSql(
        templates,
        "INSERT INTO StepTemplate (ID, Title, Number, RatingTypeID) VALUES (" + id +
            ", 'Roof', '1', 1);"
            "INSERT INTO RatingType (ID, RatingType) VALUES (1, 'Condition');"
            "INSERT INTO RatingChoices (RatingTypeID, ChoiceName) VALUES (1, 'Good'), (1, 'Fair'), (1, 'Poor');"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(SHEET_MATERIALS) +
            ") INSERT INTO MaterialTemplate (ID, StepID, MaterialName, MaterialOrder, CommentsExist, DefaultMaterial)"
            " SELECT 50000 + i, " +
            id +
            ", 'Material ' || i, i, 0, 0 FROM n;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(SHEET_COMMENTS) +
            ") INSERT INTO Comments (ID, Comments, Rating, GroupName) SELECT 60000 + i, 'Prepared comment ' || i ||"
            " ' about the roof covering and its flashing', CASE WHEN i % 3 THEN '' ELSE 'Poor' END, 'Group ' ||"
            " (i % 10) FROM n;"
            "INSERT INTO StepComment (StepID, CommentID, PairKey) SELECT " +
            id + ", ID, '" + id + "-' || ID FROM Comments WHERE ID > 60000");
}

// Inspection 1 (the document's current one) has the categories and steps.
void SeedDatabases(const BenchDatabases& databases)
{
    g_inspections = databases.inspections;
    // Step i goes to category 1 + i % 200, so step 1 lands in category 2, step 200 in category 1,
    // and each of the 200 categories gets 10 steps. The padded StepNumber makes text order equal
    // number order: '00002' sorts before '00010', where '10' would sort before '2'. The long list
    // takes identifiers 10001 to 10500 and the sheet 20001 and 20002, clear of steps 1 to 2000. In
    // the long list just the odd steps are rated and none has a comment.
    RunSql(
        databases.inspections,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(INSPECTIONS) +
            ") INSERT INTO Inspection (InspectionID, ClientName, DwellingAddress, DwellingCSZ, InspectionNum,"
            " DocTypeID) SELECT i, 'Client ' || i, i || ' Elm Street', 'Hopkins MN 55343', '2024-' || i, 1 FROM n;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(CATEGORIES) +
            ") INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CompleteFlag, NotPresentFlag,"
            " InspectionID, CategoryTemplateID, Type) SELECT i, 'Category ' || i, 100 + i, i % 2, 0, 1, 0, 0 FROM n;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(STEPS) +
            ") INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, ResultType)"
            " SELECT i, printf('%05d', i), 'Step ' || i, 1 + i % " +
            std::to_string(CATEGORIES) +
            ", 'Poor', 'A comment of moderate length about what was seen at step ' || i, 'Condition' FROM n;"
            "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, CategoryTemplateID, Type)"
            " VALUES (" +
            std::to_string(LIST_CATEGORY) +
            ", 'Long', 1, 2, 0, 0);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(LIST_STEPS) +
            ") INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, ResultType,"
            " StepTemplateID) SELECT 10000 + i, printf('%05d', i), 'Step ' || i, " +
            std::to_string(LIST_CATEGORY) +
            ", CASE WHEN i % 2 THEN 'Poor' ELSE '' END, '', 'Condition', i FROM n;"
            "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, CategoryTemplateID, Type)"
            " VALUES (" +
            std::to_string(SHEET_CATEGORY) +
            ", 'Sheet', 2, 2, 0, 0);"
            "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials,"
            " ResultType, StepTemplateID) VALUES (20001, '01', 'Roof', " +
            std::to_string(SHEET_CATEGORY) + ", 'Poor', 'Worn.', 'Material 3;Material 40;', 'Condition', " +
            std::to_string(SHEET_TEMPLATE) + "), (20002, '02', 'Roof again', " + std::to_string(SHEET_CATEGORY) +
            ", '', '', '', 'Condition', " + std::to_string(SHEET_TEMPLATE) + ")");
    g_templates = databases.templates;
    SeedSheetTemplate(databases.templates);
}

void ReadRawQueries(benchmark::State& state, const std::vector<RawQuery>& queries)
{
    // Built once ahead of the timed loop, so its construction stays out of the figures.
    // DoNotOptimize keeps the compiler from dropping a result that nothing uses.
    RawReads reads(queries);
    for (auto _ : state)
        benchmark::DoNotOptimize(reads.ReadAll());
}

void ReadRaw(benchmark::State& state, const char* sql)
{
    ReadRawQueries(state, {{&g_inspections, sql}});
}

// A benchmark function takes no argument but its state, so main lends the document to them here
// for the length of the run and clears the pointer before the document goes.
CMoravelDoc* g_doc = nullptr;

void BM_InspectionList(benchmark::State& state)
{
    CInspectionOverview view;
    view.AttachDocument(g_doc);
    view.OnActivateView(true);  // the first activation sets the list up
    for (auto _ : state)
        view.OnActivateView(true);
}

void BM_InspectionListRaw(benchmark::State& state)
{
    ReadRaw(state, "SELECT InspectionID, ClientName, DwellingAddress, DwellingCSZ, InspectionNum FROM Inspection");
}

void BM_CategoryList(benchmark::State& state)
{
    // No activation comes before the loop here, unlike in the inspection list, so whatever a first
    // activation costs beyond the later ones falls inside the timing, as does raising the rebuild
    // count.
    CCategoryView view;
    view.AttachDocument(g_doc);
    for (auto _ : state) {
        g_doc->CountCategoryRebuild();  // so that every activation loads the rows
        view.OnActivateView(true);
    }
}

void BM_CategoryListRaw(benchmark::State& state)
{
    // The two extra categories, 1000 and 1001, belong to inspection 2, so this reads just the 200
    // of inspection 1.
    ReadRaw(state, "SELECT CategoryTitle, CompleteFlag, NotPresentFlag FROM Category WHERE InspectionID = 1"
                   " ORDER BY CategoryNumber, CategoryTitle");
}

void BM_ReviewView(benchmark::State& state)
{
    CReviewCommentsView view;
    view.AttachDocument(g_doc);
    view.OnActivateView(true);
    for (auto _ : state)
        view.FillList();
}

void BM_ReviewViewRaw(benchmark::State& state)
{
    // Comments > '' drops empty and NULL comments. Step 20001 has the comment 'Worn.' but sits in
    // inspection 2, so the inspection test removes it and the 2,000 steps of inspection 1 remain.
    ReadRaw(state, "SELECT Step.StepID, Step.StepNumber, Step.InspectResult, Step.Comments FROM (Step INNER JOIN"
                   " Category ON Step.CategoryID = Category.CategoryID) INNER JOIN Inspection ON Category.InspectionID"
                   " = Inspection.InspectionID WHERE Step.Comments > '' AND Inspection.InspectionID = 1"
                   " ORDER BY StepNumber");
}

void BM_StepList(benchmark::State& state)
{
    StepListCtrlView view;
    view.AttachDocument(g_doc);
    // The view is handed the document, not a category: the rows to list are selected in the
    // document's own step table, so this has to come before OnInitialUpdate. The selection stays
    // in place after the benchmark.
    g_doc->m_pStep->SelectByCategory(LIST_CATEGORY);
    for (auto _ : state)
        view.OnInitialUpdate();
}

// The steps and the rating choices of their one rating type, which the
// list reads to size the rating column and fill the combos.
void BM_StepListRaw(benchmark::State& state)
{
    // The rating choices lie in the template file, so each query carries its own database path.
    // Ordering by rowid gives the three choices as they were inserted: Good, Fair, Poor.
    ReadRawQueries(state,
                   {{&g_inspections, "SELECT StepID, StepNumber, StepTitle, InspectResult, ResultType, Materials,"
                                     " Comments, BitmapPath, StepInfoExists, StepTemplateID FROM Step"
                                     " WHERE CategoryID = 1000 ORDER BY StepNumber"},
                    {&g_templates, "SELECT ChoiceName FROM RatingType INNER JOIN RatingChoices ON RatingType.ID ="
                                   " RatingChoices.RatingTypeID WHERE RatingType.RatingType = 'Condition'"
                                   " ORDER BY RatingChoices.rowid"}});
}

// The sheet on the first step with its first page (Materials) and the
// Comments page shown, as a double tap opens it.
void BM_StepSheetOpen(benchmark::State& state)
{
    CStepTable steps;
    steps.SelectByCategory(SHEET_CATEGORY);
    for (auto _ : state) {
        // Building and destroying the sheet is part of each iteration, while the step selection
        // above is done once. The sheet is given a pointer to steps, which is declared first and
        // so outlives it.
        CStepPropertySheet sheet(nullptr);
        sheet.SetSteps(&steps, 0, steps.GetRecordCount());
        sheet.m_nInspectionID = 2;
        ShowSheetPages(sheet);
    }
}

void BM_StepSheetNext(benchmark::State& state)
{
    CStepTable steps;
    steps.SelectByCategory(SHEET_CATEGORY);
    CStepPropertySheet sheet(nullptr);
    sheet.SetSteps(&steps, 0, steps.GetRecordCount());
    sheet.m_nInspectionID = 2;
    // Needs at least two selected steps, as it goes between rows 0 and 1, here 20001 and 20002.
    // The pages are shown once before the timing starts.
    MoveBetweenTwoSteps(state, sheet);
}

// What the sheet reads to show a step.
std::vector<RawQuery> StepSheetQueries()
{
    // These give 60 materials, 200 comments and three rating choices, besides the single rows of
    // the step, the inspection and the step template. Steps 20001 and 20002 share template 7001,
    // so the template reads hold for either of them.
    return {{&g_inspections, "SELECT * FROM Step WHERE StepID = 20001"},
            {&g_templates, "SELECT * FROM MaterialTemplate WHERE StepID = 7001 ORDER BY MaterialOrder"},
            {&g_templates,
             "SELECT Comments.* FROM Comments INNER JOIN StepComment ON Comments.ID = StepComment.CommentID"
             " WHERE StepComment.StepID = 7001 ORDER BY GroupName, Comments"},
            {&g_templates, "SELECT ChoiceName FROM RatingChoices INNER JOIN RatingType ON RatingChoices.RatingTypeID ="
                           " RatingType.ID WHERE RatingType.RatingType = 'Condition'"},
            {&g_inspections, "SELECT MaterialVoids FROM Inspection WHERE InspectionID = 2"},
            {&g_templates, "SELECT * FROM StepTemplate WHERE ID = 7001"}};
}

void BM_StepSheetRaw(benchmark::State& state)
{
    ReadRawQueries(state, StepSheetQueries());
}

void BM_StepSheetNextRaw(benchmark::State& state)
{
    RunRawSheetMoves(state, {&g_inspections, SHEET_CATEGORY, {20001, 20002}, StepSheetQueries()});
}

// Registration happens while the program's globals are set up, before main runs. The function
// names become the strings that main passes to AddRatio, so a renamed function needs its ratio
// renamed too. UseRealTime measures by the wall clock, which includes time spent waiting for the
// file.
BENCHMARK(BM_InspectionList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InspectionListRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CategoryList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CategoryListRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReviewView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReviewViewRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepListRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepSheetOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepSheetNext)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepSheetRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepSheetNextRaw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the QApplication is built, so the variable has to be set
    // before that. A value already in the environment wins, which allows a run on a real screen.
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    BenchUi ui;
    // The hook points at a local object, so it is taken back near the end, while ui still exists.
    SetUiHook(&ui);
    const std::filesystem::path root = MakeBenchDevice();
    SeedDatabases(MakeSchemaDatabases(root));
    benchmark::Initialize(&argc, argv);
    {
        // The block destroys the document before the hook is taken back and the device's folder is
        // removed, so the document does not outlive the files it works on.
        CMoravelDoc doc;
        g_doc = &doc;
        RatioReporter reporter;
        reporter.AddRatio("Inspection list of 5,000 inspections", "BM_InspectionList", "BM_InspectionListRaw",
                          "3 or less");
        reporter.AddRatio("Category list of 200 categories", "BM_CategoryList", "BM_CategoryListRaw", "3 or less");
        reporter.AddRatio("Review of 2,000 commented steps", "BM_ReviewView", "BM_ReviewViewRaw", "3 or less");
        reporter.AddRatio("Step list of 500 steps", "BM_StepList", "BM_StepListRaw", "3 or less");
        reporter.AddRatio("Step sheet opened (60 materials, 200 comments)", "BM_StepSheetOpen", "BM_StepSheetRaw",
                          "10 or less");
        reporter.AddRatio("Step sheet moved to the next step", "BM_StepSheetNext", "BM_StepSheetNextRaw", "10 or less");
        benchmark::RunSpecifiedBenchmarks(&reporter);
        g_doc = nullptr;
    }
    benchmark::Shutdown();
    SetUiHook(nullptr);
    RemoveBenchDevice(root);
    return 0;
}
