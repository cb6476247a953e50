/*
 * Hands out identifiers from counter rows, found by key, in the UniqueID table of each database.
 * NextID holds the last identifier given out, not the next one, and the arithmetic here depends on
 * that. GetNextID takes one number and ReserveIDs a block, each reading and writing the counter
 * inside one transaction, so nothing is handed out unless the commit succeeds. When a UniqueID
 * table is created, its counters are raised to the identifiers already in use, so that existing
 * rows do not get their numbers repeated.
 */
#include "datastore/UniqueIDTable.h"

#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datastore/ColumnBinder.h"
#include "datastore/DataError.h"
#include "datastore/DbTransaction.h"

namespace {

constexpr int INSPECTION_FIRST_ID = 1000;
constexpr int TEMPLATE_FIRST_ID = 25000;
// No identifier is ever larger: the identifier columns hold ints.
constexpr long long kLargestIdentifier = INT_MAX;

// Why a counter standing at `stored` cannot hand out a block of n (0: one
// identifier) without passing the largest identifier.
CString PastLargestReason(long long stored, int n)
{
    const CString counter = FormatString(L"The counter stands at %s", std::to_wstring(stored));
    const CString largest = FormatString(L"%d, the largest identifier there can be", INT_MAX);
    if (n == 0)
        return FormatString(L"%s; the next identifier would pass %s. Nothing was added.", counter, largest);
    return FormatString(L"%s; a block of %d identifiers would pass %s. Nothing was added.", counter, n, largest);
}

// The identifier columns each counter key numbers.
struct IdentifierColumn {
    const wchar_t* table;
    const wchar_t* column;
};
struct CounterUse {
    const wchar_t* key;
    std::vector<IdentifierColumn> columns;
};

// One key may number several tables: Inspection and MERGE_Inspection share a counter, so the
// larger maximum of the two counts, while MERGE_Category has a key of its own.
const std::vector<CounterUse>& CounterUses(int database)
{
    static const std::vector<CounterUse> inspection = {
        {L"Inspection", {{L"Inspection", L"InspectionID"}, {L"MERGE_Inspection", L"InspectionID"}}},
        {L"InspectionCategory", {{L"Category", L"CategoryID"}}},
        {L"Step", {{L"Step", L"StepID"}}},
        {L"Field", {{L"Field", L"ID"}}},
        {L"MERGE_InspectionCategory", {{L"MERGE_Category", L"CategoryID"}}},
        {L"MERGE_Step", {{L"MERGE_Step", L"StepID"}}},
    };
    static const std::vector<CounterUse> templates = {
        {L"Comments", {{L"Comments", L"ID"}}},
        {L"Pickers", {{L"Pickers", L"ID"}}},
    };
    return database == INSPECTION_DATABASE ? inspection : templates;
}

// The largest identifier in the columns; nothing when no table holds a row.
std::optional<long long> LargestInUse(CDbConnection& connection, const CounterUse& use)
{
    std::optional<long long> largest;
    for (const IdentifierColumn& source : use.columns) {
        CDbValue value;
        const CString sql = FormatString(L"SELECT MAX(%s) FROM %s", source.column, source.table);
        if (FAILED(connection.QueryValue(sql, {}, value)) || value.IsNull())
            continue;  // a missing table holds none
        if (!largest || value.AsInteger() > *largest)
            largest = value.AsInteger();
    }
    return largest;
}

}  // namespace

CCounterTable::CCounterTable(int database, int firstID, bool restartBelowZero)
    : CTableRecordset(database), m_nFirstID(firstID), m_bRestartBelowZero(restartBelowZero)
{
    m_strTableName = L"UniqueID";
    m_bReportErrors = false;  // the counter's own message says what failed
    CColumnBinder(*this).Text(TableName, L"TableName", L"varchar(50)").Integer(NextID, L"NextID");
}

BOOL CCounterTable::SelectByTableName(CString key)
{
    return Execute(L"SELECT * FROM UniqueID WHERE TableName = ?", {key});
}

