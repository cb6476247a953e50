/*
 * Proves that a database change is kept whole or not at all when the disk fills up. The sweep
 * repeats an operation while the failing write moves one further each time, and the all-or-nothing
 * check compares a text dump of the file taken before the sweep with one taken after a failed run.
 * A rolled-back run must leave the starting state behind, because the next run begins from it; the
 * first completed run ends the sweep.
 */
#include "tests/support/FullDisk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

#include "platform/database/DbWriteFault.h"
#include "tests/support/ScriptedUi.h"

namespace {

// A NULL value becomes an empty string, so a sqlite_master entry without SQL text adds just a
// blank line to the dump.
std::vector<std::string> Column0(sqlite3* db, const std::string& sql)
{
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        values.emplace_back(text ? text : "");
    }
    sqlite3_finalize(statement);
    return values;
}

}  // namespace

std::string DumpDatabase(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::string dump;
    for (const std::string& definition : Column0(db, "SELECT sql FROM sqlite_master ORDER BY name"))
        dump += definition + "\n";
    for (const std::string& table : Column0(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        dump += "[" + table + "]\n";
        sqlite3_stmt* statement = nullptr;
        // The fixed row order makes dumps of the same content equal; the quotes let a table name
        // be a keyword or hold spaces.
        const std::string sql = "SELECT * FROM \"" + table + "\" ORDER BY rowid";
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                // NULL is spelled out to tell it from empty text: a row of 1 and NULL gives
                // "1|NULL|".
                dump += text ? text : "NULL";
                dump += '|';
            }
            dump += '\n';
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return dump;
}

long SweepFailingWrites(const std::function<void()>& run, const std::function<bool(bool failed)>& check)
{
    for (long n = 0;; ++n) {
        DbWriteFault::FailWrite(n);
        run();
        // Writes are numbered from 0, so write n was reached only if more than n were counted. For
        // an operation of three writes, n = 0, 1 and 2 fail; at n = 3 the count is 3, not above n,
        // and the sweep returns 3 if check never stopped it.
        const bool failed = DbWriteFault::WritesCounted() > n;
        // The count is read first, and the fault is lifted before check does its own database
        // work.
        DbWriteFault::Clear();
        if (!check(failed) || !failed)
            return n;
    }
}

long ExpectAllOrNothing(const std::filesystem::path& file, const ScriptedUi& ui, int questions,
                        const std::function<void()>& run, const wchar_t* rolledBackText,
                        const std::function<bool()>& done)
{
    const std::string before = DumpDatabase(file);
    size_t shownBefore = 0;
    long rolledBack = 0;
    SweepFailingWrites(
        [&] {
            shownBefore = ui.Messages().size();
            run();
        },
        [&](bool failed) {
            const std::vector<RecordedMessage> messages = ui.Messages();
            // Leaves out the messages of earlier runs, which the list still holds.
            const std::vector<RecordedMessage> shown(messages.begin() + static_cast<long>(shownBefore), messages.end());
            if (failed && DumpDatabase(file) == before) {
                ++rolledBack;
                EXPECT_FALSE(done());
                EXPECT_EQ(shown.size(), static_cast<size_t>(questions) + 1) << "run " << rolledBack;
                // An EXPECT does not leave the function, and back() on an empty vector is
                // undefined, so the sweep ends here.
                if (shown.empty())
                    return false;
                EXPECT_NE(shown.back().text.Find(rolledBackText), -1) << shown.back().text.ToUtf8();
                EXPECT_NE(shown.back().text.Find(L"full"), -1) << shown.back().text.ToUtf8();
                return true;
            }
            // A write that failed after the change was kept belongs to what comes next.
            EXPECT_TRUE(done()) << "neither complete nor as it was";
            for (const RecordedMessage& message : shown)
                EXPECT_EQ(message.text.Find(rolledBackText), -1) << message.text.ToUtf8();
            return false;
        });
    // Guards against a sweep that passes without having tested a single rollback.
    EXPECT_GT(rolledBack, 0);
    EXPECT_TRUE(done());
    return rolledBack;
}
