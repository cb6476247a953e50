#include "common/ExportFileFormat.h"

CString ExportSafeValue(const CString& value)
{
    CString safe = value;
    safe.Replace(kExportFieldEnd, L'?');
    safe.Replace(kExportRecordEnd, L'?');
    return safe;
}
