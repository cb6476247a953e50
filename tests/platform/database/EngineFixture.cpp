/*
 * Builds a test's database file with plain SQLite, closes it, and then opens it through
 * CDbConnection.
 */
#include "tests/platform/database/EngineFixture.h"

#include <sqlite3.h>

void MakeDatabaseFile(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // Setting user_version writes the file header, so even an empty `sql` leaves a real database
    // file.
    const int rc = sqlite3_exec(db, (sql + ";PRAGMA user_version=1;").c_str(), nullptr, nullptr, &error);
    // Copied before the free; the assert comes last because a failed one returns at once, which
    // would skip the close.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

std::shared_ptr<CDbConnection> EngineTest::OpenWith(const std::string& sql)
{
    MakeDatabaseFile(File(), sql);
    CString error;
    std::shared_ptr<CDbConnection> connection = CDbConnection::Open(File(), error);
    EXPECT_TRUE(connection) << error.ToUtf8();
    return connection;
}
