/*
 * Sets up the starter databases in the test's device folder and runs plain SQL on them through the
 * program's own connections. A failed ASSERT ends just the helper that holds it, so the calling
 * test goes on with the failure recorded.
 */
#include "tests/editor/EditorFixture.h"

#include "datastore/Connections.h"
#include "datastore/OptionsTable.h"
#include "platform/database/DbConnection.h"

EditorTest::EditorTest()
{
    InstallStarterDatabases(device);
}

EditorTest::~EditorTest()
{
    // This body runs before the base class's destructor, so the connections are closed before that
    // teardown starts.
    DiscardOptions();
    CloseThreadConnections();
}

// Statements end with ";"; the tests' texts hold none inside literals.
void EditorTest::RunSql(int database, const std::string& sql)
{
    auto connection = GetConnection(database);
    size_t start = 0;
    while (start < sql.size()) {
        size_t end = sql.find(';', start);
        // A last statement without ";" runs to the end of the text; start then passes the size and
        // ends the loop.
        if (end == std::string::npos)
            end = sql.size();
        const std::string statement = sql.substr(start, end - start);
        start = end + 1;
        if (statement.find_first_not_of(" \n\t") == std::string::npos)
            continue;
        ASSERT_EQ(connection->Run(CString::FromUtf8(statement)), S_OK) << connection->GetLastError().ToUtf8() << "\n"
                                                                       << statement;
    }
}

void EditorTest::RunStatement(int database, const std::string& sql)
{
    auto connection = GetConnection(database);
    ASSERT_EQ(connection->Run(CString::FromUtf8(sql)), S_OK) << connection->GetLastError().ToUtf8();
}

CDbValue EditorTest::QueryValue(int database, const std::string& sql)
{
    CDbValue value;
    GetConnection(database)->QueryValue(CString::FromUtf8(sql), {}, value);
    return value;
}
