// Plain SQL for setting up a bench's databases, outside the recordset layer.
// A failure ends the bench: its numbers would mean nothing.
#pragma once

#include <filesystem>
#include <string>

// Runs the statements on the database file, making the file when needed.
void RunSql(const std::filesystem::path& file, const std::string& sql);
// The text of a schema file of data/schema ("template.sql", "inspection.sql").
std::string SchemaText(const char* name);
