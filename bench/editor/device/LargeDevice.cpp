/*
 * Builds one template database and, for each of two sizes, a pair of inspection databases with the
 * same rows but different indexes. The rows are generated inside SQLite: Count starts a counting
 * query, the row functions add an INSERT over its i, and the joined text runs as one script. The
 * export file is read back from the finished large database, so it is written after it. The paths
 * hang on g_documents, which BuildLargeDevices sets first; UseInspectionFile then switches the
 * datastore from one file to another.
 */
#include "bench/editor/device/LargeDevice.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/support/BenchSql.h"
#include "datastore/Connections.h"
#include "datastore/IdentifierIndexes.h"
#include "datastore/TableRecordset.h"

namespace fs = std::filesystem;

namespace {

fs::path g_documents;

std::string N(long long value)
{
    return std::to_string(value);
}

// "WITH RECURSIVE n(i) ..." counting i from 0 to count - 1.
std::string Count(int count)
{
    // Count(3) gives 0, 1, 2. The starting row 0 comes out whatever the limit is, so a count of 0
    // would still give one row; count has to be at least 1.
    return "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + N(count - 1) + ") ";
}

const char* const kComment =
    "'Observed wear at the covering and its flashing; recommend evaluation by a qualified contractor. Item ' || i";

// The schema's tables without any index.
std::string SchemaTables(const char* file)
{
    // Keeps the text up to the first CREATE INDEX, so the schema has to declare its tables ahead
    // of its indexes. With no index in it, find returns npos and the whole text is kept.
    const std::string schema = SchemaText(file);
    return schema.substr(0, schema.find("CREATE INDEX"));
}

// One rating type, 100 step templates with 3 materials and 5 comments each,
// and the inspection type "Home" of 10 category templates.
std::string TemplateRows()
{
    // Integer division shares the rows out: material i goes to step 7000 + i / 3, so materials 0
    // to 2 belong to step 7000 and 299 to 7099; comments do the same by fives. Steps go to
    // categories by i % 10, so category 100 gets 7000, 7010 and so on, ten in all. The counters
    // start at 70000, above the highest comment, 60499.
    return "INSERT INTO Options (DataVersion, OptionsID, ReportFontSize, StepSpacing, DefStepTab, NextPictNumber)"
           " VALUES ('5.0', 1, 10, 0, 0, 1);"
           "INSERT INTO RatingType (ID, RatingType) VALUES (1, 'Condition');"
           "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, DefaultFlag, RedFlag)"
           " VALUES (1, 'Good', 0, 0, -1, 0), (1, 'Fair', 0, 0, 0, 0), (1, 'Poor', -1, -1, 0, -1);"
           "INSERT INTO InspectionType (ID, InspectionType, ReportStyle) VALUES (1, 'Home', 'Standard');" +
           Count(10) +
           "INSERT INTO CategoryTemplate (ID, Title, Number, FormType, ExcludeFromApplyDefault)"
           " SELECT 100 + i, 'Category ' || i, i + 1, 0, 0 FROM n;" +
           Count(10) + "INSERT INTO InspectionTypeCategory (InspectionTypeID, CategoryID) SELECT 1, 100 + i FROM n;" +
           Count(100) +
           "INSERT INTO StepTemplate (ID, Title, Number, RatingTypeID, StepInfo, Keyword)"
           " SELECT 7000 + i, 'Item ' || i, i + 1, 1, 'What to look at for item ' || i, 'Roof' FROM n;" +
           Count(100) + "INSERT INTO CategoryStep (CategoryID, StepID) SELECT 100 + i % 10, 7000 + i FROM n;" +
           Count(300) +
           "INSERT INTO MaterialTemplate (ID, StepID, MaterialName, MaterialOrder, CommentsExist, DefaultMaterial)"
           " SELECT 50000 + i, 7000 + i / 3, 'Material ' || (i % 3), i % 3, 0, 0 FROM n;" +
           Count(500) +
           "INSERT INTO Comments (ID, CommentField1, Comments, Rating, GroupName, VoidFlag)"
           " SELECT 60000 + i, 0, 'Prepared comment ' || i || ' about the item and what was seen', '', 'Group ' ||"
           " (i % 3), 0 FROM n;" +
           Count(500) +
           "INSERT INTO StepComment (StepID, CommentID, PairKey) SELECT 7000 + i / 5, 60000 + i, (7000 + i / 5) ||"
           " '-' || (60000 + i) FROM n;"
           "INSERT INTO UniqueID (TableName, NextID) VALUES ('Comments', 70000), ('Pickers', 70000);";
}

