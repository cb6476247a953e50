/*
 * Moves rows between a database result and the member variables of a derived table class. A linked
 * list of bindings describes the members; GetRow fills them from a row, AddNew presets them, and
 * Update writes them back as an insert or an update, depending on m_bNewRecord. m_nCurrentRow ties
 * these calls together: running a statement clears it, and changing or deleting an existing row
 * needs it set. The same list yields the CREATE TABLE text and drives OpenOrCreate, so its order
 * must match the column order in the database.
 */
#include "datastore/TableRecordset.h"

#include "datastore/Connections.h"
#include "datastore/DataError.h"
#include "datastore/StructureMessages.h"
#include "platform/database/DbDate.h"
#include "platform/database/DbRecordset.h"
#include "platform/database/SqlLexer.h"
#include "platform/ui/MessageBox.h"

namespace {

// What a bound column is created as when its binding declares no name.
struct ColumnKind {
    WORD vt;
    const wchar_t* namePattern;
    const wchar_t* sqlType;
};

// The %d takes the binding's place in the list, counted from 0: an undeclared VT_I4 binding in
// third place becomes "Number2 integer". A variant type absent here counts as invalid, and both
// creating and checking a table end the process on it.
constexpr ColumnKind COLUMN_KINDS[] = {
    {VT_I4, L"Number%d", L"integer"},      {VT_R8, L"Double%d", L"double"},
    {VT_DATE, L"DateTime%d", L"datetime"}, {VT_BSTR, L"String%d", L"varchar (255)"},
    {VT_BOOL, L"YesNo%d", L"bit"},         {VT_ARRAY_UI1, L"Binary%d", L"Long Varbinary"},
};

const ColumnKind* KindOf(WORD vt)
{
    for (const ColumnKind& kind : COLUMN_KINDS)
        if (kind.vt == vt)
            return &kind;
    return nullptr;
}

// Whether a field of the engine's type can hold a column of the binding's type.
bool FieldTypeMatches(WORD vt, int fieldType)
{
    switch (vt) {
    case VT_I4:
        return fieldType == DB_TYPE_INTEGER;
    case VT_R8:
        return fieldType == DB_TYPE_DOUBLE;
    case VT_DATE:
        return fieldType == DB_TYPE_DATE;
    case VT_BSTR:
        return fieldType == DB_TYPE_TEXT || fieldType == DB_TYPE_LONG_TEXT;
    case VT_BOOL:
        return fieldType == DB_TYPE_BOOLEAN;
    case VT_ARRAY_UI1:
        return fieldType == DB_TYPE_LONG_BINARY;
    default:
        return false;
    }
}

// The column name and SQL type a binding is created with at list position i.
void ColumnDefinition(const CColumnBinding& binding, const ColumnKind& kind, int position, CString& name, CString& type)
{
    // Only a binding with neither name nor type gets the generated pair. If one of them is given,
    // both are taken as declared, so a name without a type yields a column with an empty type.
    if (binding.m_strName.IsEmpty() && binding.m_strSQLType.IsEmpty()) {
        name.Format(kind.namePattern, position);
        type = kind.sqlType;
    } else {
        name = binding.m_strName;
        type = binding.m_strSQLType;
    }
}

// Statements other than queries change the database; their failures are reported.
bool IsWriteStatement(const CString& sql)
{
    const std::vector<SqlToken> tokens = TokenizeSql(sql);
    return !tokens.empty() && !tokens[0].IsWord(L"SELECT") && !tokens[0].IsWord(L"WITH") &&
           !tokens[0].IsWord(L"PRAGMA") && !tokens[0].IsWord(L"EXPLAIN");
}

void ShowInvalidType()
{
    AfxMessageBox(L"Error! Invalid type specified.", MB_OK);
}

}  // namespace

CColumnBinding::CColumnBinding(void* member, int ordinal, WORD vt, const CString& name, const CString& sqlType)
    : m_nOrdinal(ordinal), m_vt(vt), m_pMember(member), m_strName(name), m_strSQLType(sqlType)
{
}

CTableRecordset::CTableRecordset(int database) : m_nDatabase(database)
{
    // The :: is needed because the member GetConnection hides the free function, and that member
    // reads m_pRecordset, which is not set yet. The plain pointer is taken before the move empties
    // the shared one, and owns nothing.
    std::shared_ptr<CDbConnection> connection = ::GetConnection(database);
    m_pConnection = connection.get();
    m_pRecordset = std::make_unique<CDbRecordset>(std::move(connection));
}

