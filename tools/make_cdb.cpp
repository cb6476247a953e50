// make_cdb: builds a fresh database file from SQL files, at build time.
//
//   make_cdb OUTPUT.cdb FILE.sql...
//
// The files run in the order given, in one transaction, on a rollback
// journal. The database is written beside OUTPUT and renamed into place
// only when every statement succeeded, so a failed build never leaves a
// half-filled file. An SQL error names the file, the line and the statement
// and ends the tool with exit code 1.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Database {
    sqlite3* handle = nullptr;
    ~Database() { sqlite3_close(handle); }
};

bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Offset of the statement that starts at or after offset, past blanks and "--" comments.
std::size_t SkipToStatement(const std::string& text, std::size_t offset)
{
    while (offset < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[offset]))) {
            ++offset;
        } else if (text.compare(offset, 2, "--") == 0) {
            offset = std::min(text.find('\n', offset), text.size());
        } else {
            break;
        }
    }
    return offset;
}

int LineAt(const std::string& text, std::size_t offset)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

void ReportError(sqlite3* db, const std::string& path, const std::string& text, std::size_t offset)
{
    const std::size_t start = SkipToStatement(text, offset);
    const std::size_t end = std::min(text.find(';', start), start + 200);
    const std::string shown = text.substr(start, end - start);
    std::fprintf(stderr, "%s:%d: error: %s\n  in: %s\n", path.c_str(), LineAt(text, start), sqlite3_errmsg(db),
                 shown.c_str());
}

// Runs every statement of one file; stops at the first failure.
bool RunFile(sqlite3* db, const std::string& path)
{
    std::string text;
    if (!ReadFile(path, text)) {
        std::fprintf(stderr, "make_cdb: cannot read %s\n", path.c_str());
        return false;
    }
    const char* begin = text.c_str();
    const char* next = begin;
    while (*next) {
        const std::size_t offset = static_cast<std::size_t>(next - begin);
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db, next, -1, &statement, &tail);
        if (rc == SQLITE_OK && statement) {
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK)
            ReportError(db, path, text, offset);
        sqlite3_finalize(statement);
        if (rc != SQLITE_OK)
            return false;
        next = tail;
    }
    return true;
}

bool Exec(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "make_cdb: %s: %s\n", sql, message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

bool Build(const std::string& path, const std::vector<std::string>& files)
{
    Database db;
    if (sqlite3_open_v2(path.c_str(), &db.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "make_cdb: cannot create %s: %s\n", path.c_str(), sqlite3_errmsg(db.handle));
        return false;
    }
    // Text literals are single-quoted; a double-quoted word is always a name.
    sqlite3_db_config(db.handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(db.handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    if (!Exec(db.handle, "PRAGMA journal_mode=DELETE") || !Exec(db.handle, "BEGIN"))
        return false;
    for (const std::string& file : files) {
        if (!RunFile(db.handle, file))
            return false;
    }
    return Exec(db.handle, "COMMIT");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_cdb OUTPUT.cdb FILE.sql...\n");
        return 2;
    }
    const std::filesystem::path output = argv[1];
    const std::filesystem::path partial = output.string() + ".partial";
    const std::vector<std::string> files(argv + 2, argv + argc);

    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    if (!Build(partial.string(), files)) {
        std::filesystem::remove(partial, ignored);
        std::fprintf(stderr, "make_cdb: %s not built\n", output.string().c_str());
        return 1;
    }
    std::error_code error;
    std::filesystem::rename(partial, output, error);
    if (error) {
        std::fprintf(stderr, "make_cdb: cannot rename %s to %s: %s\n", partial.string().c_str(),
                     output.string().c_str(), error.message().c_str());
        std::filesystem::remove(partial, ignored);
        return 1;
    }
    return 0;
}