// id is an SQL expression over i. The text has neither a WITH nor a closing semicolon, because the
// caller supplies both: a counting n for the background, a single row for the big inspections.
// With "1 + i" the first row is inspection 1 with 'Client 0'; with "i" the two numbers agree.
std::string InspectionRow(const std::string& id, const std::string& table = "Inspection")
{
    return "INSERT INTO " + table +
           " (InspectionID, DwellingAddress, ClientName, ClientsAgent, InspectionField4, GeneralComment,"
           " InspectionDate, DocType, InspectionFlag8, InspectionFlag9, InspectionNumber10, InspectionNum,"
           " InspectionField12, DwellingCSZ, ClientAddress, ClientCSZ, DocTypeID, RealEstateCompany)"
           " SELECT " +
           id +
           ", i || ' Elm Street', 'Client ' || i, 'Agent ' || i, '', 'General comment of inspection ' || i,"
           " '2024-05-01 09:00:00', 'Home', 0, 0, 0, '2024-' || i, '', 'Hopkins MN 55343', i || ' Oak Lane',"
           " 'Hopkins MN 55343', 1, 'Realty' FROM n";
}

// Steps i of `count`, each of category first + i / perCategory.
std::string StepRows(const std::string& table, long long firstID, long long firstCategory, int count, int perCategory,
                     const std::string& rating, const std::string& comment)
{
    // The values go in by position, so they must keep the order of the table's 17 columns. With
    // perCategory and firstCategory both 10, i = 23 gives number '004', title 'Item 3' and
    // category 10 + 23 / 10 = 12. rating and comment are SQL expressions that may use i.
    return Count(count) + "INSERT INTO " + table + " SELECT " + N(firstID) + " + i, printf('%03d', i % " +
           N(perCategory) + " + 1), 'Item ' || (i % " + N(perCategory) + "), " + N(firstCategory) + " + i / " +
           N(perCategory) + ", " + rating + ", " + comment +
           ", '', 'Condition', '', 'Material 0;Material 1;Material 2;', 7000 + i % 100, 0, 'Roof', -1, '', '', 0"
           " FROM n;";
}

std::string CategoryRows(const std::string& table, long long firstID, int count, const std::string& inspection,
                         int perInspection)
{
    return Count(count) + "INSERT INTO " + table + " SELECT " + N(firstID) + " + i, 'Section ' || (i % " +
           N(perInspection) + "), (i % " + N(perInspection) + ") + 1, '', '', 0, 0, " + inspection +
           ", 100 + i % 10, 0 FROM n;";
}

// Every row of a device of `backgroundSteps` background steps.
std::string InspectionRows(int backgroundSteps)
{
    // Background categories hold ten steps each. backgroundSteps has to be a multiple of
    // BACKGROUND_STEPS_PER_INSPECTION, and that a multiple of 10, or the last steps would name
    // categories that have no row.
    const int inspections = backgroundSteps / BACKGROUND_STEPS_PER_INSPECTION;
    const int perInspection = BACKGROUND_STEPS_PER_INSPECTION / 10;
    const std::string rated = "CASE i % 4 WHEN 0 THEN 'Poor' WHEN 1 THEN 'Fair' ELSE 'Good' END";
    std::string sql =
        "BEGIN;" + Count(inspections) + InspectionRow("1 + i") + ";" +
        CategoryRows("Category", 10, inspections * perInspection, "1 + i / " + N(perInspection), perInspection) +
        StepRows("Step", 1, 10, backgroundSteps, 10, rated, kComment);
    // The worked inspection, the merge target and the staged import.
    const struct {
        const char* inspectionTable;
        const char* categoryTable;
        const char* stepTable;
        int inspection;
        long long first;
        std::string rating, comment;
    } big[] = {
        {"Inspection", "Category", "Step", WORKED_INSPECTION, WORKED_FIRST_CATEGORY, rated, kComment},
        {"Inspection", "Category", "Step", TARGET_INSPECTION, 9100000, "CASE i % 2 WHEN 0 THEN 'Good' ELSE '' END",
         "CASE i % 2 WHEN 0 THEN 'Seen.' ELSE '' END"},
        {"MERGE_Inspection", "MERGE_Category", "MERGE_Step", STAGED_INSPECTION, 9200000, "'Fair'", kComment},
    };
    for (const auto& b : big) {
        // The one-row n makes i the inspection's own number for InspectionRow, while the category
        // and step inserts bring their own count. b.first numbers both categories and steps; they
        // are separate tables, so the numbers do not clash.
        sql += "WITH n(i) AS (SELECT " + N(b.inspection) + ") " + InspectionRow("i", b.inspectionTable) + ";" +
               CategoryRows(b.categoryTable, b.first, BIG_CATEGORIES, N(b.inspection), BIG_CATEGORIES) +
               StepRows(b.stepTable, b.first, b.first, BIG_STEPS, BIG_STEPS_PER_CATEGORY, b.rating, b.comment);
    }
    // The counters have to stand above the identifiers inserted here, whose last range starts at
    // 9200000, so that rows added later do not meet existing ones. COMMIT closes the BEGIN at the
    // top: one transaction spares a commit to disk for each statement.
    sql += "INSERT INTO UniqueID (TableName, NextID) VALUES ('Inspection', 1000000), ('InspectionCategory', "
           "10000000), ('Step', 10000000), ('Field', 10000000), ('MERGE_InspectionCategory', 10000000),"
           " ('MERGE_Step', 10000000);"
           "COMMIT;";
    return sql;
}

