/*
 * Fills the two schema databases with made-up rows, using recursive queries that count up instead
 * of one INSERT per row. The tables must exist already, so MakeSchemaDatabases comes first. The
 * inspection's type and its steps' ratings refer to the names and IDs put into the template
 * database, so the two halves must change together.
 */
#include "bench/support/BenchInspection.h"

#include <string>

#include "bench/support/BenchSql.h"

void SeedBenchInspection(const BenchDatabases& databases, int steps, int pictures)
{
    // Integer division: 1000 steps with 20 pictures gives 50, so steps 0, 50, up to 950 carry
    // photo0 to photo19. `pictures` must be from 1 to `steps`.
    const std::string count = std::to_string(steps), every = std::to_string(steps / pictures);
    RunSql(databases.templates,
           "INSERT INTO Options (YesNo0, String4, String5, String6, String7, DataVersion, ColumnWidth1, "
           "ColumnWidth2, ColumnWidth3, ColumnWidth4, ColumnWidth5, ReportFontSize, StepSpacing, ReportFontName) "
           "VALUES (-1, 'Footer text', 'Legal text', 'Definitions of the ratings used in this report.', ',', "
           "'5.0', 0.6, 1.28, 1.12, 1.0, 1.75, 10, 1, 'Times New Roman');"
           "INSERT INTO InspectionType (ID, InspectionType, ReportStyle) VALUES (1, 'Home', '4 Column');"
           "INSERT INTO RatingType (ID, RatingType) VALUES (1, 'Standard');"
           "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, RedFlag) VALUES "
           "(1, 'Marginal', -1, -1, 0)");
    // Step i goes to category i * 40 / steps + 1: with 1000 steps, 0 to 24 fall in category 1 and
    // 999 in category 40. Its number is i % 25 + 1, which restarts with each category as long as
    // `steps` is a multiple of 40. The bound on i / every matters when the division leaves a
    // remainder: 30 pictures give every 33, and step 990 would otherwise ask for photo30.
    RunSql(
        databases.inspections,
        "INSERT INTO Inspection (InspectionID, InspectionNum, DocType, DocTypeID, GeneralComment, "
        "DwellingAddress, InspectionDate) VALUES (1, '2024-17', 'Home', 1, 'General comments.', "
        "'12 Elm Street', '2024-03-05 09:30:00');"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
        "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, CategoryComments, "
        "NotPresentFlag) SELECT i, 'Category ' || i, i, 1, 'Notes on category ' || i, 0 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            count +
            " - 1) "
            "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials, "
            "ResultType, BitmapPath, PictureBefore) SELECT 1000 + i, printf('%02d', i % (" +
            count +
            " / 40) + 1), "
            "'Step title ' || i, i * 40 / " +
            count +
            " + 1, 'Marginal', "
            "'A comment of moderate length about what was seen {here} at this step of the inspection, number ' || i, "
            "'Asphalt;Other:Wood;Metal;', 'Standard', "
            "CASE WHEN i % " +
            every + " = 0 AND i / " + every + " < " + std::to_string(pictures) +
            " THEN '\\My Documents\\photo' || (i / " + every + ") || '.jpg' ELSE '' END, 0 FROM n");
}
