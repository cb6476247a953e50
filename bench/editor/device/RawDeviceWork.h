// The inspection list's merge, its duplicate and the document's delete done
// with raw SQLite prepared statements: the same reads, matching and writes
// as the program's, row for row, on one connection.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs statements that return no rows; a failure ends the bench.
    void Run(const char* sql);
    // The statement of the text, prepared once and reset, with the integers
    // bound to its first parameters.
    sqlite3_stmt* Query(const char* sql, std::initializer_list<sqlite3_int64> values = {});
    // Steps a statement that returns no rows.
    void Done(sqlite3_stmt* statement);
    // The next identifier of a counter, as the counter table hands it out;
    // `block` reserves that many more after it.
    sqlite3_int64 NextID(const char* key, int block = 0);

private:
    sqlite3* m_db = nullptr;
    std::map<std::string, sqlite3_stmt*> m_statements;
};

// The export file read and staged as Import Inspection stages it: each
// inspection, category and step record a row of its staging table, under
// identifiers reserved from each table's counter at once. Returns the staged
// inspection's identifier.
sqlite3_int64 RawImport(RawDatabase& db, const std::filesystem::path& exportFile);
// The staged inspection merged into the target, as the merge does it.
void RawMerge(RawDatabase& db, int targetInspectionID, int stagedInspectionID);
// A copy of the inspection with its categories and steps.
void RawDuplicate(RawDatabase& db, int inspectionID, const char* docNumber);
// The inspection, its categories, their steps and fields.
void RawDelete(RawDatabase& db, sqlite3_int64 inspectionID);
// Delete All Inspections: every inspection deleted so, from the last to the
// first, then one empty inspection added.
void RawDeleteAll(RawDatabase& db);
