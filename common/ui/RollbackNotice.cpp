/*
 * Runs a database change as a unit and, when it is not kept, tells the user in one message box.
 */
#include "common/ui/RollbackNotice.h"

#include "common/ui/Messages.h"
#include "datastore/DbTransaction.h"

CString RolledBackText(const CString& what, const CString& why)
{
    CString text = what + L" Nothing was changed.";
    // Without a reason the notice ends here, with no trailing blank lines.
    if (!why.IsEmpty())
        text += L"\n\n" + why;
    return text;
}

void ReportRolledBack(const CString& what, const CString& why)
{
    Alert(RolledBackText(what, why));
}

bool ChangeAllOrNothing(int database, const CString& what, const std::function<bool()>& change)
{
    CString why;
    if (KeepAllOrNothing(database, why, change))
        return true;
    ReportRolledBack(what, why);
    return false;
}
