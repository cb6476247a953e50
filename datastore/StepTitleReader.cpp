/*
 * Streams step numbers and titles for one category without loading the other columns. Open
 * compares its narrow query with the table's own selection and starts only if both are read alike;
 * Next then delivers one step at a time.
 */
#include "datastore/StepTitleReader.h"

#include <map>
#include <string>

#include "datastore/Connections.h"
#include "datastore/StepTableBase.h"
#include "datastore/TableRecordset.h"
#include "platform/database/KeysetQuery.h"

CStepTitleReader::CStepTitleReader(const wchar_t* tableName)
    : m_strTableName(tableName), m_rows(GetConnection(INSPECTION_DATABASE))
{
}

namespace {

// The query of the table's selection with the rowid first, worked out once
// per table and thread (a merge reads the titles once per staged step).
const CString* SelectionRowidSql(const CString& tableName)
{
    // Each thread has its own map, so no lock is needed. Map entries stay in place when others are
    // added, so the returned pointer remains valid.
    thread_local std::map<std::wstring, CString> known;
    const auto found = known.find(tableName.str());
    if (found != known.end())
        return &found->second;
    KeysetQuery keyset;
    // A failure is not remembered, so the next Open tries again.
    if (!FindKeysetQuery(L"SELECT * FROM " + tableName + L" WHERE " + kStepsOfCategory, keyset))
        return nullptr;
    return &(known[tableName.str()] = keyset.rowidSql);
}

}  // namespace

bool CStepTitleReader::Open(int categoryID)
{
    // A table name cannot be a bound parameter, so it is joined into the text.
    const CString sql = L"SELECT StepID, StepTitle FROM " + m_strTableName + L" WHERE " + kStepsOfCategory;
    const CString* selection = SelectionRowidSql(m_strTableName);
    if (!selection || !m_rows.GetConnection().PlansAlike(sql, *selection))
        return false;
    return SUCCEEDED(m_rows.Open(sql, {categoryID}));
}

bool CStepTitleReader::Next()
{
    if (!m_rows.Next())
        return false;
    const std::vector<CDbValue>& values = m_rows.Values();
    StepID = static_cast<int>(values[0].AsInteger());
    StoreText(values[1], StepTitle);
    return true;
}