CTableRecordset::~CTableRecordset()
{
    for (CColumnBinding* binding = m_pFirstBinding; binding;) {
        CColumnBinding* next = binding->m_pNext;
        delete binding;
        binding = next;
    }
}

// Takes ownership: the destructor deletes the binding, so it must come from new and be added to
// one table only. Appending at the tail keeps the list in the order of the calls, which gives each
// column its position.
void CTableRecordset::AddBinding(CColumnBinding* binding)
{
    binding->m_pNext = nullptr;
    if (m_pLastBinding)
        m_pLastBinding->m_pNext = binding;
    else
        m_pFirstBinding = binding;
    m_pLastBinding = binding;
    ++m_nBindings;
}

CString CTableRecordset::GetLastError() const
{
    return m_pRecordset->GetLastError();
}

std::shared_ptr<CDbConnection> CTableRecordset::GetConnection() const
{
    return m_pRecordset->GetConnection();
}

void CTableRecordset::ReportFailure(const CString& what)
{
    if (m_bReportErrors)
        ReportDataError(what + L"\n\n" + GetLastError());
}

void CTableRecordset::ReportChangeFailure()
{
    ReportFailure(FormatString(L"A change to table %s could not be made.", m_strTableName));
}

HRESULT CTableRecordset::Run(const CString& sql, const CDbParams& params, bool report)
{
    // A new statement replaces the result, so the old row number would point into the wrong rows.
    m_nCurrentRow = -1;
    m_hrLast = m_pRecordset->Open(sql, params);
    if (FAILED(m_hrLast) && report && IsWriteStatement(sql))
        ReportChangeFailure();
    return m_hrLast;
}

BOOL CTableRecordset::Open()
{
    if (m_strSQL.IsEmpty())
        m_strSQL.Format(L"SELECT * FROM %s", m_strTableName);
    // FALSE means just that the table is missing. Another failure still gives TRUE and stays in
    // m_hrLast, which OpenOrCreate tests separately so that it does not try to create a table that
    // exists.
    return Run(m_strSQL, {}, false) != DB_E_NOTABLE;
}

BOOL CTableRecordset::Execute(CString sql)
{
    return Execute(std::move(sql), CDbParams{});
}

BOOL CTableRecordset::Execute(CString sql, const CDbParams& params)
{
    return Run(sql, params, true) == S_OK;
}

BOOL CTableRecordset::SelectWhere(const wchar_t* condition, const CDbParams& params)
{
    return Execute(L"SELECT * FROM " + m_strTableName + L" WHERE " + condition, params);
}

BOOL CTableRecordset::SelectRows(std::vector<std::int64_t> rowids)
{
    m_nCurrentRow = -1;
    m_hrLast = m_pRecordset->OpenRows(m_strTableName, std::move(rowids));
    return m_hrLast == S_OK;
}

// A table class deletes by a few conditions of its own, again and again
// (every category of every inspection in Delete All): each text is prepared once.
BOOL CTableRecordset::DeleteWhere(const wchar_t* condition, const CDbParams& params)
{
    m_nCurrentRow = -1;
    m_hrLast = m_pRecordset->RunKept(L"DELETE FROM " + m_strTableName + L" WHERE " + condition, params);
    if (FAILED(m_hrLast))
        ReportChangeFailure();
    return m_hrLast == S_OK;
}

int CTableRecordset::GetRecordCount()
{
    return m_pRecordset->GetRecordCount();
}

int CTableRecordset::GetPosition()
{
    return m_nCurrentRow >= 0 ? m_nCurrentRow + 1 : -1;
}

void CTableRecordset::GetRow(int row)
{
    // From here Update changes the row instead of inserting one, even if AddNew was called before.
    m_bNewRecord = 0;
    m_nCurrentRow = -1;
    const std::vector<CDbValue>* values = m_pRecordset->ReadRow(row);
    // A row that cannot be read leaves the members with their former values, so HasCurrentRow, not
    // the members, tells whether it was found.
    if (!values)
        return;
    m_nCurrentRow = row;
    for (const CColumnBinding* binding = m_pFirstBinding; binding; binding = binding->m_pNext) {
        // A result with fewer columns than bindings is allowed; the members beyond it keep what
        // they held.
        if (binding->m_nOrdinal >= 0 && binding->m_nOrdinal < static_cast<int>(values->size()))
            StoreColumn(*binding, (*values)[static_cast<size_t>(binding->m_nOrdinal)]);
    }
}

