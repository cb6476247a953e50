// Form 162, the step list: the steps of the current category with their
// ratings, made from the category's templates the first time it is shown.
// Steps are rated in place in the grid; "Duplicate..." copies the selected
// step, "Defaults" fills default materials and ratings for the category.
#pragma once

#include "editor/frame/MoravelViewBase.h"
#include "platform/text/CString.h"

class CStepListCtrl;
class QLabel;

class StepListCtrlView : public CMoravelViewBase {
    Q_OBJECT
public:
    enum { IDD = 162 };
    enum ControlId {
        IDC_TITLE = 1049,
        IDC_ADDRESS = 1047,
        IDC_BACK = 1001,
        IDC_STEP_LIST = 1055,
        IDC_TO_CATEGORIES = 1061,
        IDC_DUPLICATE = 1057,
        IDC_DEFAULTS = 1056,
    };

    explicit StepListCtrlView(QWidget* parent = nullptr);

    void OnActivateView(bool bActivate) override;
    // The Comment command in this view: the category's comment.
    void EditGeneralComment() override { EditCategoryComment(); }
    void EditCategoryComment();

    // Fills the grid with the current category's steps, making them first
    // when it has none.
    void OnInitialUpdate();
    void OnDefaults();
    void OnToCategories();
    void OnDuplicate();

    CStepListCtrl& List() const { return *m_pList; }

    // The step sheet on a row of the grid, opened on a page: 1 when a page
    // accepted, 2 when it cancelled.
    int OpenStepSheet(int row, int pageIndex);

private:
    QLabel* m_pTitle;
    QLabel* m_pAddress;
    CStepListCtrl* m_pList;
};
