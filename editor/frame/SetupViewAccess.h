// What the document asks of the first setup page, through the view base.
#pragma once

class CInspectionTable;
class CMoravelDoc;
class CMoravelViewBase;

// CMoravelView::FillSetupView on the page; nothing for other views.
void FillSetupView(CMoravelViewBase* pView, CInspectionTable* pInspection);
// CMoravelView::SetDocument on the page; nothing for other views.
void GiveSetupViewDocument(CMoravelViewBase* pView, CMoravelDoc* pDoc);
// CMoravelView::EditGeneralComment on the page; nothing for other views.
void EditGeneralComment(CMoravelViewBase* pView);
// CMoravelView::ShowStoredDocType on the page; nothing for other views.
void ShowSetupDocType(CMoravelViewBase* pView, const CInspectionTable& inspection);