void StoreText(const CDbValue& value, CString& member)
{
    if (const CString* text = value.GetText())
        member = *text;  // reuses the member's buffer
    else
        member = value.AsText();
}

int FlagOf(const CDbValue& value)
{
    // A real is compared as a real, so 0.5 counts as set and gives -1.
    const bool set = value.IsReal() ? value.AsReal() != 0.0 : value.AsInteger() != 0;
    return set ? -1 : 0;
}

void CTableRecordset::StoreColumn(const CColumnBinding& binding, const CDbValue& value)
{
    switch (binding.m_vt) {
    case VT_I4:
        *static_cast<int*>(binding.m_pMember) = static_cast<int>(value.AsInteger());
        break;
    case VT_R8:
        *static_cast<double*>(binding.m_pMember) = value.AsReal();
        break;
    case VT_BSTR:
        StoreText(value, *static_cast<CString*>(binding.m_pMember));
        break;
    case VT_BOOL:
        *static_cast<int*>(binding.m_pMember) = FlagOf(value);
        break;
    case VT_DATE:  // a NULL or unreadable date leaves the member as it was
        if (value.IsText())
            ParseDbDate(value.AsText(), *static_cast<SYSTEMTIME*>(binding.m_pMember));
        break;
    case VT_ARRAY_UI1:
        *static_cast<CByteArray*>(binding.m_pMember) = value.IsNull() ? CByteArray(1, 0) : value.AsBlob();
        break;
    default:
        break;
    }
}

// Only presets the members; the insert happens in Update. m_nCurrentRow stays as it was, and
// Update ignores it while m_bNewRecord is set.
void CTableRecordset::AddNew()
{
    m_bNewRecord = 1;
    m_bRefuseInsert = false;
    for (const CColumnBinding* binding = m_pFirstBinding; binding; binding = binding->m_pNext) {
        switch (binding->m_vt) {
        case VT_I4:
        case VT_BOOL:
            *static_cast<int*>(binding->m_pMember) = 0;
            break;
        case VT_R8:
            *static_cast<double*>(binding->m_pMember) = 0.0;
            break;
        case VT_BSTR:
            static_cast<CString*>(binding->m_pMember)->Empty();
            break;
        case VT_DATE:
            GetLocalTime(static_cast<SYSTEMTIME*>(binding->m_pMember));
            break;
        // The bytes are left alone, so a row added after GetRow carries the earlier ones unless
        // the caller replaces them.
        case VT_ARRAY_UI1:
            break;
        default:
            ShowInvalidType();
            break;
        }
    }
}

// The reverse of StoreColumn, with one difference for flags: reading turns any non-zero value into
// -1, while writing keeps the low 16 bits, so 65535 is written as -1.
bool CTableRecordset::ColumnValue(const CColumnBinding& binding, CDbValue& value)
{
    switch (binding.m_vt) {
    case VT_I4:
        value = CDbValue(*static_cast<const int*>(binding.m_pMember));
        return true;
    case VT_R8:
        value = CDbValue(*static_cast<const double*>(binding.m_pMember));
        return true;
    case VT_DATE:
        value.MakeText() = FormatDbDate(*static_cast<const SYSTEMTIME*>(binding.m_pMember));
        return true;
    case VT_BSTR:
        value.MakeText() = *static_cast<const CString*>(binding.m_pMember);  // into the value's own buffer
        return true;
    case VT_BOOL:  // the low 16 bits, as the handheld stored them: 1 stays 1, -1 stays -1
        value = CDbValue(static_cast<int>(static_cast<SHORT>(*static_cast<const int*>(binding.m_pMember))));
        return true;
    case VT_ARRAY_UI1:
        value = CDbValue(*static_cast<const CByteArray*>(binding.m_pMember));
        return true;
    default:
        ShowInvalidType();
        return false;
    }
}