// The indexes the previous version's schema declared.
const char* const kPreviousIndexes = "CREATE INDEX CategoryByInspection ON Category (InspectionID);"
                                     "CREATE INDEX StepByCategory ON Step (CategoryID);"
                                     "CREATE INDEX FieldByCategory ON Field (CategoryID);"
                                     "CREATE INDEX MergeCategoryByInspection ON MERGE_Category (InspectionID);"
                                     "CREATE INDEX MergeStepByCategory ON MERGE_Step (CategoryID);";

void AddIndexesOfThisVersion(const fs::path& file)
{
    CString error;
    const std::shared_ptr<CDbConnection> connection = CDbConnection::Open(file, error);
    // The connection is tested first, so AddIdentifierIndexes is not called with a null one. A
    // failure ends the program, as times taken without the indexes would mislead.
    if (!connection || !AddIdentifierIndexes(connection, INSPECTION_DATABASE)) {
        std::fprintf(stderr, "the indexes could not be added to %s: %s\n", file.c_str(), error.ToUtf8().c_str());
        std::exit(1);
    }
}

// One record of the export file: the kind, then the columns of the query's
// row from `first` on as the export writes them by `forms` ('t' text, 'b'
// flag, 'n' number).
void AppendRecord(std::string& file, const char* kind, sqlite3_stmt* row, int first, const std::string& forms)
{
    file += kind;
    file += '\xA4';
    // The length of forms sets how many columns are read. A NULL text adds nothing, but its
    // separator still follows, so later fields keep their place; 'n' takes the same path as 't'. A
    // flag of -1 comes out as TRUE, a NULL one as FALSE.
    for (int c = first; c < first + static_cast<int>(forms.size()); ++c) {
        const unsigned char* text = sqlite3_column_text(row, c);
        if (forms[static_cast<size_t>(c - first)] == 'b')
            file += sqlite3_column_int(row, c) != 0 ? "TRUE" : "FALSE";
        else if (text)
            file += reinterpret_cast<const char*>(text);
        file += '\xA4';
    }
    file += '\xA7';
}

sqlite3_stmt* Prepared(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    return statement;
}

