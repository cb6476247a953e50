/*
 * Gathers the SQL texts that run on a connection through SQLite's trace callback, so a test can
 * look afterwards for a statement.
 */
#include "tests/support/StatementRecorder.h"

StatementRecorder::StatementRecorder(sqlite3* db) : m_db(db)
{
    // SQLite keeps this pointer until the destructor takes the callback off, so the connection
    // must outlive the recorder.
    sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &Note, this);
}

StatementRecorder::~StatementRecorder()
{
    sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

int StatementRecorder::Note(unsigned, void* self, void* statement, void*)
{
    // The text is the one prepared, with its placeholders; the set keeps a repeated statement
    // once.
    if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement)))
        static_cast<StatementRecorder*>(self)->m_texts.insert(sql);
    return 0;
}

bool QuickCheckRan(const StatementRecorder& templates, const StatementRecorder& inspections)
{
    for (const StatementRecorder* recorder : {&templates, &inspections})
        for (const std::string& sql : recorder->Texts())
            if (sql.find("quick_check") != std::string::npos)
                return true;
    return false;
}
