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

const ColumnNames& ExportNumberFlags()
{
    static const ColumnNames names{L"StepInfoExists"};
    return names;
}
