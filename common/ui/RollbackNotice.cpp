#include "common/ui/RollbackNotice.h"

#include "common/ui/Messages.h"

void ReportRolledBack(const CString& what, const CString& why)
{
    CString text = what + L" Nothing was changed.";
    if (!why.IsEmpty()) text += L"\n\n" + why;
    Alert(text);
}
