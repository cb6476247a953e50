#include "common/ui/RollbackNotice.h"

#include "common/ui/Messages.h"
#include "datastore/DataError.h"
#include "datastore/DbTransaction.h"

CString RolledBackText(const CString& what, const CString& why)
{
    CString text = what + L" Nothing was changed.";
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
    CDbTransaction transaction(database);
    if (transaction.IsActive() && change() && transaction.Commit())
        return true;
    transaction.Rollback();
    ReportRolledBack(what, transaction.GetError() + TakeLastDataError());
    return false;
}
