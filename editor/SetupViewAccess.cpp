/*
 * Reaches the first setup page for callers that know only the view base, by casting to
 * CMoravelView and doing nothing when the cast fails. A build without editor/MoravelView.h gets
 * stubs instead, where IsSetupView answers false for every view.
 */
#include "editor/SetupViewAccess.h"

#if __has_include("editor/MoravelView.h")
#include "editor/MoravelView.h"
#define MORAVEL_HAS_SETUP_VIEW 1
#endif

#ifdef MORAVEL_HAS_SETUP_VIEW
namespace {
// dynamic_cast gives null for another kind of view and also for a null pointer, so both are
// accepted here.
CMoravelView* AsSetupView(CMoravelViewBase* pView) { return dynamic_cast<CMoravelView*>(pView); }
}  // namespace

bool IsSetupView(const CMoravelViewBase* pView) { return dynamic_cast<const CMoravelView*>(pView) != nullptr; }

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
#else
bool IsSetupView(const CMoravelViewBase*) { return false; }
void FillSetupView(CMoravelViewBase*, CInspectionTable*) {}
void GiveSetupViewDocument(CMoravelViewBase*, CMoravelDoc*) {}
void EditGeneralComment(CMoravelViewBase*) {}
#endif
