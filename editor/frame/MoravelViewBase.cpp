/*
 * Supplies neutral defaults for what the frame and document ask of a view, so a derived view
 * overrides just what concerns it; the parent frame is asked for at each call, not stored.
 */
#include "editor/frame/MoravelViewBase.h"

#include "editor/frame/MainFrameAccess.h"

CMoravelViewBase::CMoravelViewBase(QWidget* parent) : QWidget(parent)
{
}

CMoravelViewBase::~CMoravelViewBase() = default;

void CMoravelViewBase::OnActivateView(bool)
{
}

int CMoravelViewBase::GetSelectedInspection(int& row) const
{
    // Set even though nothing is selected, so a caller reading row after a count of 0 finds no
    // valid row.
    row = -1;
    return 0;
}

void CMoravelViewBase::OnInspectionsChanged()
{
}

void CMoravelViewBase::OnStepCommentsChanged()
{
}

void CMoravelViewBase::FillSetupView(CInspectionTable*)
{
}

void CMoravelViewBase::ShowStoredDocType(const CInspectionTable&)
{
}

void CMoravelViewBase::EditGeneralComment()
{
}

CMainFrame* CMoravelViewBase::GetParentFrame() const
{
    return GetMainFrame();
}
