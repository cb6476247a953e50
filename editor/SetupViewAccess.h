// What the document asks of the first setup page, through the view base.
#pragma once

class CInspectionTable;
class CMoravelDoc;
class CMoravelViewBase;

// True when the view is the first setup page.
bool IsSetupView(const CMoravelViewBase* pView);
// CMoravelView::FillSetupView on the page; nothing for other views.
void FillSetupView(CMoravelViewBase* pView, CInspectionTable* pInspection);
// CMoravelView::SetDocument on the page; nothing for other views.
void GiveSetupViewDocument(CMoravelViewBase* pView, CMoravelDoc* pDoc);
// CMoravelView::EditGeneralComment on the page; nothing for other views.
void EditGeneralComment(CMoravelViewBase* pView);
