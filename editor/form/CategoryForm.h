// Form 191, a form-type category: one labelled entry per Field row of the
// category, in two columns and pages of twelve; every change of an entry is
// written to its Field row at once. The Field rows are made from the
// category template's FieldTemplate rows the first time the form is shown.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "editor/form/FieldLayout.h"
#include "editor/frame/MoravelViewBase.h"
#include "platform/text/CString.h"

class CFieldTable;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

class CCategoryForm : public CMoravelViewBase {
    Q_OBJECT
public:
    enum { IDD = 191 };
    enum ControlId {
        IDC_ADDRESS = 1047,
        IDC_TITLE = 1049,
        IDC_PREV_PAGE = 1045,
        IDC_NEXT_PAGE = 1044,
        IDC_TO_CATEGORIES = 1061,
        IDC_FIRST_EDIT = 8000,
        IDC_FIRST_COMBO = 9000,
    };
    static constexpr const wchar_t* kEditList = L"Edit List...";

    explicit CCategoryForm(QWidget* parent = nullptr);
    ~CCategoryForm() override;

    void OnActivateView(bool bActivate) override;

    void ShowPage(int page);
    void OnPrevPage();
    void OnNextPage();
    void OnToCategories();
    int GetCurrentPage() const { return m_nCurrentPage; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }

    // Field row i takes the entry's text.
    void OnChangeFieldEdit(int field);
    void OnEditchangeFieldCombo(int field);
    // A chosen item is the value; "Edit List..." edits the picker instead.
    void OnSelchangeFieldCombo(int field, int index);

protected:
    void OnInitialUpdate();
    void BuildForm();
    void DestroyFieldControls();

private:
    // Field rows made from the templates when the category has none.
    void CopyFieldTemplates();
    QComboBox* CreateFieldCombo(const QRect& rect, int field);
    void FillFieldCombo(QComboBox& combo, const CString& picker);
    void ShowPageControls(int page, bool show);
    void WriteField(int field, const QString& text);
    // The header, fields and buttons at the form's width: the address whole,
    // the columns sharing the room past the least width.
    void LayoutCanvas();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* m_pCanvas;
    QScrollArea* m_pScroll;
    QLabel* m_pTitle;
    QLabel* m_pAddress;
    QPushButton* m_pPrev;
    QPushButton* m_pNext;
    QPushButton* m_pBack;
    std::map<const QPushButton*, int> m_buttonLeft;  // in the least layout
    std::unique_ptr<CFieldTable> m_pField;
    std::vector<QWidget*> m_controls;  // label and entry of each field
    std::vector<FieldPlace> m_places;  // each field's place in the least layout
    std::vector<unsigned> m_pages;
    int m_nCurrentPage = -1;
    int m_nCategoryID = -1;
    bool m_bFirstActivation = true;
};
