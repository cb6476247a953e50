/*
 * Runs setup SQL on a connection opened for that call alone, and reads the schema files that such
 * SQL comes from.
 */
#include "bench/support/BenchSql.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

void RunSql(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    char* error = nullptr;
    // sqlite3_exec takes the statements one after another and stops at the first failure.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error ? error : "SQL failed");
        std::exit(1);
    }
    sqlite3_close(db);
}

std::string SchemaText(const char* name)
{
    std::ifstream in(std::string(MORAVEL_SOURCE_DIR) + "/data/schema/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
