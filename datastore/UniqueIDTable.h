// Identifier counters: table UniqueID of each database holds one row per key
// (usually the asking table's name) with the last identifier handed out.
// Inspection-database counters start at 1000, template-database ones at 25000.
// Every allocation runs in one transaction: a counter that cannot be written
// hands out nothing.
#pragma once

#include <vector>

#include "datastore/TableRecordset.h"

class CCounterTable : public CTableRecordset {
public:
    BOOL SelectByTableName(CString key);
    // The next identifier under `key`, already stored; 0 (never an
    // identifier) when the counter could not be read or written, or stands
    // at the largest identifier (2147483647) or past it, which is reported
    // (ReportDataError).
    int GetNextID(CString key);
    // Reserves the block of n identifiers N+1 .. N+n after the stored N and
    // stores N+1+n (a new key is first created holding the first identifier).
    // On success `firstID` is N+1; on failure (also when N+1+n would pass
    // the largest identifier) nothing is reserved or stored, and the reason
    // is reported.
    BOOL ReserveIDs(CString key, int n, int& firstID);

    CString TableName;
    int NextID = 0;

protected:
    CCounterTable(int database, int firstID, bool restartBelowZero);
    // Brings every counter up to the largest identifier already in use in
    // this database, so a counter table made for a database that holds rows
    // never hands out an identifier twice.
    BOOL RaiseCountersToIdentifiersInUse();

private:
    // The key's first row as rowid and NextID (empty when it has none);
    // FALSE, reported, when it could not be read.
    BOOL ReadCounter(const CString& key, std::vector<CDbValue>& counter);
    void ReportCounterFailure(const CString& key, const CString& reason);

    int m_nFirstID;
    bool m_bRestartBelowZero;
};

// The inspection database's counters.
class CUniqueIDTable : public CCounterTable {
public:
    CUniqueIDTable();
    // Creates the table and seeds it with the template database's counters.
    BOOL CreateTable() override;
};

// The template database's counters; a stored value below 0 restarts at 25000.
class CTemplateUniqueIDTable : public CCounterTable {
public:
    CTemplateUniqueIDTable();
    BOOL CreateTable() override;
};

// The counter object of a database (TEMPLATE_DATABASE or INSPECTION_DATABASE)
// for one allocation: GetNextIDOf(m_nDatabase, L"Step").
int GetNextIDOf(int database, const CString& key);
BOOL ReserveIDsOf(int database, const CString& key, int n, int& firstID);
