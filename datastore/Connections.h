// The two databases. Each thread has its own connection to each of them,
// opened when a table object of that thread first needs it, so a worker
// thread's transaction never takes in the GUI thread's writes.
#pragma once

#include <memory>

#include "platform/database/DbConnection.h"
#include "platform/text/CString.h"

// Handheld paths of the template and inspection databases
// ("\My Documents\Template_Data.cdb"), set at start-up.
extern CString g_strTemplatePath;
extern CString g_strInspectionPath;

// The handheld path of a database (TEMPLATE_DATABASE or INSPECTION_DATABASE).
CString GetDatabasePath(int database);

// This thread's connection to the database. When the file cannot be opened
// the process ends after a message naming the file.
std::shared_ptr<CDbConnection> GetConnection(int database);
// The same without ending the process: nothing, and why in `error`.
std::shared_ptr<CDbConnection> TryGetConnection(int database, CString& error);
// Drops this thread's connections; objects still holding one keep it until
// they go. A connection is also replaced when its path changed.
void CloseThreadConnections();
