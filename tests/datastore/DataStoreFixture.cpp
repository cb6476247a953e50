/*
 * Backs the data store tests with two SQLite files inside a temporary device folder. The
 * constructor writes both files before it points the program's paths at them, and the destructor
 * closes the thread's connections before it empties those paths. RunSql and QueryValue each open a
 * connection of their own and close it on return, so they work on what is in the file and not on
 * the state of the program's connection. LoadSchema passes a schema file from the source tree to
 * RunSql, while OlderSchemaTable reads the same file line by line to build a shortened CREATE
 * TABLE.
 */
#include "tests/datastore/DataStoreFixture.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "datastore/Connections.h"
#include "tests/support/DeviceDatabases.h"

namespace {

const char* const TEMPLATE_FILE = "My Documents/Template_Data.cdb";
const char* const INSPECTION_FILE = "My Documents/Inspection_Data.cdb";

std::string SchemaFile(int database)
{
    return std::string(MORAVEL_SOURCE_DIR) + "/data/schema/" +
           (database == TEMPLATE_DATABASE ? "template.sql" : "inspection.sql");
}

struct Database {
    explicit Database(const std::filesystem::path& file) { sqlite3_open(file.string().c_str(), &db); }
    ~Database() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

}  // namespace

DataStoreTest::DataStoreTest()
{
    device.MakeFolder("My Documents");
    // Opening a file alone writes nothing to it; setting the version makes SQLite write the header
    // page. The folder has to exist first, as SQLite creates no folders.
    RunSql(TEMPLATE_DATABASE, "PRAGMA user_version = 1");  // a database file with no tables
    RunSql(INSPECTION_DATABASE, "PRAGMA user_version = 1");
    PointAtDeviceDatabases();
}

DataStoreTest::~DataStoreTest()
{
    CloseThreadConnections();
    g_strTemplatePath.Empty();
    g_strInspectionPath.Empty();
}

std::filesystem::path DataStoreTest::HostFile(int database) const
{
    return device.HostPath(database == TEMPLATE_DATABASE ? TEMPLATE_FILE : INSPECTION_FILE);
}

void DataStoreTest::RunSql(int database, const std::string& sql)
{
    Database file(HostFile(database));
    char* error = nullptr;
    const int rc = sqlite3_exec(file.db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied and freed before the assertion, which returns from this function on
    // failure.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    ASSERT_EQ(rc, SQLITE_OK) << message << "\n" << sql;
}

void DataStoreTest::LoadSchema(int database)
{
    std::ifstream in(SchemaFile(database));
    ASSERT_TRUE(in) << SchemaFile(database);
    std::stringstream text;
    text << in.rdbuf();
    RunSql(database, text.str());
}

std::string DataStoreTest::OlderSchemaTable(int database, const std::string& table, int columns)
{
    std::ifstream in(SchemaFile(database));
    const std::string start = "CREATE TABLE " + table + " (";
    std::string line, sql = start;
    bool inside = false;
    int taken = 0;
    while (std::getline(in, line) && taken < columns) {
        if (!inside) {
            inside = line.rfind(start, 0) == 0;
            continue;
        }
        // A line such as "  Title text, -- shown" is cut to "  Title text"; the commas between
        // columns are put back when the pieces are joined below.
        std::string column = line.substr(0, line.find("--"));
        while (!column.empty() && (column.back() == ' ' || column.back() == ','))
            column.pop_back();
        if (column.find(')') == 0)
            break;
        sql += (taken++ ? "," : "") + column;
    }
    EXPECT_EQ(taken, columns) << table;
    return sql + ")";
}

CDbValue DataStoreTest::QueryValue(int database, const std::string& sql)
{
    Database file(HostFile(database));
    sqlite3_stmt* stmt = nullptr;
    CDbValue value;
    if (sqlite3_prepare_v2(file.db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(file.db) << "\n" << sql;
        return value;
    }
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_INTEGER:
            value = CDbValue(static_cast<long long>(sqlite3_column_int64(stmt, 0)));
            break;
        case SQLITE_FLOAT:
            value = CDbValue(sqlite3_column_double(stmt, 0));
            break;
        case SQLITE_TEXT:
            value = CDbValue(CString::FromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
            break;
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const BYTE*>(sqlite3_column_blob(stmt, 0));
            value = CDbValue(CByteArray(bytes, bytes + sqlite3_column_bytes(stmt, 0)));
            break;
        }
        // SQL NULL, like a result without rows, leaves the value as it was constructed.
        default:
            break;
        }
    }
    sqlite3_finalize(stmt);
    return value;
}
