/*
 * Copies the starter databases into a test's device folder, sets the global paths to them, and can
 * spoil a database's pages.
 */
#include "tests/support/DeviceDatabases.h"

#include "datastore/Connections.h"

namespace fs = std::filesystem;

fs::path BuildStarterFolder()
{
    return fs::path(MORAVEL_STARTER_DIR);
}

void PointAtDeviceDatabases()
{
    g_strTemplatePath = L"\\My Documents\\Template_Data.cdb";
    g_strInspectionPath = L"\\My Documents\\Inspection_Data.cdb";
}

void InstallStarterDatabases(const ScopedTempDevice& device)
{
    InstallStarterDatabases(device.Root());
}

void InstallStarterDatabases(const fs::path& root)
{
    const fs::path documents = root / "My Documents";
    fs::create_directories(documents);
    // copy_file throws when the target exists, so a folder can be filled only once.
    for (const char* name : {"Template_Data.cdb", "Inspection_Data.cdb"})
        fs::copy_file(BuildStarterFolder() / "My Documents" / name, documents / name);
    PointAtDeviceDatabases();
}

void DamageDatabasePages(const ScopedTempDevice& device, const char* file)
{
    std::string bytes = device.ReadFile(file);
    ASSERT_GE(bytes.size(), 100u);
    // The SQLite header holds the page size high byte first: 0x10 0x00 is 4096, and then bytes
    // 4096 to 16383 are overwritten. Page 1 keeps the header.
    const size_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    ASSERT_GE(bytes.size(), 4 * pageSize);
    for (size_t i = pageSize; i < 4 * pageSize; ++i)
        bytes[i] = '\x5A';
    device.WriteFile(file, bytes);
}
