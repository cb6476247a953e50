// The indexes on the identifier columns the table classes select, update and
// delete by, so that finding a row costs the same in a file of 2,000
// inspections as in one of 20. The schema in data/ creates them; start-up
// and the structure update add them to files made without them.
#pragma once

#include <memory>
#include <vector>

#include "platform/database/DbConnection.h"

struct IdentifierIndex {
    const wchar_t* name;
    const wchar_t* table;
    const wchar_t* column;
};

// The indexes of the template or inspection database (TEMPLATE_DATABASE,
// INSPECTION_DATABASE), as the schema in data/ declares them.
const std::vector<IdentifierIndex>& IdentifierIndexes(int database);

// Those the file lacks, of the tables and columns it has (an older file may
// lack a table until the structure update makes it). Reads only.
std::vector<IdentifierIndex> MissingIdentifierIndexes(CDbConnection& connection, int database);

// Adds the missing indexes in one transaction, changing no row. True when
// the file has them all now; false when it cannot take them (read-only, full,
// locked), in which case none was added and the file is used as it is.
bool AddIdentifierIndexes(const std::shared_ptr<CDbConnection>& connection, int database);

// Both databases on this thread's connections, at start-up once the files
// passed their checks; a file that cannot take them is used without them,
// and nothing is said.
void AddIdentifierIndexesToDataFiles();