void CCounterTable::ReportCounterFailure(const CString& key, const CString& reason)
{
    ReportDataError(FormatString(L"No new identifier could be taken from the counter %s.\n\n%s", key, reason));
}

// Every new row of a numbered table comes here: the counter's two statements
// are kept by the connection, not prepared again for each identifier.
int CCounterTable::GetNextID(CString key)
{
    // The result 0 means failure, which has been reported by then. Each early return leaves the
    // transaction uncommitted, so the counter stays as it was.
    CDbTransaction transaction(*this);
    if (!transaction.IsActive()) {
        ReportCounterFailure(key, transaction.GetError());
        return 0;
    }
    std::vector<CDbValue> counter;
    if (!ReadCounter(key, counter))
        return 0;
    HRESULT written;
    int id;
    if (counter.empty()) {
        // A new key stores its first identifier as already given out: the inspection counter
        // writes 1000 and returns 1000, and the next call reads 1000 and returns 1001.
        id = m_nFirstID;
        written = m_pConnection->RunKept(L"INSERT INTO UniqueID (TableName, NextID) VALUES (?, ?)", {key, id});
    } else {
        const long long stored = counter[1].AsInteger();
        // A template counter below zero starts over at 25000; an inspection counter just counts
        // on.
        if (m_bRestartBelowZero && stored < 0) {
            id = m_nFirstID;
        } else if (stored >= kLargestIdentifier) {
            ReportCounterFailure(key, PastLargestReason(stored, 0));
            return 0;
        } else {
            id = static_cast<int>(stored + 1);
        }
        // Addresses the row read above by rowid, so other rows with the same key stay untouched.
        written = m_pConnection->RunKept(L"UPDATE UniqueID SET NextID = ? WHERE rowid = ?", {id, counter[0]});
    }
    if (FAILED(written)) {
        ReportCounterFailure(key, m_pConnection->GetLastError());
        return 0;
    }
    if (!transaction.Commit()) {
        ReportCounterFailure(key, transaction.GetError());
        return 0;
    }
    return id;
}

// TRUE with an empty counter means that the key has no row yet, which is no failure. Otherwise
// counter[0] is the rowid and counter[1] the NextID value.
BOOL CCounterTable::ReadCounter(const CString& key, std::vector<CDbValue>& counter)
{
    // The key's first row, as a walk of SelectByTableName finds it.
    if (FAILED(m_pConnection->QueryRowKept(L"SELECT rowid, NextID FROM UniqueID WHERE TableName = ? LIMIT 1", {key},
                                           counter))) {
        ReportCounterFailure(key, m_pConnection->GetLastError());
        return FALSE;
    }
    return TRUE;
}

BOOL CCounterTable::ReserveIDs(CString key, int n, int& firstID)
{
    CDbTransaction transaction(*this);
    if (!transaction.IsActive()) {
        ReportCounterFailure(key, transaction.GetError());
        return FALSE;
    }
    std::vector<CDbValue> counter;
    if (!ReadCounter(key, counter))
        return FALSE;
    if (counter.empty()) {
        // Makes the missing row through GetNextID, whose identifier is not part of the block: for
        // a new inspection key the row then stands at 1000 and the block starts at 1001.
        if (GetNextID(key) == 0)
            return FALSE;  // reported there
        if (!ReadCounter(key, counter))
            return FALSE;
        if (counter.empty()) {
            ReportCounterFailure(key, m_pConnection->GetLastError());
            return FALSE;
        }
    }
    // The stored value as the engine holds it, so that a damaged counter
    // past the largest identifier is seen as such and not cut to an int.
    const long long stored = counter[1].AsInteger();
    // The counter moves by n + 1: from 1000 with n = 5 it goes to 1006, and firstID is 1001. The
    // sum is formed in long long, so a value near INT_MAX is caught by the check instead of
    // overflowing.
    const long long last = stored + 1 + n;
    if (stored < INT_MIN || last > kLargestIdentifier) {
        ReportCounterFailure(key, PastLargestReason(stored, n));
        return FALSE;
    }
    if (FAILED(m_pConnection->RunKept(L"UPDATE UniqueID SET NextID = ? WHERE rowid = ?", {last, counter[0]}))) {
        ReportCounterFailure(key, m_pConnection->GetLastError());
        return FALSE;
    }
    if (!transaction.Commit()) {
        ReportCounterFailure(key, transaction.GetError());
        return FALSE;
    }
    // Set only after the commit, so on failure the caller's variable is untouched.
    firstID = static_cast<int>(stored + 1);
    return TRUE;
}

