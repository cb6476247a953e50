// Base of every table record class: one result of one database, with the
// table's columns bound by position to members of the derived class.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/database/DbTypes.h"
#include "platform/database/DbValue.h"
#include "platform/text/CString.h"
#include "platform/text/SystemTime.h"

class CDbConnection;
class CDbRecordset;

// Variant types of bound columns.
constexpr WORD VT_I4 = 3;
constexpr WORD VT_R8 = 5;
constexpr WORD VT_DATE = 7;
constexpr WORD VT_BSTR = 8;
constexpr WORD VT_BOOL = 11;
constexpr WORD VT_ARRAY_UI1 = 0x2011;

// Database selectors.
constexpr int TEMPLATE_DATABASE = 0;
constexpr int INSPECTION_DATABASE = 1;

class CColumnBinding {
public:
    // member points at an int (VT_I4, VT_BOOL), double (VT_R8), SYSTEMTIME
    // (VT_DATE), CString (VT_BSTR) or CByteArray (VT_ARRAY_UI1).
    CColumnBinding(void* member, int ordinal, WORD vt, const CString& name = CString(),
                   const CString& sqlType = CString());

    int m_nOrdinal;
    WORD m_vt;
    void* m_pMember;
    CString m_strName;
    CString m_strSQLType;
    CColumnBinding* m_pNext = nullptr;
};

// Column names, as a copy names the columns it leaves out.
using ColumnNames = std::vector<const wchar_t*>;
// Whether the column is one of names (any letter case).
bool IsNamedColumn(const CString& column, const ColumnNames& names);

// A column's value into a text member, reusing the member's buffer: numbers
// as text, NULL as "".
void StoreText(const CDbValue& value, CString& member);
// A bit column's value as the handheld held it: -1 for any non-zero value, else 0.
int FlagOf(const CDbValue& value);

class CTableRecordset {
public:
    explicit CTableRecordset(int database);
    virtual BOOL CreateTable();
    virtual ~CTableRecordset();

    CTableRecordset(const CTableRecordset&) = delete;
    CTableRecordset& operator=(const CTableRecordset&) = delete;

    void AddBinding(CColumnBinding* binding);
    BOOL Open();
    void GetRow(int row);
    void AddNew();
    // Writes the bound members as one row; FALSE when nothing was written.
    BOOL Update();
    // The columns (any letter case) that Update leaves as stored in an
    // existing row from now on, while another writer owns them; a new row
    // still gets every column. An empty list writes every column again.
    void LeaveOutOfUpdates(ColumnNames columns) { m_updateLeftOut = std::move(columns); }
    BOOL Delete();
    int GetRecordCount();
    int GetPosition();
    BOOL Execute(CString sql);
    // The same with values bound to the text's "?" placeholders, in order.
    BOOL Execute(CString sql, const CDbParams& params);
    // Execute of "SELECT * FROM <table> WHERE <condition>" and of "DELETE FROM
    // <table> WHERE <condition>", the values bound to the condition's "?"; the
    // delete runs the connection's kept statement of its text.
    BOOL SelectWhere(const wchar_t* condition, const CDbParams& params);
    // The rows of this table with these rowids, in this order: for rows a
    // query of their own has just read, so that they are not looked for again.
    BOOL SelectRows(std::vector<std::int64_t> rowids);
    BOOL DeleteWhere(const wchar_t* condition, const CDbParams& params);
    // Structure check: creates the table when it is missing (a failure ends
    // the process), ends the process on a column of the wrong type, adds the
    // missing trailing columns. FALSE when the table could not be read or a
    // column could not be added (reported; the columns after it are not tried).
    BOOL OpenOrCreate();
    // The CREATE TABLE text CreateTable runs.
    CString GetCreateTableSQL();

    // Copies into the members of this object the values of source's members
    // that are bound under this object's column names (any letter case),
    // except the columns named in leftOut.
    void CopyColumnsFrom(const CTableRecordset& source, const ColumnNames& leftOut);
    // The bound columns in position order, but those named in leftOut.
    std::vector<const CColumnBinding*> ColumnsBut(const ColumnNames& leftOut) const;

    // The last engine result of Open or Execute (S_OK, DB_E_NOTABLE, E_FAIL ...).
    HRESULT GetLastResult() const { return m_hrLast; }
    // Whether the last GetRow found a row.
    bool HasCurrentRow() const { return m_nCurrentRow >= 0; }
    int GetDatabase() const { return m_nDatabase; }
    // The engine's message for the last failure.
    CString GetLastError() const;
    // The connection this object works on (its constructing thread's).
    std::shared_ptr<CDbConnection> GetConnection() const;

    CString m_strSQL;
    int m_nBindings = 0;
    CColumnBinding* m_pFirstBinding = nullptr;
    CColumnBinding* m_pLastBinding = nullptr;
    CString m_strTableName;
    CDbConnection* m_pConnection = nullptr;
    std::unique_ptr<CDbRecordset> m_pRecordset;
    int m_bNewRecord = 0;

protected:
    // Runs a statement; a failed write is reported when `report` is set.
    HRESULT Run(const CString& sql, const CDbParams& params, bool report);
    // Shows a failed write (ReportDataError) unless m_bReportErrors is off.
    void ReportFailure(const CString& what);
    void ReportChangeFailure();

    HRESULT m_hrLast = S_OK;
    int m_nCurrentRow = -1;
    int m_nDatabase;
    // Set by a table class whose AddNew could not assign an identifier: the
    // following Update inserts nothing. AddNew clears it.
    bool m_bRefuseInsert = false;
    // Classes that word their own failure messages turn this off.
    bool m_bReportErrors = true;

private:
    void StoreColumn(const CColumnBinding& binding, const CDbValue& value);
    // Into `value`, reusing its text buffer; false for a binding of no known type.
    bool ColumnValue(const CColumnBinding& binding, CDbValue& value);

    ColumnNames m_updateLeftOut;
    std::vector<int> m_saveFields;  // what Update writes, kept for the next
    CDbParams m_saveValues;
};