// The staged inspection of the large device as its export file: the same
// records in the same order the export writes for an inspection.
void WriteExportFile()
{
    sqlite3* db = nullptr;
    sqlite3_open(DeviceFile(LARGE_DEVICE_STEPS).string().c_str(), &db);
    std::string file = "Velmora Export File\xA4\xA7"
                       "INSPECTIONCOMPANY\xA4<InspectionCompany Name = \"Inspections Inc.\" ContactName = \"Pat\""
                       " Address = \"1 Main St\" CSZ = \"Hopkins MN 55343\" Phone_Work = \"555-0100\" Phone_Fax = \"\""
                       " Email = \"Not currently supported.\" />\xA4\xA7";
    // The date and time are fixed texts that stand for the stored '2024-05-01 09:00:00'. The 19
    // columns have to match the 19 letters passed to AppendRecord below, one for one.
    sqlite3_stmt* inspection = Prepared(
        db, "SELECT DwellingAddress, ClientName, ClientsAgent, InspectionField4, GeneralComment, '5/1/2024', '9:0',"
            " DocType, InspectionFlag8, InspectionFlag9, InspectionNumber10, InspectionNum, InspectionField12,"
            " DwellingCSZ, ClientAddress, ClientCSZ, DocTypeID, RealEstateCompany, 'Pat #123'"
            " FROM MERGE_Inspection WHERE InspectionID = " +
                N(STAGED_INSPECTION));
    if (sqlite3_step(inspection) == SQLITE_ROW)
        AppendRecord(file, "INSPECTION", inspection, 0, "ttttttttbbntttttntt");
    sqlite3_finalize(inspection);
    sqlite3_stmt* categories = Prepared(db, "SELECT CategoryID, CategoryTitle, CategoryNumber, CategoryField3,"
                                            " CategoryComments, CompleteFlag, NotPresentFlag, CategoryTemplateID, Type"
                                            " FROM MERGE_Category WHERE InspectionID = " +
                                                N(STAGED_INSPECTION) + " ORDER BY CategoryNumber, CategoryTitle");
    // Prepared once and run again for each category. StepInfoExists is written as 'n', so its -1
    // appears as -1 and not as TRUE.
    sqlite3_stmt* steps = Prepared(db, "SELECT StepNumber, StepTitle, InspectResult, Comments, Materials, ResultType,"
                                       " StepField8, MaterialChoices, StepTemplateID, StepFlag11, MajorSystem,"
                                       " StepInfoExists, SummaryComment, BitmapPath, PictureBefore FROM MERGE_Step"
                                       " WHERE CategoryID = ? ORDER BY StepNumber");
    while (sqlite3_step(categories) == SQLITE_ROW) {
        // The identifier is not written: the record starts at the title.
        AppendRecord(file, "CATEGORY", categories, 1, "ttttbbnn");
        sqlite3_bind_int64(steps, 1, sqlite3_column_int64(categories, 0));
        while (sqlite3_step(steps) == SQLITE_ROW)
            AppendRecord(file, "STEP", steps, 0, "ttttttttnbtnttb");
        // SQLite refuses to bind to a statement that has been stepped and not reset, so without
        // this the next category could not be bound.
        sqlite3_reset(steps);
    }
    sqlite3_finalize(steps);
    sqlite3_finalize(categories);
    sqlite3_close(db);
    std::ofstream(ExportFile(), std::ios::binary) << file;
}

void BuildDevice(int backgroundSteps)
{
    const fs::path previous = PreviousVersionFile(backgroundSteps);
    RunSql(previous, SchemaTables("inspection.sql") + InspectionRows(backgroundSteps) + kPreviousIndexes);
    // The copy is taken before AddIndexesOfThisVersion runs, so the first file keeps just the
    // indexes of kPreviousIndexes while both hold the same rows. Those indexes come last in the
    // script and are built over full tables, which is cheaper than updating them with each
    // inserted row.
    fs::copy_file(previous, DeviceFile(backgroundSteps), fs::copy_options::overwrite_existing);
    AddIndexesOfThisVersion(DeviceFile(backgroundSteps));
}

}  // namespace

fs::path DeviceFile(int backgroundSteps)
{
    return g_documents / ("Inspection_" + N(backgroundSteps) + ".cdb");
}

fs::path PreviousVersionFile(int backgroundSteps)
{
    return g_documents / ("Previous_" + N(backgroundSteps) + ".cdb");
}

fs::path TemplateFile()
{
    return g_documents / "Template_Data.cdb";
}

fs::path ExportFile()
{
    return g_documents / "Exported_.rtf";
}

void BuildLargeDevices(const fs::path& root)
{
    g_documents = root / "My Documents";
    RunSql(TemplateFile(), SchemaText("template.sql") + "BEGIN;" + TemplateRows() + "COMMIT;");
    for (int steps : {SMALL_DEVICE_STEPS, LARGE_DEVICE_STEPS})
        BuildDevice(steps);
    WriteExportFile();
    fs::copy_file(DeviceFile(LARGE_DEVICE_STEPS), g_documents / "Inspection_Data.cdb",
                  fs::copy_options::overwrite_existing);
    g_strTemplatePath = L"\\My Documents\\Template_Data.cdb";
    UseInspectionFile(DeviceFile(LARGE_DEVICE_STEPS));
}

void UseInspectionFile(const fs::path& file)
{
    // Connections to the earlier file are closed before the path changes, so that none is reused
    // for the new one. Just the file's name is kept, so the file has to lie in My Documents.
    CloseThreadConnections();
    g_strInspectionPath = CString::FromUtf8("\\My Documents\\" + file.filename().string());
}
