/*
 * Makes the folder that serves a bench as its device, fills it with empty databases and removes
 * it. The root from MakeBenchDevice is what the other two functions work on.
 */
#include "bench/support/BenchDevice.h"

#include <cstdlib>
#include <system_error>

#include "bench/support/BenchSql.h"
#include "datastore/Connections.h"
#include "platform/files/DeviceFolder.h"

std::filesystem::path MakeBenchDevice()
{
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable array; each run
    // gets its own folder.
    char pattern[] = "/tmp/moravel-bench-XXXXXX";
    const std::filesystem::path root = ::mkdtemp(pattern);
    std::filesystem::create_directories(root / "My Documents");
    SetDeviceRoot(root);
    return root;
}

BenchDatabases MakeSchemaDatabases(const std::filesystem::path& root)
{
    const std::filesystem::path documents = root / "My Documents";
    g_strTemplatePath = L"\\My Documents\\Template_Data.cdb";
    g_strInspectionPath = L"\\My Documents\\Inspection_Data.cdb";
    const BenchDatabases files{documents / "Template_Data.cdb", documents / "Inspection_Data.cdb"};
    RunSql(files.templates, SchemaText("template.sql"));
    RunSql(files.inspections, SchemaText("inspection.sql"));
    return files;
}

void RemoveBenchDevice(const std::filesystem::path& root)
{
    // Connections go first, so this thread holds no database open while its file is deleted.
    CloseThreadConnections();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
