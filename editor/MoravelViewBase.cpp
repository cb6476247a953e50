/*
 * Supplies the plain defaults of a view: activation does nothing here, and the frame comes from
 * GetMainFrame() rather than from the widget's parents.
 */
#include "editor/MoravelViewBase.h"

#include "editor/MainFrameAccess.h"

CMoravelViewBase::CMoravelViewBase(QWidget* parent) : QWidget(parent) {}

CMoravelViewBase::~CMoravelViewBase() = default;

void CMoravelViewBase::OnActivateView(bool) {}

CMainFrame* CMoravelViewBase::GetParentFrame() const { return GetMainFrame(); }