BOOL CTableRecordset::Update()
{
    // Kept from one save to the next, with the buffers of their texts.
    std::vector<int>& fields = m_saveFields;
    CDbParams& values = m_saveValues;
    fields.clear();
    size_t count = 0;
    const bool leaveOut = !m_bNewRecord && !m_updateLeftOut.empty();
    for (const CColumnBinding* binding = m_pFirstBinding; binding; binding = binding->m_pNext) {
        if (leaveOut && IsNamedColumn(binding->m_strName, m_updateLeftOut))
            continue;
        // The list grows only when a slot is missing, and count moves on only once a slot is
        // filled, so fields[i] and values[i] belong together. With ordinals 0, 1, 2 and column 1
        // left out, fields becomes {0, 2} and count 2.
        if (values.size() == count)
            values.emplace_back();
        if (!ColumnValue(*binding, values[count]))
            continue;
        fields.push_back(binding->m_nOrdinal);
        ++count;
    }
    // Drops slots left from a longer earlier save, which would have no matching field.
    values.resize(count);
    if (m_bNewRecord) {
        // Returns without a message and keeps m_bNewRecord set, so repeated calls keep refusing
        // until AddNew or GetRow.
        if (m_bRefuseInsert)
            return FALSE;
        const int row = m_pRecordset->InsertRow(m_strTableName, fields, values);
        if (row < 0) {
            ReportFailure(FormatString(L"The new record could not be added to table %s.", m_strTableName));
            return FALSE;
        }
        // InsertRow's return value becomes the current row, so a second Update changes the record
        // just added instead of inserting it twice.
        m_nCurrentRow = row;
        m_bNewRecord = 0;
        return TRUE;
    }
    if (m_nCurrentRow < 0)
        return FALSE;
    if (!m_pRecordset->UpdateRow(m_nCurrentRow, fields, values)) {
        ReportFailure(FormatString(L"The record could not be saved in table %s.", m_strTableName));
        return FALSE;
    }
    return TRUE;
}

BOOL CTableRecordset::Delete()
{
    if (m_nCurrentRow < 0)
        return FALSE;
    const int row = m_nCurrentRow;
    // Cleared before the attempt: even after a failed delete there is no current row, and a
    // further Delete returns FALSE until a row is current again.
    m_nCurrentRow = -1;
    if (!m_pRecordset->DeleteRow(row)) {
        ReportFailure(FormatString(L"The record could not be deleted from table %s.", m_strTableName));
        return FALSE;
    }
    return TRUE;
}

// Table T with undeclared VT_I4 and VT_BSTR bindings gives "CREATE TABLE T (Number0
// integer,String1 varchar (255));". The closing parenthesis comes with the last binding, so the
// list must not be empty.
CString CTableRecordset::GetCreateTableSQL()
{
    CString sql;
    sql.Format(L"CREATE TABLE %s (", m_strTableName);
    int position = 0;
    for (const CColumnBinding* binding = m_pFirstBinding; binding; binding = binding->m_pNext, ++position) {
        const ColumnKind* kind = KindOf(binding->m_vt);
        if (!kind)
            StopOnStructureError(InvalidColumnTypeMessage(m_strTableName, position, true));
        CString name, type;
        ColumnDefinition(*binding, *kind, position, name, type);
        sql += name + L" " + type + (binding->m_pNext ? L"," : L");");
    }
    return sql;
}

BOOL CTableRecordset::CreateTable()
{
    return Run(GetCreateTableSQL(), {}, false) == S_OK;
}

BOOL CTableRecordset::OpenOrCreate()
{
    // The second Open reads the table just created, so that the checks below see its fields.
    // CreateTable is virtual, so a derived class can also fill the table here, as the counter
    // tables do.
    if (!Open()) {
        if (!CreateTable() || !Open())
            StopOnStructureError(CreateTableFailedMessage(m_strTableName));
    }
    if (FAILED(m_hrLast)) {
        ReportFailure(FormatString(L"Table %s could not be read.", m_strTableName));
        return FALSE;
    }
    const int fieldCount = m_pRecordset->GetFieldCount();
    const CColumnBinding* binding = m_pFirstBinding;
    for (int p = 0; p < fieldCount && binding; ++p) {
        // Fields without a binding are passed over while the binding waits for its ordinal: with
        // ordinals 0 and 2, field 1 goes unchecked. The bindings must therefore stand in ascending
        // ordinal order, or a later one is never reached.
        if (binding->m_nOrdinal != p)
            continue;
        if (!KindOf(binding->m_vt))
            StopOnStructureError(InvalidColumnTypeMessage(m_strTableName, p, false));
        if (!FieldTypeMatches(binding->m_vt, m_pRecordset->GetFieldType(p))) {
            StopOnStructureError(binding->m_strName == L"ReportIcon" ? ReportIconMismatchMessage()
                                                                     : ColumnTypeMismatchMessage(m_strTableName, p));
        }
        binding = binding->m_pNext;
    }
    if (m_nBindings <= fieldCount)
        return TRUE;
    binding = m_pFirstBinding;
    // Presence is judged by count, not by name: the first fieldCount bindings are taken as
    // existing. With 7 bindings and 5 fields, those at places 5 and 6 are added. A new column must
    // therefore be bound at the end of the list.
    for (int i = 0; i < fieldCount; ++i)
        binding = binding->m_pNext;
    for (int position = fieldCount; binding; binding = binding->m_pNext, ++position) {
        const ColumnKind* kind = KindOf(binding->m_vt);
        if (!kind)
            StopOnStructureError(InvalidColumnTypeMessage(m_strTableName, position, false));
        CString name, type;
        ColumnDefinition(*binding, *kind, position, name, type);
        // Columns added by earlier passes stay unless the caller's transaction rolls them back.
        if (FAILED(Run(FormatString(L"ALTER TABLE %s ADD %s %s", m_strTableName, name, type), {}, true)))
            return FALSE;
    }
    return TRUE;
}

