// Form 159, the inspection list: every inspection of the database in table
// order. A tap makes one current, a double tap opens it on the first setup
// page; "Duplicate..." copies it with its categories and steps, "Merge..."
// merges a staged inspection of an import into it.
#pragma once

#include "editor/frame/MoravelViewBase.h"
#include "editor/lists/RowListCtrl.h"
#include "platform/text/CString.h"

class CProgressDlg;
class QLabel;

class CInspectionOverview : public CMoravelViewBase {
    Q_OBJECT
public:
    enum { IDD = 159 };
    enum ControlId { IDC_TITLE = 1049, IDC_INSPECTION_LIST = 1046, IDC_MERGE = 1102, IDC_DUPLICATE = 1044 };

    explicit CInspectionOverview(QWidget* parent = nullptr);

    // Nothing while busy; the first activation sets the list up, every later
    // one fills it again.
    void OnActivateView(bool bActivate) override;
    // The document's Delete Inspection asks these two.
    int GetSelectedInspection(int& row) const override;
    void OnInspectionsChanged() override { RefreshList(); }

    int GetSelectedRow() const;
    int GetSelectedCount() const;
    // Unless busy, fills the list again.
    void RefreshList();
    void SetBusy(bool bBusy) { m_bBusy = bBusy; }
    CRowListCtrl& List() const { return *m_pList; }

    void OnDuplicate();
    void OnMerge();

    // The staged inspection the user picks in the merge chooser; -1 when none.
    int ChooseMergeSource();
    // The staged inspection's categories and steps into the target, all in
    // one transaction; the staged rows are deleted. False, with a notice and
    // nothing changed, when a row could not be written.
    bool MergeInspection(int targetInspectionID, int stagedInspectionID);
    bool MergeCategory(int targetInspectionID, int stagedCategoryID);
    // The first category of the inspection (by number, then title) or step of
    // the category (by number) whose title is exactly this one, letter case
    // included; -1 when none is.
    static int FindCategoryByTitle(int inspectionID, const CString& title);
    static int FindStepByName(int categoryID, const CString& title);
    bool MergeCategorySteps(int targetCategoryID, int stagedCategoryID);

protected:
    void OnInitialUpdate();
    void FillList();
    void OnClickInspectionList(int row);
    void OnDblclkInspectionList(int row);

private:
    bool MergeAllCategories(int targetInspectionID, int stagedInspectionID, CProgressDlg& progress);

    QLabel* m_pTitle;
    CRowListCtrl* m_pList;
    CRowListRows m_rows;  // of the last fill
    bool m_bFirstActivation = true;
    bool m_bBusy = false;
};
