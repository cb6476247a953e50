#include "common/ui/RollbackNotice.h"

#include "common/ui/Messages.h"

CString RolledBackText(const CString& what, const CString& why)
{
    CString text = what + L" Nothing was changed.";
    if (!why.IsEmpty()) text += L"\n\n" + why;
    return text;
}

void ReportRolledBack(const CString& what, const CString& why) { Alert(RolledBackText(what, why)); }
