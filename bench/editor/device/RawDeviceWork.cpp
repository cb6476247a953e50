/*
 * Stages, merges, copies and deletes inspections with plain SQL on one SQLite connection.
 * RawDatabase keeps one prepared statement per SQL text; the functions get it bound from Query,
 * then step it themselves or hand it to Done. RawImport fills the MERGE_ tables and returns the
 * identifier that RawMerge takes as its staged inspection. New identifiers come from NextID, which
 * advances the counters in UniqueID. Because a statement is shared by all uses of its text, its
 * rows must be read or copied before that text is queried again. No function here opens a
 * transaction, so grouping writes is left to the caller.
 */
#include "bench/editor/device/RawDeviceWork.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// Does not return: it prints the connection's latest error and exits, so callers carry on without
// a failure path of their own.
void Fail(sqlite3* db)
{
    std::fprintf(stderr, "raw SQLite: %s\n", sqlite3_errmsg(db));
    std::exit(1);
}

// Copies the text, because SQLite's pointer is good only until the statement is stepped or reset.
// NULL comes back as an empty string, so the two look the same to callers.
std::string TextOf(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The identifiers the query returns in its first column.
std::vector<sqlite3_int64> Identifiers(sqlite3_stmt* statement)
{
    std::vector<sqlite3_int64> ids;
    while (sqlite3_step(statement) == SQLITE_ROW)
        ids.push_back(sqlite3_column_int64(statement, 0));
    return ids;
}

// The first row of `query` whose second column is `title`, by its first.
sqlite3_int64 FindByTitle(sqlite3_stmt* query, const std::string& title)
{
    // Titles are compared byte for byte here, not by an SQL collation. A match returns with the
    // statement still on its row; the next Query of the same text resets it.
    while (sqlite3_step(query) == SQLITE_ROW)
        if (TextOf(query, 1) == title)
            return sqlite3_column_int64(query, 0);
    return -1;
}

// True for NULL as well as for zero-length text, since both have 0 bytes.
bool IsEmptyColumn(sqlite3_stmt* statement, int column)
{
    return sqlite3_column_bytes(statement, column) == 0;
}

// A query's rows, every value kept.
class KeptRows {
public:
    explicit KeptRows(sqlite3_stmt* statement)
    {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<sqlite3_value*> row;
            // A column's value lasts only until the next step, so each one is duplicated. The copy
            // keeps its SQLite type, NULL included, and can be bound to another statement
            // unchanged.
            for (int c = 0, n = sqlite3_column_count(statement); c < n; ++c)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(statement, c)));
            m_rows.push_back(std::move(row));
        }
    }
    ~KeptRows()
    {
        for (auto& row : m_rows)
            for (sqlite3_value* value : row)
                sqlite3_value_free(value);
    }
    // The destructor frees the raw values, so a copied object would free them twice.
    KeptRows(const KeptRows&) = delete;
    KeptRows& operator=(const KeptRows&) = delete;
    const std::vector<std::vector<sqlite3_value*>>& Rows() const { return m_rows; }

private:
    std::vector<std::vector<sqlite3_value*>> m_rows;
};

}  // namespace

RawDatabase::RawDatabase(const std::filesystem::path& file)
{
    if (sqlite3_open(file.string().c_str(), &m_db) != SQLITE_OK)
        Fail(m_db);
    Run("PRAGMA journal_mode=DELETE");
}

