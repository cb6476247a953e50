// Form 163, the category list: the categories of the current inspection
// with their status. A tap on a title or status opens the category; the
// checked category can be duplicated, renamed or marked not present, and
// "Defaults" fills every category with default ratings and materials.
#pragma once

#include <utility>
#include <vector>

#include "editor/frame/MoravelViewBase.h"
#include "platform/text/CString.h"

class CCategoryListCtrl;
class CCategoryTable;
class QLabel;
class QPushButton;

class CCategoryView : public CMoravelViewBase {
    Q_OBJECT
public:
    enum { IDD = 163 };
    enum ControlId {
        IDC_TITLE = 1049,
        IDC_ADDRESS = 1047,
        IDC_DEFAULTS = 1044,
        IDC_CATEGORY_LIST = 1054,
        IDC_NOT_PRESENT = 1064,
        IDC_RENAME = 1063,
        IDC_DUPLICATE = 1062,
    };

    explicit CCategoryView(QWidget* parent = nullptr);

    void OnActivateView(bool bActivate) override;
    // The Comment command in this view: the inspection's general comment.
    void EditGeneralComment() override;

    // Opens the category of the row unless it is not present.
    void OpenCategory(int row);

    void OnDuplicate();
    void OnRename();
    void OnNotPresent();
    void OnDefaults();

    CCategoryListCtrl& List() const { return *m_pList; }

    // "Not Present", "Complete" or "Incomplete".
    static const wchar_t* StatusOf(int notPresentFlag, int completeFlag);
    static const wchar_t* StatusOf(const CCategoryTable& category);
    // The title a duplicate is named after: the part before " #" of an
    // earlier copy's title, else the whole title.
    static CString BaseTitleOf(const CString& title);

protected:
    // Selects the document's categories of its inspection and fills the list.
    void LoadCategories();
    // Fills the list from the document's categories as they stand.
    void RefillList();
    void UpdateStatusColumn();

private:
    // The rows Not Present, Rename and Duplicate act on; when there are
    // none, says that a category must be ticked.
    std::vector<unsigned> RowsToActOn() const;
    // The Not Present button says what a tap does to the row it acts on.
    void UpdateNotPresentLabel();
    // The next row of the fill being made; FillList shows the rows added.
    void AddRow(const CString& title, const wchar_t* status);
    void FillList();

    QLabel* m_pAddress;
    CCategoryListCtrl* m_pList;
    QPushButton* m_pNotPresent;
    // The rows of the last fill: their texts keep their buffers for the next.
    std::vector<std::pair<CString, CString>> m_rows;
    size_t m_nRows = 0;  // of the fill being made
    int m_nLoadedInspectionID = -1;
    int m_nLoadedRebuildCount = -1;
};
