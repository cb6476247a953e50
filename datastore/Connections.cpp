/*
 * Hands out the database connections from a small cache that each thread keeps for itself.
 * GetConnection relies on TryGetConnection, which reuses the cached connection or maps the
 * handheld path to a host file and opens it. They differ only in what a failure does: one returns
 * the reason, the other stops the program with it.
 */
#include "datastore/Connections.h"

#include <array>

#include "datastore/StructureMessages.h"
#include "datastore/TableRecordset.h"
#include "platform/files/DeviceFolder.h"

CString g_strTemplatePath;
CString g_strInspectionPath;

namespace {

// Path and device root are kept as they were at opening, to tell later whether the connection
// still belongs to the current file.
struct ThreadConnection {
    CString path;
    std::filesystem::path deviceRoot;
    std::shared_ptr<CDbConnection> connection;
};

// Indexed by database number, so TEMPLATE_DATABASE and INSPECTION_DATABASE must stay 0 and 1.
thread_local std::array<ThreadConnection, 2> t_connections;

}  // namespace

CString GetDatabasePath(int database)
{
    return database == INSPECTION_DATABASE ? g_strInspectionPath : g_strTemplatePath;
}

std::shared_ptr<CDbConnection> TryGetConnection(int database, CString& error)
{
    // Has to come before the slot is looked up, since any other number would index outside the
    // array.
    if (database != TEMPLATE_DATABASE && database != INSPECTION_DATABASE) {
        error.Format(L"There is no database %d.", database);
        return nullptr;
    }
    const CString path = GetDatabasePath(database);
    const std::filesystem::path root = GetDeviceRoot();
    ThreadConnection& slot = t_connections[static_cast<size_t>(database)];
    // The same handheld path leads to another host file once the device root changes, so both must
    // match.
    if (slot.connection && slot.path == path && slot.deviceRoot == root)
        return slot.connection;
    // Emptied before the attempt, so that a failed open leaves no stale connection behind and the
    // next call tries again.
    slot = ThreadConnection{};
    if (path.IsEmpty()) {
        error = database == INSPECTION_DATABASE ? L"No inspection data file is set." : L"No template data file is set.";
        return nullptr;
    }
    std::filesystem::path hostPath;
    if (!MapDevicePath(path, hostPath, &error))
        return nullptr;
    std::shared_ptr<CDbConnection> connection = CDbConnection::Open(hostPath, error);
    if (!connection)
        return nullptr;
    slot = ThreadConnection{path, root, connection};
    return connection;
}

std::shared_ptr<CDbConnection> GetConnection(int database)
{
    CString error;
    std::shared_ptr<CDbConnection> connection = TryGetConnection(database, error);
    if (!connection)
        StopOnStructureError(DatabaseOpenFailedMessage(GetDatabasePath(database), error));
    return connection;
}

void CloseThreadConnections()
{
    for (ThreadConnection& slot : t_connections)
        slot = ThreadConnection{};
}