// Statements are finalized first: sqlite3_close refuses to close a connection that still has any.
RawDatabase::~RawDatabase()
{
    for (auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void RawDatabase::Run(const char* sql)
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(m_db);
}

sqlite3_stmt* RawDatabase::Query(const char* sql, std::initializer_list<sqlite3_int64> values)
{
    // The key is the text itself, not its address, so equal literals in different places share a
    // statement. The reference lets the prepare below write straight into the map's slot.
    sqlite3_stmt*& statement = m_statements[sql];
    if (!statement && sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
        Fail(m_db);
    // SQLite rejects binding to a statement that is still on a row, so the reset comes first. A
    // reset keeps the old bindings: parameters beyond `values` hold their last value until the
    // caller binds them.
    sqlite3_reset(statement);
    int position = 1;
    for (sqlite3_int64 value : values)
        sqlite3_bind_int64(statement, position++, value);
    return statement;
}

void RawDatabase::Done(sqlite3_stmt* statement)
{
    const int rc = sqlite3_step(statement);
    // A row is accepted too and ignored. The reset below ends the statement, so it does not stay
    // open on the connection.
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        Fail(m_db);
    sqlite3_reset(statement);
}

// The counter holds the last identifier handed out. From 10 with a block of 3 it moves to 14 and
// 11 is returned, reserving 11 to 14. A block of -1 leaves it at 10 and reserves nothing. A key
// without a row in UniqueID ends the program.
sqlite3_int64 RawDatabase::NextID(const char* key, int block)
{
    sqlite3_stmt* counter =
        Query("UPDATE UniqueID SET NextID = NextID + 1 + ?1 WHERE TableName = ?2 RETURNING NextID - ?1", {block});
    sqlite3_bind_text(counter, 2, key, -1, SQLITE_STATIC);
    if (sqlite3_step(counter) != SQLITE_ROW)
        Fail(m_db);
    const sqlite3_int64 id = sqlite3_column_int64(counter, 0);
    sqlite3_reset(counter);
    return id;
}

namespace {

void RawMergeSteps(RawDatabase& db, sqlite3_int64 targetCategory, sqlite3_int64 stagedCategory)
{
    // The staged steps are copied out in StepNumber order, which decides who goes first when
    // several share a title.
    std::vector<std::pair<sqlite3_int64, std::string>> staged;
    sqlite3_stmt* stagedSteps =
        db.Query("SELECT StepID, StepTitle FROM MERGE_Step WHERE CategoryID = ? ORDER BY StepNumber", {stagedCategory});
    while (sqlite3_step(stagedSteps) == SQLITE_ROW)
        staged.emplace_back(sqlite3_column_int64(stagedSteps, 0), TextOf(stagedSteps, 1));
    // The target's titles read once: the first step of each title.
    std::map<std::string, sqlite3_int64> targetSteps;
    sqlite3_stmt* titles =
        db.Query("SELECT StepID, StepTitle FROM Step WHERE CategoryID = ? ORDER BY StepNumber", {targetCategory});
    // emplace leaves an existing key alone, so the lowest StepNumber wins for a repeated title.
    while (sqlite3_step(titles) == SQLITE_ROW)
        targetSteps.emplace(TextOf(titles, 1), sqlite3_column_int64(titles, 0));
    for (const auto& [stagedStep, title] : staged) {
        const auto found = targetSteps.find(title);
        if (found == targetSteps.end())
            continue;  // every staged title is in the target
        const sqlite3_int64 targetStep = found->second;
        sqlite3_stmt* target =
            db.Query("SELECT rowid, InspectResult, Comments, Materials FROM Step WHERE StepID = ?", {targetStep});
        // A step with a result, comments or materials of its own is left untouched. This also
        // settles repeated staged titles: once one has filled the target step, the next finds it
        // filled and is passed over.
        if (sqlite3_step(target) != SQLITE_ROW || !IsEmptyColumn(target, 1) || !IsEmptyColumn(target, 2) ||
            !IsEmptyColumn(target, 3))
            continue;
        // The row is addressed by the rowid just read, so one row changes even if others share its
        // StepID.
        db.Done(db.Query("UPDATE Step SET (StepNumber, StepTitle, InspectResult, Comments, Materials, ResultType,"
                         " StepField8, MaterialChoices, StepTemplateID, StepFlag11, MajorSystem, StepInfoExists,"
                         " SummaryComment, BitmapPath, PictureBefore) = (SELECT StepNumber, StepTitle, InspectResult,"
                         " Comments, Materials, ResultType, StepField8, MaterialChoices, StepTemplateID, StepFlag11,"
                         " MajorSystem, StepInfoExists, SummaryComment, BitmapPath, PictureBefore FROM MERGE_Step"
                         " WHERE StepID = ?) WHERE rowid = ?",
                         {stagedStep, sqlite3_column_int64(target, 0)}));
    }
    db.Done(db.Query("DELETE FROM MERGE_Step WHERE CategoryID = ?", {stagedCategory}));
}

}  // namespace

void RawMerge(RawDatabase& db, int targetInspectionID, int stagedInspectionID)
{
    const std::vector<sqlite3_int64> stagedCategories =
        Identifiers(db.Query("SELECT CategoryID FROM MERGE_Category WHERE InspectionID = ?"
                             " ORDER BY CategoryNumber, CategoryTitle, rowid",
                             {stagedInspectionID}));
    for (sqlite3_int64 stagedCategory : stagedCategories) {
        sqlite3_stmt* staged =
            db.Query("SELECT CategoryTitle FROM MERGE_Category WHERE CategoryID = ?", {stagedCategory});
        const std::string title = sqlite3_step(staged) == SQLITE_ROW ? TextOf(staged, 0) : "";
        // Looked up afresh for each staged category, because the update below can change the
        // CategoryNumber that this order depends on.
        const sqlite3_int64 targetCategory =
            FindByTitle(db.Query("SELECT CategoryID, CategoryTitle FROM Category WHERE InspectionID = ?"
                                 " ORDER BY CategoryNumber, CategoryTitle, rowid",
                                 {targetInspectionID}),
                        title);
        if (targetCategory == -1)
            continue;  // every staged title is in the target
        sqlite3_stmt* target =
            db.Query("SELECT rowid, CompleteFlag FROM Category WHERE CategoryID = ?", {targetCategory});
        // Only the category's own columns depend on CompleteFlag; a NULL flag reads as 0. The
        // steps are merged below in either case.
        if (sqlite3_step(target) == SQLITE_ROW && sqlite3_column_int(target, 1) == 0)
            db.Done(db.Query("UPDATE Category SET (CategoryTitle, CategoryNumber, CategoryField3, CategoryComments,"
                             " CompleteFlag, NotPresentFlag, CategoryTemplateID, Type) = (SELECT CategoryTitle,"
                             " CategoryNumber, CategoryField3, CategoryComments, CompleteFlag, NotPresentFlag,"
                             " CategoryTemplateID, Type FROM MERGE_Category WHERE CategoryID = ?) WHERE rowid = ?",
                             {stagedCategory, sqlite3_column_int64(target, 0)}));
        RawMergeSteps(db, targetCategory, stagedCategory);
        // Counts steps whose result sorts before a space, such as the empty string. A NULL result
        // compares as NULL and is not counted.
        sqlite3_stmt* unrated =
            db.Query("SELECT COUNT(*) FROM Step WHERE CategoryID = ? AND InspectResult < ' '", {targetCategory});
        // Computed after the steps are merged, and replaces any flag copied above. No unrated
        // steps gives -1, also for a category with no steps at all; one or more gives 0.
        const int complete = sqlite3_step(unrated) == SQLITE_ROW && sqlite3_column_int(unrated, 0) == 0 ? -1 : 0;
        db.Done(db.Query("UPDATE Category SET CompleteFlag = ? WHERE CategoryID = ?", {complete, targetCategory}));
    }
    db.Done(db.Query("DELETE FROM MERGE_Category WHERE InspectionID = ?", {stagedInspectionID}));
    db.Done(db.Query("DELETE FROM MERGE_Inspection WHERE InspectionID = ?", {stagedInspectionID}));
}

void RawDuplicate(RawDatabase& db, int inspectionID, const char* docNumber)
{
    const sqlite3_int64 copyID = db.NextID("Inspection");
    sqlite3_stmt* inspection =
        db.Query("INSERT INTO Inspection (InspectionID, DwellingAddress, ClientName, ClientsAgent, InspectionField4,"
                 " GeneralComment, InspectionDate, DocType, DwellingCSZ, ClientAddress, ClientCSZ, DocTypeID,"
                 " RealEstateCompany, InspectionNum, InspectionFlag8, InspectionFlag9, InspectionNumber10,"
                 " InspectionField12, MaterialVoids) SELECT ?, DwellingAddress, ClientName, ClientsAgent,"
                 " InspectionField4, GeneralComment, InspectionDate, DocType, DwellingCSZ, ClientAddress, ClientCSZ,"
                 " DocTypeID, RealEstateCompany, ?, 0, 0, 0, '', '' FROM Inspection WHERE InspectionID = ?",
                 {copyID});
    // Query binds leading integers only, so the text and the source identifier are bound by hand.
    // SQLITE_STATIC means the text is not copied and must stay valid until Done has run.
    sqlite3_bind_text(inspection, 2, docNumber, -1, SQLITE_STATIC);
    sqlite3_bind_int64(inspection, 3, inspectionID);
    db.Done(inspection);

    // Both selects are read to the end before the inserts start, so neither is still running on a
    // table that is being written.
    const KeptRows categories(db.Query("SELECT CategoryID, CategoryTitle, CategoryNumber, CategoryComments,"
                                       " CompleteFlag, NotPresentFlag, CategoryTemplateID FROM Category"
                                       " WHERE InspectionID = ? ORDER BY CategoryNumber, CategoryTitle, rowid",
                                       {inspectionID}));
    const KeptRows steps(db.Query("SELECT Step.* FROM (Category INNER JOIN Inspection ON Category.InspectionID ="
                                  " Inspection.InspectionID) INNER JOIN Step ON Category.CategoryID = Step.CategoryID"
                                  " WHERE Inspection.InspectionID = ?",
                                  {inspectionID}));
    const int n = static_cast<int>(categories.Rows().size());
    sqlite3_int64 next = db.NextID("InspectionCategory", n);
    // Old and new category identifiers, used below to hang each copied step on the copied
    // category.
    std::vector<std::pair<sqlite3_int64, sqlite3_int64>> pairs;
    for (const auto& row : categories.Rows()) {
        sqlite3_stmt* insert = db.Query("INSERT INTO Category VALUES (?, ?, ?, '', ?, ?, ?, ?, ?, 0)", {next});
        // Selected columns 1 to 5 go to parameters 2 to 6. Parameter 7 is the copy's identifier,
        // which pushes column 6 to parameter 8.
        for (int c = 1; c <= 5; ++c)
            sqlite3_bind_value(insert, c + 1, row[c]);
        sqlite3_bind_int64(insert, 7, copyID);
        sqlite3_bind_value(insert, 8, row[6]);
        db.Done(insert);
        pairs.emplace_back(sqlite3_value_int64(row[0]), next++);
    }
    next = db.NextID("Step", static_cast<int>(steps.Rows().size()));
    // Rows of Step.* are taken by position, so the indexes below depend on the table's column
    // order; column 3 holds the category identifier.
    for (const auto& row : steps.Rows()) {
        sqlite3_int64 category = 0;
        for (const auto& [source, copy] : pairs)
            if (source == sqlite3_value_int64(row[3])) {
                category = copy;
                break;
            }
        sqlite3_stmt* insert =
            db.Query("INSERT INTO Step VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, 0, ?, ?, '', '', 0)", {next++});
        // Parameters fall behind the columns wherever the insert has a literal. Columns 1 to 7 go
        // to parameter c + 1; column 8 is '' so 9 and 10 go to parameter c; column 11 is 0 so 12
        // and 13 go to c - 1.
        for (int c : {1, 2, 4, 5, 6, 7})
            sqlite3_bind_value(insert, c + 1, row[c]);
        sqlite3_bind_int64(insert, 4, category);
        for (int c : {9, 10})
            sqlite3_bind_value(insert, c, row[c]);
        for (int c : {12, 13})
            sqlite3_bind_value(insert, c - 1, row[c]);
        db.Done(insert);
    }
}

void RawDelete(RawDatabase& db, sqlite3_int64 inspectionID)
{
    // Steps and fields are found through their category, so the identifiers are collected and the
    // children deleted before the Category rows go.
    for (sqlite3_int64 category : Identifiers(db.Query("SELECT CategoryID FROM Category WHERE InspectionID = ?"
                                                       " ORDER BY CategoryNumber, CategoryTitle, rowid",
                                                       {inspectionID}))) {
        db.Done(db.Query("DELETE FROM Step WHERE CategoryID = ?", {category}));
        db.Done(db.Query("DELETE FROM Field WHERE CategoryID = ?", {category}));
    }
    db.Done(db.Query("DELETE FROM Category WHERE InspectionID = ?", {inspectionID}));
    db.Done(db.Query("DELETE FROM Inspection WHERE InspectionID = ?", {inspectionID}));
}

void RawDeleteAll(RawDatabase& db)
{
    const std::vector<sqlite3_int64> inspections = Identifiers(db.Query("SELECT InspectionID FROM Inspection"));
    for (auto it = inspections.rbegin(); it != inspections.rend(); ++it)
        RawDelete(db, *it);
    // The new identifier continues from the counter, which the deletions do not set back.
    sqlite3_stmt* added = db.Query("INSERT INTO Inspection (InspectionID, InspectionDate, DocType, DocTypeID)"
                                   " VALUES (?, '2024-05-01 09:00:00', '', -1)",
                                   {db.NextID("Inspection")});
    db.Done(added);
}

namespace {

// The records of an export file, each cut into its kind and fields.
std::vector<std::vector<std::string_view>> ExportRecords(std::string_view bytes)
{
    // The pieces are views into `bytes`, which must outlive them.
    std::vector<std::vector<std::string_view>> records;
    while (!bytes.empty()) {
        // Without a closing 0xA7 the record runs to the end of the bytes.
        const size_t end = std::min(bytes.find('\xA7'), bytes.size());
        std::string_view record = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        std::vector<std::string_view>& pieces = records.emplace_back();
        // A field counts only when a 0xA4 closes it, and anything after the last one is dropped.
        // STEP, 0xA4, Roof, 0xA4 gives two pieces; a record with no 0xA4 gives none, so callers
        // check for empty records.
        for (size_t field; (field = record.find('\xA4')) != std::string_view::npos;) {
            pieces.push_back(record.substr(0, field));
            record.remove_prefix(field + 1);
        }
    }
    return records;
}

// Binds field `field` of the pieces (0 is the kind) to parameter `parameter`
// as the import stores it: 't' text, 'b' flag (-1 for "TRUE"), 'n' number.
void BindField(sqlite3_stmt* statement, int parameter, const std::vector<std::string_view>& pieces, size_t field,
               char form)
{
    // A field the record lacks becomes a view with a null pointer, which the text form binds as
    // NULL; a field present but empty is bound as empty text. As a flag or number, both give 0.
    const std::string_view piece = field < pieces.size() ? pieces[field] : std::string_view();
    if (form == 't')
        sqlite3_bind_text(statement, parameter, piece.data(), static_cast<int>(piece.size()), SQLITE_STATIC);
    else if (form == 'b')
        sqlite3_bind_int(statement, parameter, piece == "TRUE" ? -1 : 0);
    else
        sqlite3_bind_int64(statement, parameter, std::strtoll(std::string(piece).c_str(), nullptr, 10));
}

// Binds fields 1, 2, ... to the parameters listed (0: the field is not
// stored), each of its form in `forms`.
void BindFields(sqlite3_stmt* statement, const std::vector<std::string_view>& pieces,
                std::initializer_list<int> parameters, std::string_view forms)
{
    size_t field = 1;
    for (const int parameter : parameters) {
        if (parameter > 0)
            BindField(statement, parameter, pieces, field, forms[field - 1]);
        ++field;
    }
}

}  // namespace

sqlite3_int64 RawImport(RawDatabase& db, const std::filesystem::path& exportFile)
{
    std::ifstream in(exportFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::vector<std::string_view>> records = ExportRecords(bytes);
    int categories = 0, steps = 0;
    for (const auto& record : records) {
        categories += !record.empty() && record[0] == "CATEGORY";
        steps += !record.empty() && record[0] == "STEP";
    }
    sqlite3_int64 inspectionID = db.NextID("Inspection");
    // Counted beforehand so that one call reserves the whole run. With the counter at 40 and 3
    // categories, the block is 2, the counter moves to 43 and the rows take 41, 42 and 43.
    sqlite3_int64 categoryID = db.NextID("MERGE_InspectionCategory", categories - 1);
    sqlite3_int64 stepID = db.NextID("MERGE_Step", steps - 1);
    // Stored as the category of any step that comes before the first category record.
    sqlite3_int64 lastCategory = -777;
    for (const auto& record : records) {
        if (record.empty())
            continue;
        if (record[0] == "INSPECTION") {
            sqlite3_stmt* insert = db.Query("INSERT INTO MERGE_Inspection VALUES (?, ?, ?, ?, ?, ?,"
                                            " '2024-05-01 09:00:00', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                            {inspectionID});
            // The date and time (fields 6 and 7) are not stored: the row is dated by its import.
            BindFields(insert, record, {2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
                       "ttttttttbbntttttnt");
            db.Done(insert);
        } else if (record[0] == "CATEGORY") {
            sqlite3_stmt* insert =
                db.Query("INSERT INTO MERGE_Category VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", {categoryID});
            // Parameter 8 is skipped in the list because it is the staged inspection's identifier,
            // bound separately.
            BindFields(insert, record, {2, 3, 4, 5, 6, 7, 9, 10}, "ttttbbnn");
            sqlite3_bind_int64(insert, 8, inspectionID);
            db.Done(insert);
            // Later step records belong to this category, so the order of records in the file
            // carries the link.
            lastCategory = categoryID++;
        } else if (record[0] == "STEP") {
            sqlite3_stmt* insert = db.Query(
                "INSERT INTO MERGE_Step VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", {stepID++});
            BindFields(insert, record, {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, "ttttttttnbtnttb");
            sqlite3_bind_int64(insert, 4, lastCategory);
            db.Done(insert);
        }
    }
    return inspectionID;
}
