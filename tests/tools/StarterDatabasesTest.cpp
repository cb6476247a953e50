// The starter databases as the build makes them: their tables, column types
// and the shape of the starter template set.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QImageReader>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

// Ends in a slash, so a database's file name can be appended as it is.
const std::string kDocuments = std::string(MORAVEL_STARTER_DIR) + "/My Documents/";

// A read-only view of one starter database. Errors are recorded as test failures with SQLite's
// message and the test goes on, so a query that cannot be prepared yields no rows instead of
// stopping the run.
class Database {
public:
    explicit Database(const std::string& name)
    {
        const std::string path = kDocuments + name;
        // Without the create flag a missing file is an error and not a new empty database. SQLite
        // normally hands out a connection even when opening fails, which is what lets the message
        // be read here and the destructor close it.
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(m_db);
    }
    // Closing a null connection does nothing. An unfinalized statement would keep the connection
    // open, which is why Column() finalizes its own.
    ~Database() { sqlite3_close(m_db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* Handle() const { return m_db; }

    // The first column of every row of the query, as text.
    std::vector<std::string> Column(const std::string& sql) const
    {
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        // The -1 has the text read up to its terminator. When preparing fails the statement stays
        // null, so the early return has nothing to finalize.
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(m_db);
            return values;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The pointer holds until the next step or the finalize, so the text is copied at
            // once. A NULL value becomes an empty text, and the two look the same to the caller.
            const unsigned char* text = sqlite3_column_text(statement, 0);
            values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        sqlite3_finalize(statement);
        return values;
    }

    // The first row's value, with a marker in place of a missing row, so that a failed comparison
    // shows whether the row was absent or its text empty.
    std::string Value(const std::string& sql) const
    {
        const std::vector<std::string> values = Column(sql);
        return values.empty() ? std::string("<no row>") : values.front();
    }

    // stoll() throws when the text does not start with a number, as with "<no row>" or an empty
    // text, and GoogleTest then ends that test as failed. Meant for counts, which give exactly one
    // row.
    long long Number(const std::string& sql) const { return std::stoll(Value(sql)); }

private:
    sqlite3* m_db = nullptr;
};

std::string Lower(std::string text)
{
    // The lambda takes an unsigned char because tolower() is undefined for negative values, which
    // a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    // Searching backwards from position 0 can match at the very start and nowhere else, so the
    // rest of the text is not searched.
    return text.rfind(prefix, 0) == 0;
}

std::set<std::string> Tables(const Database& db)
{
    // The schema table also lists tables that SQLite makes for itself, such as sqlite_sequence for
    // an AUTOINCREMENT column, so one of those would show up in the comparison with the expected
    // names.
    const std::vector<std::string> names = db.Column("SELECT name FROM sqlite_master WHERE type = 'table'");
    return {names.begin(), names.end()};
}

// Every declared type is one the structure check accepts, and every text
// column compares without regard to case.
void ExpectBindableColumns(const Database& db)
{
    for (const std::string& table : Tables(db)) {
        for (const std::string& column : db.Column("SELECT name FROM pragma_table_info('" + table + "')")) {
            const char* declared = nullptr;
            const char* collation = nullptr;
            // ASSERT_EQ returns from the function it stands in, so this helper has to return void;
            // the test that called it goes on. SQLite owns both returned strings, and Lower()
            // copies them before the next call on the connection.
            ASSERT_EQ(sqlite3_table_column_metadata(db.Handle(), nullptr, table.c_str(), column.c_str(), &declared,
                                                    &collation, nullptr, nullptr, nullptr),
                      SQLITE_OK);
            // A column declared without a type gives a null pointer, becomes an empty text and
            // fails the check below. A length is allowed for varchar alone: "VARCHAR(50)" passes
            // by its prefix, while the other types must match whole.
            const std::string type = Lower(declared ? declared : "");
            const bool text = StartsWith(type, "varchar") || type == "text";
            const bool other = type == "integer" || type == "double" || type == "float" || type == "datetime" ||
                               type == "bit" || type == "long varbinary";
            EXPECT_TRUE(text || other) << table << "." << column << " is declared " << type;
            if (text) {
                // SQLite reports BINARY for a column that names no collation, so leaving the
                // clause out fails here as well.
                EXPECT_EQ(Lower(collation ? collation : ""), "nocase") << table << "." << column;
            }
        }
    }
}

TEST(StarterDatabasesTest, BothDatabasesHoldTheirTablesWithBindableColumns)
{
    const Database templates("Template_Data.cdb");
    const Database inspections("Inspection_Data.cdb");
    // The sets are compared whole, so a table too many fails just as a missing one does.
    const std::set<std::string> templateTables = {"CategoryComment", "CategoryStep",           "CategoryTemplate",
                                                  "Comments",        "ExpandedText",           "FieldTemplate",
                                                  "InspectionType",  "InspectionTypeCategory", "InspectionTypeComment",
                                                  "MaterialComment", "MaterialTemplate",       "Options",
                                                  "Pickers",         "RatingChoices",          "RatingType",
                                                  "StepComment",     "StepTemplate",           "UniqueID",
                                                  "VoidComments"};
    const std::set<std::string> inspectionTables = {"Inspection", "Category",         "Step",           "Field",
                                                    "UniqueID",   "MERGE_Inspection", "MERGE_Category", "MERGE_Step"};
    EXPECT_EQ(Tables(templates), templateTables);
    EXPECT_EQ(Tables(inspections), inspectionTables);
    ExpectBindableColumns(templates);
    ExpectBindableColumns(inspections);

    for (const Database* db : {&templates, &inspections}) {
        // Write-ahead logging is recorded in the database file itself, so a file left in that mode
        // would answer "wal" here even on a new connection.
        EXPECT_EQ(db->Value("PRAGMA journal_mode"), "delete");
        // A sound database answers with the single row "ok"; otherwise the first row describes a
        // problem and appears in the failure message.
        EXPECT_EQ(db->Value("PRAGMA integrity_check"), "ok");
    }
    // An inspection database starts without a row in any table, the UniqueID table included.
    for (const std::string& table : inspectionTables)
        EXPECT_EQ(inspections.Number("SELECT count(*) FROM " + table), 0) << table;
}

TEST(StarterDatabasesTest, OptionsRowIsCurrentWithUsableReportSettings)
{
    const Database db("Template_Data.cdb");
    // Asserted, because the checks below rest on it: Value() reads the first row, and a count of 1
    // means "this row fits" just when there is one row.
    ASSERT_EQ(db.Number("SELECT count(*) FROM Options"), 1);
    EXPECT_EQ(db.Value("SELECT DataVersion FROM Options"), "5.0");
    // A NULL in either column makes its condition unknown, so the row is not counted and the check
    // fails as it does for a wrong number.
    EXPECT_EQ(db.Number("SELECT count(*) FROM Options WHERE ReportFontSize IN (10, 12) AND StepSpacing IN (1, 2)"), 1);
    EXPECT_EQ(db.Number("SELECT count(*) FROM Options WHERE ColumnWidth1 > 0 AND String7 <> '' AND String4 <> ''"), 1);
}

TEST(StarterDatabasesTest, EveryReportStyleHasATypeSharingTheResidentialCategories)
{
    const Database db("Template_Data.cdb");
    // The residential set has the inspection types 1-9; other sets bring
    // categories of their own.
    const std::string residential = "SELECT CategoryID FROM InspectionTypeCategory WHERE InspectionTypeID <= 9";
    // The categories of types 1-9 that are not of form type 1. IN counts a category once however
    // many types link to it, so this is the size of the shared set.
    const long long listCategories =
        db.Number("SELECT count(*) FROM CategoryTemplate WHERE FormType <> 1 AND ID IN (" + residential + ")");
    EXPECT_GE(listCategories, 12);
    for (const char* style : {"4 Column", "3 Column", "2 Column", "2 Column French", "Narrative"}) {
        const std::string types =
            "SELECT ID FROM InspectionType WHERE ID <= 9 AND ReportStyle = '" + std::string(style) + "'";
        // Without a type of this style the count below would be 0 and say nothing about why, so
        // the test stops here and names the style.
        ASSERT_FALSE(db.Column(types).empty()) << style;
        // DISTINCT keeps two types of one style from counting a shared category twice. The style's
        // types all lie within 1-9, so their categories are part of the residential set, and an
        // equal count means the same set: with 12 list categories, a style that reaches 11 has
        // lost one.
        EXPECT_EQ(
            db.Number("SELECT count(DISTINCT CategoryID) FROM InspectionTypeCategory WHERE InspectionTypeID IN (" +
                      types + ") AND CategoryID IN (SELECT ID FROM CategoryTemplate WHERE FormType <> 1)"),
            listCategories)
            << style;
    }
    // Category numbers are ordered as text, so they all have the same length.
    EXPECT_EQ(db.Number("SELECT count(DISTINCT length(Number)) FROM CategoryTemplate"), 1);
    // A form-type category with its fields, every list category with steps.
    EXPECT_GT(db.Number("SELECT count(*) FROM FieldTemplate WHERE CategoryID IN "
                        "(SELECT ID FROM CategoryTemplate WHERE FormType = 1)"),
              0);
    // Categories of form type 1 are left out, since the check above looks for their content in
    // FieldTemplate.
    EXPECT_EQ(db.Number("SELECT count(*) FROM CategoryTemplate WHERE FormType <> 1 AND ID NOT IN "
                        "(SELECT CategoryID FROM CategoryStep)"),
              0);
}

// The relocation form reads the categories and steps of a "Relocation"
// inspection by position: its sections in the form's order, each with the
// steps the form's lines read.
TEST(StarterDatabasesTest, TheRelocationTypeListsTheFormsSectionsInOrder)
{
    const Database db("Template_Data.cdb");
    // The text cast makes Number sort character by character, and Title decides between equal
    // numbers. In the WHERE clause InspectionType is the column, which bears the name of its
    // table.
    const std::vector<std::string> titles =
        db.Column("SELECT Title FROM CategoryTemplate JOIN InspectionTypeCategory ON CategoryID = CategoryTemplate.ID "
                  "JOIN InspectionType ON InspectionType.ID = InspectionTypeID WHERE InspectionType = 'Relocation' "
                  "ORDER BY CAST(Number AS TEXT), Title");
    const std::vector<std::string> expected = {"GENERAL INFORMATION",
                                               "LOTS & GROUNDS (LG)",
                                               "ROOF (R)",
                                               "EXTERIOR SURFACE (ES)",
                                               "GARAGE/CARPORTS (G/C)",
                                               "STRUCTURE (S)",
                                               "ATTIC (A)",
                                               "BASEMENT (B)",
                                               "CRAWL SPACE (C/S)",
                                               "ELECTRICAL (E)",
                                               "HEATING SYSTEM (HS)",
                                               "AIR CONDITIONING SYSTEM (AC)",
                                               "PLUMBING (P)",
                                               "ON-SITE SEWAGE DISPOSAL (SD)",
                                               "WELL (W)",
                                               "POOL AND HOT TUB (P/T)",
                                               "FIREPLACE/WOODBURNING DEVICES (FP)",
                                               "KITCHEN (K)",
                                               "FINAL COMMENTS"};
    // Vectors compare by position, so a section that is moved, added or missing fails, even though
    // every title may still exist.
    EXPECT_EQ(titles, expected);
    // One count for each category, in Number order, so an entry here belongs to the title at the
    // same place above: the third, ROOF (R), has 21 steps. The inner join drops a category without
    // steps, which would shift the later counts and so fail too. The type is picked by its number
    // 30 here and by its name in the query above.
    const std::vector<std::string> stepCounts =
        db.Column("SELECT count(StepID) FROM CategoryTemplate JOIN CategoryStep ON CategoryStep.CategoryID = ID "
                  "WHERE ID IN (SELECT CategoryID FROM InspectionTypeCategory WHERE InspectionTypeID = 30) "
                  "GROUP BY ID ORDER BY CAST(Number AS TEXT)");
    // Kept as text because Column() returns text; there are 19 entries, as many as there are
    // titles.
    const std::vector<std::string> form = {"9",  "11", "21", "6", "4", "7", "7", "4", "4", "10",
                                           "19", "5",  "20", "1", "6", "9", "4", "5", "1"};
    EXPECT_EQ(stepCounts, form);
    // Step numbers sort in position order within a category.
    EXPECT_EQ(db.Number("SELECT count(DISTINCT length(Number)) FROM StepTemplate WHERE ID BETWEEN 28000 AND 31999"), 1);
    // "Apply defaults" can rate every step, so every category can become complete.
    EXPECT_EQ(db.Number("SELECT count(*) FROM StepTemplate WHERE ID BETWEEN 28000 AND 31999 AND RatingTypeID NOT IN "
                        "(SELECT RatingTypeID FROM RatingChoices WHERE DefaultFlag <> 0)"),
              0);
    // Exactly one row across rating types 30-39 may carry each of these names, so a second rating
    // type in that range that also offers "Yes" would fail.
    for (const char* choice : {"Acceptable", "Not Present", "Not Inspected", "Defective", "Yes"})
        EXPECT_EQ(db.Number(std::string("SELECT count(*) FROM RatingChoices WHERE RatingTypeID BETWEEN 30 AND 39 AND "
                                        "ChoiceName = '") +
                            choice + "'"),
                  1)
            << choice;
}

// The links between the template tables are checked by queries here, each looking for rows that
// break a rule.
TEST(StarterDatabasesTest, LinksPointAtExistingRowsAndRatingsMatchTheirSteps)
{
    const Database db("Template_Data.cdb");
    // Each query counts offending rows. PairKey must be the two linked identifiers with a hyphen
    // between them: step 12 with comment 345 needs "12-345". The check on CommentsExist compares
    // two truth values, so it catches a flag without a linked comment as well as a linked comment
    // without the flag.
    const char* dangling[] = {
        "SELECT count(*) FROM InspectionTypeCategory WHERE InspectionTypeID NOT IN (SELECT ID FROM InspectionType) "
        "OR CategoryID NOT IN (SELECT ID FROM CategoryTemplate)",
        "SELECT count(*) FROM CategoryStep WHERE CategoryID NOT IN (SELECT ID FROM CategoryTemplate) "
        "OR StepID NOT IN (SELECT ID FROM StepTemplate)",
        "SELECT count(*) FROM StepTemplate WHERE RatingTypeID NOT IN (SELECT ID FROM RatingType)",
        "SELECT count(*) FROM MaterialTemplate WHERE StepID NOT IN (SELECT ID FROM StepTemplate)",
        "SELECT count(*) FROM StepComment WHERE StepID NOT IN (SELECT ID FROM StepTemplate) "
        "OR CommentID NOT IN (SELECT ID FROM Comments) OR PairKey <> StepID || '-' || CommentID",
        "SELECT count(*) FROM CategoryComment WHERE CategoryID NOT IN (SELECT ID FROM CategoryTemplate) "
        "OR CommentID NOT IN (SELECT ID FROM Comments) OR PairKey <> CategoryID || '-' || CommentID",
        "SELECT count(*) FROM InspectionTypeComment WHERE InspectionTypeID NOT IN (SELECT ID FROM InspectionType) "
        "OR CommentID NOT IN (SELECT ID FROM Comments) OR PairKey <> InspectionTypeID || '-' || CommentID",
        "SELECT count(*) FROM MaterialComment WHERE MaterialID NOT IN (SELECT ID FROM MaterialTemplate) "
        "OR CommentID NOT IN (SELECT ID FROM Comments) OR PairKey <> MaterialID || '-' || CommentID",
        "SELECT count(*) FROM VoidComments WHERE MaterialID NOT IN (SELECT ID FROM MaterialTemplate) "
        "OR CommentID NOT IN (SELECT ID FROM Comments)",
        // A material shows "+" exactly when it has a linked comment.
        "SELECT count(*) FROM MaterialTemplate WHERE (CommentsExist <> 0) <> (ID IN (SELECT MaterialID FROM "
        "MaterialComment))",
        // A step comment's rating is one its step can take.
        "SELECT count(*) FROM StepComment JOIN Comments ON Comments.ID = StepComment.CommentID "
        "JOIN StepTemplate ON StepTemplate.ID = StepComment.StepID WHERE Comments.Rating <> '' AND Comments.Rating "
        "NOT IN (SELECT ChoiceName FROM RatingChoices WHERE RatingTypeID = StepTemplate.RatingTypeID)",
        // The materials page keeps material identifiers in 16 bits.
        "SELECT count(*) FROM MaterialTemplate WHERE ID NOT BETWEEN 1 AND 65535",
    };
    // The query is printed on failure, as it is what tells which rule was broken.
    for (const char* sql : dangling)
        EXPECT_EQ(db.Number(sql), 0) << sql;
    // The difference is the number of surplus rows: identifiers 1, 2, 2 give 3 - 2 = 1. A NULL
    // identifier is left out of the distinct count, so it shows up as well.
    for (const char* table : {"Comments", "MaterialTemplate", "StepTemplate", "CategoryTemplate", "Pickers"})
        EXPECT_EQ(db.Number(std::string("SELECT count(*) - count(DISTINCT ID) FROM ") + table), 0) << table;
}

TEST(StarterDatabasesTest, StarterContentCoversWhatTheEditorOffers)
{
    const Database db("Template_Data.cdb");
    // Names the pickers that must have at least one entry; the check after the loop then covers
    // whatever choice fields the template holds.
    for (const char* picker : {"Label01", "EvalCityStateZip", "Label02", "ClientCityStateZip", "Label03", "Realtor",
                               "Label05", "ListingAgent"})
        EXPECT_GT(db.Number(std::string("SELECT count(*) FROM Pickers WHERE PickerName = '") + picker + "'"), 0)
            << picker;
    // Each form field offers a picker of its own name when it is a choice box.
    EXPECT_EQ(db.Number("SELECT count(*) FROM FieldTemplate WHERE Type = 1 AND Label NOT IN "
                        "(SELECT PickerName FROM Pickers)"),
              0);
    EXPECT_GT(db.Number("SELECT count(*) FROM RatingChoices WHERE ChoiceName = 'Omit'"), 0);
    // The flags are column names and so are joined in without quotes. Any value but 0 counts as
    // set, and one choice with the flag is enough.
    for (const char* flag : {"BoldFlag", "RedFlag", "SummaryFlag", "DefaultFlag"})
        EXPECT_GT(db.Number(std::string("SELECT count(*) FROM RatingChoices WHERE ") + flag + " <> 0"), 0) << flag;
    EXPECT_GT(db.Number("SELECT count(*) FROM MaterialTemplate WHERE MaterialName = 'Other:'"), 0);
    EXPECT_GT(db.Number("SELECT count(*) FROM MaterialTemplate WHERE DefaultMaterial <> 0"), 0);
    // The comments linked to steps must fall into at least two groups; a NULL group name is not
    // counted as one.
    EXPECT_GT(
        db.Number("SELECT count(DISTINCT GroupName) FROM Comments WHERE ID IN (SELECT CommentID FROM StepComment)"), 1);
    // In SQLite's LIKE just "%" and "_" are wildcards, so the pattern finds comments that begin
    // with the two characters "[*". The column has the same name as its table.
    EXPECT_GT(db.Number("SELECT count(*) FROM Comments WHERE ID IN (SELECT CommentID FROM CategoryComment) "
                        "AND Comments LIKE '[*%'"),
              0);
    // The same opening is asked for among the comments linked to inspection types, which hang on a
    // link table of their own.
    EXPECT_GT(db.Number("SELECT count(*) FROM Comments WHERE ID IN (SELECT CommentID FROM InspectionTypeComment) "
                        "AND Comments LIKE '[*%'"),
              0);
    EXPECT_GT(db.Number("SELECT count(*) FROM VoidComments"), 0);
    EXPECT_GT(db.Number("SELECT count(*) FROM ExpandedText WHERE ShortCut <> '' AND Expanded <> ''"), 0);
    // New comments and pickers continue above every identifier already used.
    for (const char* key : {"Comments", "Pickers"})
        EXPECT_EQ(db.Number(std::string("SELECT count(*) FROM UniqueID WHERE TableName = '") + key +
                            "' AND NextID >= (SELECT max(ID) FROM " + key + ")"),
                  1)
            << key;
}

// The franchise report reads GENERAL CONDITIONS by position: its first six
// steps for the property details, the seventh for the supplemental table.
TEST(StarterDatabasesTest, TheFranchiseTypesHoldWhatTheirReportsRead)
{
    const Database db("Template_Data.cdb");
    // 'RatingType' is the name of an inspection type here, not the table of that name. The text is
    // a query in parentheses, put into the later ones as a single value.
    const std::string rated = "(SELECT ID FROM InspectionType WHERE InspectionType = 'RatingType')";
    // Takes the category with the lowest Number. That is an order of text, which follows the
    // numbers because another test holds them all to one length.
    const std::string firstCategory =
        "(SELECT CategoryTemplate.ID FROM CategoryTemplate JOIN InspectionTypeCategory ON "
        "InspectionTypeCategory.CategoryID = CategoryTemplate.ID WHERE InspectionTypeID = " +
        rated + " ORDER BY Number LIMIT 1)";
    EXPECT_EQ(db.Value("SELECT Title FROM CategoryTemplate WHERE ID = " + firstCategory), "GENERAL CONDITIONS");
    // The whole list is compared, so these seven steps must be all the category has and stand in
    // this order; a step put in between would move what the report reads by position.
    EXPECT_EQ(db.Column("SELECT Title FROM StepTemplate JOIN CategoryStep ON CategoryStep.StepID = StepTemplate.ID "
                        "WHERE CategoryStep.CategoryID = " +
                        firstCategory + " ORDER BY Number"),
              (std::vector<std::string>{"Description", "Reported/ Estimated Age", "People Present", "Status",
                                        "Approx. Temperature", "Weather/ Conditions", "Supplemental"}));
    // Every rated step offers the five rating columns, in their order.
    const std::string ratedSteps =
        "SELECT DISTINCT RatingTypeID FROM StepTemplate JOIN CategoryStep ON "
        "CategoryStep.StepID = StepTemplate.ID JOIN InspectionTypeCategory ON "
        "InspectionTypeCategory.CategoryID = CategoryStep.CategoryID WHERE InspectionTypeID = " +
        rated +
        " AND StepTemplate.Title NOT IN (SELECT Title FROM StepTemplate WHERE ID IN "
        "(SELECT StepID FROM CategoryStep WHERE CategoryID = " +
        firstCategory + ")) AND StepTemplate.Title NOT IN ('Limitations', 'Supplemental')";
    // The query leaves steps out by title: those named like a step of the first category, and
    // 'Limitations' and 'Supplemental'. The steps that remain must share one rating type. One step
    // with another type would give two rows, and the subquery below, which compares with "=",
    // needs a single value.
    ASSERT_EQ(db.Column(ratedSteps).size(), 1u);
    // ChoiceField0 sets the order of the choices, and the vector comparison holds them to these
    // five in exactly this order.
    EXPECT_EQ(db.Column("SELECT ChoiceName FROM RatingChoices WHERE RatingTypeID = (" + ratedSteps +
                        ") ORDER BY ChoiceField0"),
              (std::vector<std::string>{"Satisfactory", "Fair", "Poor/Defective", "Not Applicable", "Not Inspected"}));
    // Supplemental steps list the services their table shows.
    EXPECT_EQ(db.Number("SELECT count(*) FROM StepTemplate WHERE Title = 'Supplemental' AND ID NOT IN "
                        "(SELECT StepID FROM MaterialTemplate)"),
              0);
    // Compares the first row's style exactly; the check after it makes sure that the type has at
    // least one category to report on.
    EXPECT_EQ(db.Value("SELECT ReportStyle FROM InspectionType WHERE InspectionType = 'BW Buyers Inspection'"),
              "Full Narrative");
    EXPECT_GT(db.Number("SELECT count(*) FROM InspectionTypeCategory WHERE InspectionTypeID = "
                        "(SELECT ID FROM InspectionType WHERE InspectionType = 'BW Buyers Inspection')"),
              0);
}

// Logo 3 is printed at 33 percent under the title row, its captions over
// the rating cells, which end 1192 twips from the margin.
TEST(StarterDatabasesTest, TheStarterLogosAreJpegPictures)
{
    const std::string logos = std::string(MORAVEL_STARTER_DIR) + "/Program Files/Velmora/Logos/";
    for (const char* name : {"Logo1.jpg", "Logo2.jpg", "Logo3.jpg"}) {
        QImageReader reader(QString::fromStdString(logos + name));
        // The format can be told from the start of the file, so it would pass for a picture cut
        // short; read() decodes the pixels and gives a null image when that fails.
        EXPECT_EQ(reader.format(), QByteArray("jpeg")) << name;
        EXPECT_FALSE(reader.read().isNull()) << name;
    }
    // size() asks for the dimensions without decoding the picture.
    const QSize headings = QImageReader(QString::fromStdString(logos + "Logo3.jpg")).size();
    // At 15 twips a pixel and 33 percent, a pixel takes 4.95 twips: 241 pixels make 1192.95. The
    // tolerance of 30 accepts widths from 235 pixels (1163.25) to 246 (1217.7).
    EXPECT_NEAR(headings.width() * 15 * 0.33, 1192, 30);
}

}  // namespace
