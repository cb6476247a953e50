// The throw-away device folder a bench runs in.
#pragma once

#include <filesystem>

// A fresh folder under /tmp with an empty "My Documents", made the device
// root; its path.
std::filesystem::path MakeBenchDevice();

struct BenchDatabases {
    std::filesystem::path templates;
    std::filesystem::path inspections;
};

// Template_Data.cdb and Inspection_Data.cdb in the device's "My Documents",
// made from the schema files with no rows, and the program's database paths
// pointing at them; their host paths.
BenchDatabases MakeSchemaDatabases(const std::filesystem::path& root);

// Closes this thread's database connections and removes the folder.
void RemoveBenchDevice(const std::filesystem::path& root);
