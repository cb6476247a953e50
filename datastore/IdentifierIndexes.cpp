/*
 * Compares a fixed list of indexes per database with what a file holds, and creates the absent
 * ones. The check reads the existing names once, then asks for the table and column of an index
 * only when its name is absent. Creation runs in one transaction, so a failure part-way leaves
 * none of the new indexes behind. The start-up entry point does this for both databases and
 * ignores the outcome.
 */
#include "datastore/IdentifierIndexes.h"

#include <sqlite3.h>

#include <set>
#include <string>

#include "datastore/Connections.h"
#include "datastore/DbTransaction.h"
#include "datastore/TableRecordset.h"

namespace {

// The names of the file's indexes in lower case, read at once; what could
// be read of them when the schema cannot be read to its end.
std::set<std::wstring> LowerIndexNames(CDbConnection& connection)
{
    std::set<std::wstring> names;
    CDbStatement statement;
    CString ignored;
    if (FAILED(connection.Prepare(L"SELECT name FROM sqlite_master WHERE type = 'index'", statement, ignored)))
        return names;
    // An error ends the loop just as the last row does. Names not read then count as missing,
    // which IF NOT EXISTS makes harmless later.
    while (statement.Step() == SQLITE_ROW)
        names.insert(statement.Column(0).AsText().MakeLower().str());
    return names;
}

bool HasColumn(CDbConnection& connection, const IdentifierIndex& index)
{
    CDbValue count;
    return SUCCEEDED(connection.QueryValue(L"SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE",
                                           {CDbValue(CString(index.table)), CDbValue(CString(index.column))}, count)) &&
           count.AsInteger() > 0;
}

}  // namespace

const std::vector<IdentifierIndex>& IdentifierIndexes(int database)
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<IdentifierIndex> inspection = {
        {L"InspectionByID", L"Inspection", L"InspectionID"},
        {L"InspectionByNumber", L"Inspection", L"InspectionNum"},
        {L"CategoryByID", L"Category", L"CategoryID"},
        {L"CategoryByInspection", L"Category", L"InspectionID"},
        {L"CategoryByNumber", L"Category", L"CategoryNumber"},
        {L"StepByID", L"Step", L"StepID"},
        {L"StepByCategory", L"Step", L"CategoryID"},
        {L"FieldByID", L"Field", L"ID"},
        {L"FieldByCategory", L"Field", L"CategoryID"},
        {L"CounterByName", L"UniqueID", L"TableName"},
        {L"MergeInspectionByID", L"MERGE_Inspection", L"InspectionID"},
        {L"MergeCategoryByID", L"MERGE_Category", L"CategoryID"},
        {L"MergeCategoryByInspection", L"MERGE_Category", L"InspectionID"},
        {L"MergeStepByID", L"MERGE_Step", L"StepID"},
        {L"MergeStepByCategory", L"MERGE_Step", L"CategoryID"},
    };
    // CounterByName stands in both lists; index names need to be unique only within one database
    // file.
    static const std::vector<IdentifierIndex> templates = {
        {L"InspectionTypeByID", L"InspectionType", L"ID"},
        {L"InspectionTypeByName", L"InspectionType", L"InspectionType"},
        {L"InspectionTypeCategoryByType", L"InspectionTypeCategory", L"InspectionTypeID"},
        {L"CategoryTemplateByID", L"CategoryTemplate", L"ID"},
        {L"CategoryStepByCategory", L"CategoryStep", L"CategoryID"},
        {L"StepTemplateByID", L"StepTemplate", L"ID"},
        {L"MaterialTemplateByID", L"MaterialTemplate", L"ID"},
        {L"MaterialTemplateByStep", L"MaterialTemplate", L"StepID"},
        {L"FieldTemplateByCategory", L"FieldTemplate", L"CategoryID"},
        {L"InspectionTypeCommentByType", L"InspectionTypeComment", L"InspectionTypeID"},
        {L"CategoryCommentByCategory", L"CategoryComment", L"CategoryID"},
        {L"StepCommentByStep", L"StepComment", L"StepID"},
        {L"MaterialCommentByMaterial", L"MaterialComment", L"MaterialID"},
        {L"CommentsByID", L"Comments", L"ID"},
        {L"PickersByName", L"Pickers", L"PickerName"},
        {L"RatingTypeByID", L"RatingType", L"ID"},
        {L"RatingTypeByName", L"RatingType", L"RatingType"},
        {L"RatingChoicesByType", L"RatingChoices", L"RatingTypeID"},
        {L"CounterByName", L"UniqueID", L"TableName"},
    };
    // A value other than INSPECTION_DATABASE selects the template list.
    return database == INSPECTION_DATABASE ? inspection : templates;
}

std::vector<IdentifierIndex> MissingIdentifierIndexes(CDbConnection& connection, int database)
{
    std::vector<IdentifierIndex> missing;
    const std::set<std::wstring> present = LowerIndexNames(connection);
    // Both sides are lowered because SQLite index names ignore case: one stored as "stepbyid"
    // counts as StepByID. Only the name is compared, not the table or column it covers.
    for (const IdentifierIndex& index : IdentifierIndexes(database))
        if (!present.contains(CString(index.name).MakeLower().str()) && HasColumn(connection, index))
            missing.push_back(index);
    return missing;
}

bool AddIdentifierIndexes(const std::shared_ptr<CDbConnection>& connection, int database)
{
    const std::vector<IdentifierIndex> missing = MissingIdentifierIndexes(*connection, database);
    // Returning before a transaction begins means that a complete file is never written to, so
    // even a read-only one gives true.
    if (missing.empty())
        return true;
    CDbTransaction transaction(connection);
    if (!transaction.IsActive())
        return false;
    // The names come from the constant lists above, so they can be formatted into the statement.
    // An early return leaves the destructor to roll back the indexes already created.
    for (const IdentifierIndex& index : missing)
        if (FAILED(connection->Run(
                FormatString(L"CREATE INDEX IF NOT EXISTS %s ON %s (%s)", index.name, index.table, index.column))))
            return false;
    return transaction.Commit() == TRUE;
}

void AddIdentifierIndexesToDataFiles()
{
    for (int database : {TEMPLATE_DATABASE, INSPECTION_DATABASE}) {
        CString error;
        // A database that cannot be opened is skipped, and the loop still goes on to the other.
        if (const std::shared_ptr<CDbConnection> connection = TryGetConnection(database, error))
            AddIdentifierIndexes(connection, database);
    }
}
