// Both databases as fresh files in a temporary device folder, with the
// program's paths pointing at them. Tests fill them with plain SQL (through
// the engine directly, outside the recordset layer) and read them back so.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "datastore/TableRecordset.h"
#include "platform/database/DbValue.h"
#include "tests/support/TempDevice.h"

class DataStoreTest : public TempDeviceTest {
protected:
    DataStoreTest();
    ~DataStoreTest() override;

    // Runs SQL on a database's file.
    void RunSql(int database, const std::string& sql);
    // Creates the full schema of the database (data/schema).
    void LoadSchema(int database);
    // The first column of the first row; NULL when there is none.
    CDbValue QueryValue(int database, const std::string& sql);
    long long QueryInteger(int database, const std::string& sql) { return QueryValue(database, sql).AsInteger(); }
    std::string QueryText(int database, const std::string& sql) { return QueryValue(database, sql).AsText().ToUtf8(); }
    std::filesystem::path HostFile(int database) const;
    // The schema's CREATE TABLE of `table` cut after its first `columns`
    // columns: a table of an older structure.
    static std::string OlderSchemaTable(int database, const std::string& table, int columns);
};
