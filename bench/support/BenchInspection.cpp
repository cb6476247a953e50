#include "bench/support/BenchInspection.h"

#include "bench/support/BenchSql.h"

static_assert(BENCH_CATEGORIES * BENCH_STEPS_PER_CATEGORY == 1000, "the SQL below makes 1000 steps");
static_assert(BENCH_PICTURES * 50 == BENCH_CATEGORIES * BENCH_STEPS_PER_CATEGORY, "a picture every 50 steps");

void SeedBenchInspection(const BenchDatabases& databases)
{
    RunSql(databases.templates,
           "INSERT INTO Options (YesNo0, String4, String5, String6, String7, DataVersion, ColumnWidth1, "
           "ColumnWidth2, ColumnWidth3, ColumnWidth4, ColumnWidth5, ReportFontSize, StepSpacing, ReportFontName) "
           "VALUES (-1, 'Footer text', 'Legal text', 'Definitions of the ratings used in this report.', ',', "
           "'5.0', 0.6, 1.28, 1.12, 1.0, 1.75, 10, 1, 'Times New Roman');"
           "INSERT INTO InspectionType (ID, InspectionType, ReportStyle) VALUES (1, 'Home', '4 Column');"
           "INSERT INTO RatingType (ID, RatingType) VALUES (1, 'Standard');"
           "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, RedFlag) VALUES "
           "(1, 'Marginal', -1, -1, 0)");
    RunSql(databases.inspections,
           "INSERT INTO Inspection (InspectionID, InspectionNum, DocType, DocTypeID, GeneralComment, "
           "DwellingAddress, InspectionDate) VALUES (1, '2024-17', 'Home', 1, 'General comments.', "
           "'12 Elm Street', '2024-03-05 09:30:00');"
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
           "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, CategoryComments, "
           "NotPresentFlag) SELECT i, 'Category ' || i, i, 1, 'Notes on category ' || i, 0 FROM n;"
           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
           "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials, "
           "ResultType, BitmapPath, PictureBefore) SELECT 1000 + i, printf('%02d', i % 25 + 1), "
           "'Step title ' || i, i / 25 + 1, 'Marginal', "
           "'A comment of moderate length about what was seen {here} at this step of the inspection, number ' || i, "
           "'Asphalt;Other:Wood;Metal;', 'Standard', "
           "CASE WHEN i % 50 = 0 THEN '\\My Documents\\photo' || (i / 50) || '.jpg' ELSE '' END, 0 FROM n");
}