// Changes a counter only when an identifier in use lies above it: a counter at 1200 with 1500 as
// the largest in use becomes 1500, so GetNextID gives 1501. Keys whose tables hold no rows are
// passed over.
BOOL CCounterTable::RaiseCountersToIdentifiersInUse()
{
    BOOL written = TRUE;
    for (const CounterUse& use : CounterUses(m_nDatabase)) {
        const std::optional<long long> largest = LargestInUse(*m_pConnection, use);
        if (!largest || !SelectByTableName(use.key))
            continue;
        if (GetRecordCount() > 0) {
            GetRow(0);
            // A template counter below zero will restart at 25000, so it counts as 24999: a
            // largest identifier of 24999 or less needs no change.
            const long long lastHandedOut = m_bRestartBelowZero && NextID < 0 ? m_nFirstID - 1 : NextID;
            if (*largest <= lastHandedOut)
                continue;
        } else {
            if (*largest < m_nFirstID)
                continue;  // the first identifier of a new key is still free
            AddNew();
            TableName = use.key;
        }
        NextID = static_cast<int>(*largest);
        // The remaining keys are still tried; the FALSE result keeps CreateTable from committing.
        if (!Update())
            written = FALSE;
    }
    return written;
}

CUniqueIDTable::CUniqueIDTable() : CCounterTable(INSPECTION_DATABASE, INSPECTION_FIRST_ID, false)
{
}

BOOL CUniqueIDTable::CreateTable()
{
    CTemplateUniqueIDTable templateCounters;
    CDbTransaction transaction(*this);
    if (!transaction.IsActive() || !CTableRecordset::CreateTable())
        return FALSE;
    BOOL copied = TRUE;
    if (templateCounters.Open()) {
        Open();
        // The copying must come before the raising: RaiseCountersToIdentifiersInUse then finds the
        // copied rows and updates them, whereas the other order could leave two rows for one key.
        for (int i = 0; i < templateCounters.GetRecordCount(); ++i) {
            templateCounters.GetRow(i);
            AddNew();
            TableName = templateCounters.TableName;
            NextID = templateCounters.NextID;
            if (!Update())
                copied = FALSE;
        }
    }
    // Evaluated left to right, so Commit runs only when the copying and the raising both
    // succeeded; otherwise FALSE makes OpenOrCreate end the process.
    return copied && RaiseCountersToIdentifiersInUse() && transaction.Commit();
}

CTemplateUniqueIDTable::CTemplateUniqueIDTable() : CCounterTable(TEMPLATE_DATABASE, TEMPLATE_FIRST_ID, true)
{
}

BOOL CTemplateUniqueIDTable::CreateTable()
{
    // Spans both the table and its counters, so a new table without raised counters is not kept
    // when the raising fails.
    CDbTransaction transaction(*this);
    if (!transaction.IsActive() || !CTableRecordset::CreateTable())
        return FALSE;
    return RaiseCountersToIdentifiersInUse() && transaction.Commit();
}

int GetNextIDOf(int database, const CString& key)
{
    if (database == TEMPLATE_DATABASE)
        return CTemplateUniqueIDTable().GetNextID(key);
    return CUniqueIDTable().GetNextID(key);
}

BOOL ReserveIDsOf(int database, const CString& key, int n, int& firstID)
{
    if (database == TEMPLATE_DATABASE)
        return CTemplateUniqueIDTable().ReserveIDs(key, n, firstID);
    return CUniqueIDTable().ReserveIDs(key, n, firstID);
}