bool IsNamedColumn(const CString& column, const ColumnNames& names)
{
    for (const wchar_t* name : names)
        if (column.CompareNoCase(name) == 0)
            return true;
    return false;
}

namespace {

const CColumnBinding* FindBinding(const CTableRecordset& table, const CString& name)
{
    for (const CColumnBinding* binding = table.m_pFirstBinding; binding; binding = binding->m_pNext)
        if (binding->m_strName.CompareNoCase(name) == 0)
            return binding;
    return nullptr;
}

void CopyMember(const CColumnBinding& from, const CColumnBinding& to)
{
    // The casts rely on the caller having checked SameMemberType, as a mismatch would read one
    // type through another.
    switch (to.m_vt) {
    case VT_I4:
    case VT_BOOL:
        *static_cast<int*>(to.m_pMember) = *static_cast<const int*>(from.m_pMember);
        break;
    case VT_R8:
        *static_cast<double*>(to.m_pMember) = *static_cast<const double*>(from.m_pMember);
        break;
    case VT_DATE:
        *static_cast<SYSTEMTIME*>(to.m_pMember) = *static_cast<const SYSTEMTIME*>(from.m_pMember);
        break;
    case VT_BSTR:
        *static_cast<CString*>(to.m_pMember) = *static_cast<const CString*>(from.m_pMember);
        break;
    case VT_ARRAY_UI1:
        *static_cast<CByteArray*>(to.m_pMember) = *static_cast<const CByteArray*>(from.m_pMember);
        break;
    default:
        break;
    }
}

// Integers and flags share their member type; anything else copies only to its own type.
bool SameMemberType(WORD a, WORD b)
{
    const auto isInteger = [](WORD vt) { return vt == VT_I4 || vt == VT_BOOL; };
    return a == b || (isInteger(a) && isInteger(b));
}

}  // namespace

void CTableRecordset::CopyColumnsFrom(const CTableRecordset& source, const ColumnNames& leftOut)
{
    // Twin tables (a table and its staging twin) bind the same names in the
    // same order: the binding at the same place is tried first (a declared
    // name stands once in a table).
    const CColumnBinding* alongside = source.m_pFirstBinding;
    for (const CColumnBinding* to = m_pFirstBinding; to; to = to->m_pNext) {
        const CColumnBinding* from =
            alongside && !to->m_strName.IsEmpty() && alongside->m_strName == to->m_strName ? alongside : nullptr;
        // Moves on at each target column, even a left-out one, to keep the two lists in step. If
        // one list has an extra column, the names stop lining up and FindBinding searches the
        // whole source instead.
        if (alongside)
            alongside = alongside->m_pNext;
        if (IsNamedColumn(to->m_strName, leftOut))
            continue;
        if (!from)
            from = FindBinding(source, to->m_strName);
        // A column without a counterpart, or with another member type, keeps its present value
        // without notice.
        if (from && SameMemberType(from->m_vt, to->m_vt))
            CopyMember(*from, *to);
    }
}

std::vector<const CColumnBinding*> CTableRecordset::ColumnsBut(const ColumnNames& leftOut) const
{
    // The pointers are borrowed: the bindings are deleted with this object.
    std::vector<const CColumnBinding*> columns;
    for (const CColumnBinding* binding = m_pFirstBinding; binding; binding = binding->m_pNext)
        if (!IsNamedColumn(binding->m_strName, leftOut))
            columns.push_back(binding);
    return columns;
}
