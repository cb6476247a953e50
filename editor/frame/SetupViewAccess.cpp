/*
 * Forwards four requests to the first setup page when the view given is that page, so callers can
 * pass whichever view they hold without testing its kind.
 */
#include "editor/frame/SetupViewAccess.h"

#include "editor/setup/MoravelView.h"

namespace {
// dynamic_cast yields nullptr for another kind of view and for a null pointer, which is why the
// functions below do nothing in both cases.
CMoravelView* AsSetupView(CMoravelViewBase* pView) { return dynamic_cast<CMoravelView*>(pView); }
}  // namespace

void FillSetupView(CMoravelViewBase* pView, CInspectionTable* pInspection)
{
    if (CMoravelView* pPage = AsSetupView(pView)) pPage->FillSetupView(pInspection);
}

void GiveSetupViewDocument(CMoravelViewBase* pView, CMoravelDoc* pDoc)
{
    if (CMoravelView* pPage = AsSetupView(pView)) pPage->SetDocument(pDoc);
}

void EditGeneralComment(CMoravelViewBase* pView)
{
    if (CMoravelView* pPage = AsSetupView(pView)) pPage->EditGeneralComment();
}

void ShowSetupDocType(CMoravelViewBase* pView, const CInspectionTable& inspection)
{
    if (CMoravelView* pPage = AsSetupView(pView)) pPage->ShowStoredDocType(inspection);
}
