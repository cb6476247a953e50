/*
 * Settles how table columns travel in export records: which are left out, and in what form the
 * others are written.
 */
#include "common/ExportFileFormat.h"

CString ExportSafeValue(const CString& value)
{
    CString safe = value;
    safe.Replace(kExportFieldEnd, L'?');
    safe.Replace(kExportRecordEnd, L'?');
    return safe;
}

const ColumnNames& ExportCategoryLeftOut()
{
    static const ColumnNames names{L"CategoryID", L"InspectionID"};
    return names;
}

const ColumnNames& ExportStepLeftOut()
{
    static const ColumnNames names{L"StepID", L"CategoryID"};
    return names;
}

ExportFieldKind ExportFieldKindOf(const CColumnBinding& column)
{
    static const ColumnNames numberFlags{L"StepInfoExists"};
    if (column.m_vt == VT_BSTR)
        return ExportFieldKind::Text;
    // StepInfoExists is excluded here so that, even as a VT_BOOL column, it falls through to
    // Number.
    if (column.m_vt == VT_BOOL && !IsNamedColumn(column.m_strName, numberFlags))
        return ExportFieldKind::Flag;
    return ExportFieldKind::Number;
}
