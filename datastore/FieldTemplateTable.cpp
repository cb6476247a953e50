/*
 * Binds the field template columns and reads the templates of one category in their display
 * sequence.
 */
#include "datastore/FieldTemplateTable.h"

#include "datastore/ColumnBinder.h"

CFieldTemplateTable::CFieldTemplateTable() : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = L"FieldTemplate";
    CColumnBinder(*this)
        .Integer(ID, L"ID")
        .Text(Label, L"Label", L"varchar(80)")
        .Integer(Type, L"Type")
        .Integer(Sequence, L"Sequence")
        .Integer(CategoryID, L"CategoryID");
}

BOOL CFieldTemplateTable::SelectByCategory(int categoryTemplateID)
{
    CString sql;
    // Only the table name is formatted in, since SQL parameters cannot stand for identifiers; the
    // category stays a parameter.
    sql.Format(L"SELECT * FROM %s WHERE %s.CategoryID = ? Order By %s.Sequence", m_strTableName, m_strTableName,
               m_strTableName);
    return Execute(sql, {categoryTemplateID});
}
