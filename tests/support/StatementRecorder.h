// The texts of the statements the engine runs on a connection while the
// recorder lives.
#pragma once

#include <sqlite3.h>

#include <set>
#include <string>

class StatementRecorder {
public:
    explicit StatementRecorder(sqlite3* db);
    ~StatementRecorder();
    StatementRecorder(const StatementRecorder&) = delete;
    StatementRecorder& operator=(const StatementRecorder&) = delete;

    const std::set<std::string>& Texts() const { return m_texts; }

private:
    static int Note(unsigned, void* self, void* statement, void*);
    sqlite3* m_db;
    std::set<std::string> m_texts;
};

// Whether a quick check ran on either connection while the recorders lived.
bool QuickCheckRan(const StatementRecorder& templates, const StatementRecorder& inspections);
