/*
 * Runs the category list form: it loads the inspection's categories, opens the one tapped and
 * carries out the buttons' commands. Row i of the list control is row i of the document's
 * m_pCategory, so a row number from the control goes straight to GetRow; whatever changes the
 * selection must refill the list with it. The status text in the list is also state, since opening
 * a category and the Not Present button both read it back. Activation decides between a full
 * reload and a refresh of the statuses.
 */
#include "editor/lists/CategoryView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/ui/AppWindow.h"
#include "common/ui/CommentDlg.h"
#include "common/ui/Messages.h"
#include "datastore/CategoryListReader.h"
#include "datastore/CategoryTable.h"
#include "editor/dialogs/NamePromptDlg.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "common/ui/RollbackNotice.h"
#include "editor/lists/CategoryDefaults.h"
#include "editor/frame/CategoryCopyRules.h"
#include "editor/lists/CategoryListCtrl.h"
#include "editor/lists/CategoryTitles.h"
#include "editor/lists/ViewTitle.h"
#include "platform/ui/MessageBox.h"

namespace {

// Both a status shown in the list and the button's label when no row is chosen. Rows are tested by
// comparing their status text with it, so the list must be given exactly this text.
const wchar_t kNotPresent[] = L"Not Present";
const wchar_t kSetNotPresent[] = L"Set Not Present";
const wchar_t kSetPresent[] = L"Set Present";

QPushButton* AddButton(QWidget* view, int id, const wchar_t* text)
{
    auto* button = new QPushButton(QString::fromWCharArray(text), view);
    button->setObjectName(QString::number(id));
    return button;
}

}  // namespace

CCategoryView::CCategoryView(QWidget* parent) : CMoravelViewBase(parent)
{
    setObjectName(QString::number(IDD));
    UseFormFont(*this);
    QLabel* title = MakeViewTitle(L"CATEGORY LIST", IDC_TITLE, this);
    m_pAddress = MakeAddressLine(IDC_ADDRESS, this);
    QPushButton* defaults = AddButton(this, IDC_DEFAULTS, L"Defaults");
    connect(defaults, &QPushButton::clicked, this, &CCategoryView::OnDefaults);

    m_pList = new CCategoryListCtrl(this);
    m_pList->setObjectName(QString::number(IDC_CATEGORY_LIST));
    m_pList->SetOwnerView(this);
    // Both signals are needed because the row a command acts on is the checked one or, failing
    // that, the selected one. The slot uses m_pNotPresent without a test, so the list must not be
    // filled or selected in before that button is made below.
    connect(m_pList, &CCategoryListCtrl::CheckedRowsChanged, this, &CCategoryView::UpdateNotPresentLabel);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, &CCategoryView::UpdateNotPresentLabel);

    m_pNotPresent = AddButton(this, IDC_NOT_PRESENT, kNotPresent);
    connect(m_pNotPresent, &QPushButton::clicked, this, &CCategoryView::OnNotPresent);
    QPushButton* rename = AddButton(this, IDC_RENAME, L"Rename...");
    connect(rename, &QPushButton::clicked, this, &CCategoryView::OnRename);
    QPushButton* duplicate = AddButton(this, IDC_DUPLICATE, L"Duplicate...");
    connect(duplicate, &QPushButton::clicked, this, &CCategoryView::OnDuplicate);

    auto* top = new QHBoxLayout();
    top->addStretch(1);
    top->addWidget(title);
    top->addStretch(1);
    top->addWidget(defaults);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(m_pNotPresent);
    bottom->addWidget(rename);
    bottom->addWidget(duplicate);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pAddress);
    layout->addWidget(m_pList, 1);
    layout->addLayout(bottom);
}

const wchar_t* CCategoryView::StatusOf(int notPresentFlag, int completeFlag)
{
    // Not present wins over the complete flag, which stays stored and shows again once the
    // category is set present.
    if (notPresentFlag)
        return kNotPresent;
    return completeFlag ? L"Complete" : L"Incomplete";
}

const wchar_t* CCategoryView::StatusOf(const CCategoryTable& category)
{
    return StatusOf(category.NotPresentFlag, category.CompleteFlag);
}

CString CCategoryView::BaseTitleOf(const CString& title)
{
    const int hash = title.Find(L'#');
    // The character before the '#' goes too, being the space that OnDuplicate puts there: "Roof
    // #2" has its '#' at 5 and gives Left(4), "Roof". A title that starts with '#' gives an empty
    // base.
    return hash < 0 ? title : title.Left(std::max(hash - 1, 0));
}

void CCategoryView::OnActivateView(bool bActivate)
{
    CMoravelDoc* pDoc = GetDocument();
    if (!bActivate || !pDoc)
        return;
    // Another inspection, or its categories rebuilt since they were loaded.
    if (pDoc->CurrentInspectionID() != m_nLoadedInspectionID ||
        pDoc->GetCategoryRebuildCount() != m_nLoadedRebuildCount) {
        LoadCategories();  // with the status of each row
        pDoc->m_nCurrentCategory = 0;
    } else {
        // The same rows are still loaded, but their flags may have changed while another view was
        // open.
        UpdateStatusColumn();
    }
    // The last opened part of the list comes back to the top.
    m_pList->verticalScrollBar()->setValue(m_pList->verticalScrollBar()->maximum());
    // m_nCurrentCategory holds the row that was at the top when a category was opened, not the
    // opened row itself. Scrolling to the end first makes the item come up from below and land at
    // the top.
    if (QTreeWidgetItem* item = m_pList->topLevelItem(pDoc->m_nCurrentCategory))
        m_pList->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void CCategoryView::LoadCategories()
{
    CMoravelDoc* pDoc = GetDocument();
    const CInspectionTable& inspection = *pDoc->m_pInspection;
    ShowAddressLine(*m_pAddress, inspection);
    m_nLoadedInspectionID = inspection.InspectionID;
    // Remembered with the inspection's ID so that OnActivateView can tell when this list is out of
    // date.
    m_nLoadedRebuildCount = pDoc->GetCategoryRebuildCount();
    // Only the columns shown are read, with the rowids, and the document's
    // categories are those rows: the inspection's categories are looked
    // for and ordered once.
    CCategoryListReader categories;
    const bool read = categories.Open(inspection.InspectionID);
    std::vector<std::int64_t> rowids;
    m_nRows = 0;
    while (categories.Next()) {
        rowids.push_back(categories.Rowid);
        AddRow(categories.CategoryTitle, StatusOf(categories.NotPresentFlag, categories.CompleteFlag));
    }
    // When the quick read fails or its rowids cannot be selected, the document's categories come
    // from the ordinary query instead.
    if (!read || !pDoc->m_pCategory->SelectRows(std::move(rowids)))
        pDoc->m_pCategory->SelectByInspection(inspection.InspectionID);
    FillList();
}

void CCategoryView::RefillList()
{
    // The document's rows in the order they were loaded in, whatever
    // changed in them since (a title renamed).
    CCategoryTable& categories = *GetDocument()->m_pCategory;
    // No new query is made, so a renamed category keeps its place and the row numbers stay valid.
    m_nRows = 0;
    for (int i = 0, count = categories.GetRecordCount(); i < count; ++i) {
        categories.GetRow(i);
        AddRow(categories.CategoryTitle, StatusOf(categories));
    }
    FillList();
}

void CCategoryView::AddRow(const CString& title, const wchar_t* status)
{
    // Entries of m_rows left from the last fill are overwritten and the vector grows just when
    // they run out. After a fill of 12 rows, one of 10 reuses the first 10 and FillList cuts off
    // the other 2.
    if (m_nRows == m_rows.size())
        m_rows.emplace_back();
    auto& [rowTitle, rowStatus] = m_rows[m_nRows++];
    rowTitle = title;
    rowStatus = status;
}

void CCategoryView::FillList()
{
    m_rows.resize(m_nRows);
    m_pList->FillRows(m_rows);
}

void CCategoryView::UpdateStatusColumn()
{
    CCategoryTable& categories = *GetDocument()->m_pCategory;
    // The smaller count keeps both the table and the control within their rows. The loop moves
    // m_pCategory off its current row, so callers must call GetRow again before using its fields.
    for (int i = 0, count = std::min(categories.GetRecordCount(), m_pList->topLevelItemCount()); i < count; ++i) {
        categories.GetRow(i);
        m_pList->SetStatus(i, StatusOf(categories));
    }
}

void CCategoryView::OpenCategory(int row)
{
    CMoravelDoc* pDoc = GetDocument();
    // A category marked not present does not open; it has to be set present first.
    if (!pDoc || m_pList->GetStatus(row) == kNotPresent)
        return;
    pDoc->m_nCurrentCategory = m_pList->GetTopIndex();
    // Must come before Type is read below, which is then that of the tapped category.
    pDoc->SelectCategory(row);
    CMainFrame* pFrame = GetParentFrame();
    if (!pFrame)
        return;
    if (pDoc->m_pCategory->Type == 1)
        pFrame->ShowCategoryForm();
    else
        pFrame->ShowStepList();
}

std::vector<unsigned> CCategoryView::RowsToActOn() const
{
    // Adds the message to the control's own RowsToActOn. UpdateNotPresentLabel asks the control
    // directly, as it runs at each change of selection and must stay silent.
    std::vector<unsigned> rows = m_pList->RowsToActOn();
    if (rows.empty())
        Alert(L"Tick the box of a category first.");
    return rows;
}

void CCategoryView::UpdateNotPresentLabel()
{
    const std::vector<unsigned> rows = m_pList->RowsToActOn();
    const wchar_t* label = kNotPresent;
    // The first row decides the label, as it decides the action in OnNotPresent.
    if (!rows.empty())
        label = m_pList->GetStatus(static_cast<int>(rows.front())) == kNotPresent ? kSetPresent : kSetNotPresent;
    m_pNotPresent->setText(QString::fromWCharArray(label));
}

void CCategoryView::OnDuplicate()
{
    CMoravelDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const std::vector<unsigned> rows = RowsToActOn();
    if (rows.empty())
        return;
    const int row = static_cast<int>(rows.front());
    CNamePromptDlg prompt(GetAppMainWindow());
    prompt.SetPrompt(L"Enter the name for the new duplicated category:", L"Duplicate Category");
    CCategoryTable& category = *pDoc->m_pCategory;
    category.GetRow(row);
    prompt.m_strPickerName = category.CategoryTitle;
    const CString base = BaseTitleOf(category.CategoryTitle);
    CCategoryTable sameTemplate;
    sameTemplate.SelectByTemplate(category.InspectionID, category.CategoryTemplateID);
    // The number follows the count of categories made from the same template, this one included:
    // with "Roof", "Roof #2" and "Roof #3" there, n is 4 and the name offered is "Roof #4".
    const int n = sameTemplate.GetRecordCount() + 1;
    prompt.m_strName.Format(L"%s #%d", base.GetString(), n);
    prompt.m_nCount = 1;
    prompt.m_bAsksCount = true;
    if (prompt.DoModal() != IDOK)
        return;
    // The titles the copies take: the name entered, then the base numbered on.
    const std::vector<CString> titles = CopyTitles(prompt.m_strName, base, n, prompt.m_nCount);
    // All the titles are checked before the first copy is made, so a clash leaves the inspection
    // as it was. No category is to be excepted, hence the -1.
    if (const CString taken = FirstTakenCategoryTitle(category.InspectionID, -1, titles); !taken.IsEmpty()) {
        SayCategoryTitleTaken(taken, L"No copy was made.");
        return;
    }
    if (prompt.m_bWithData)
        pDoc->DuplicateCategory(row, prompt.m_strName, n, prompt.m_nCount, base);
    else
        pDoc->AddCategoryCopies(row, prompt.m_strName, n, prompt.m_nCount, base);
    // The copies are new rows that the document's selection lacks, so a full load is needed rather
    // than RefillList.
    LoadCategories();
}

void CCategoryView::OnRename()
{
    CMoravelDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const std::vector<unsigned> rows = RowsToActOn();
    if (rows.empty())
        return;
    const int row = static_cast<int>(rows.front());
    CCategoryTable& category = *pDoc->m_pCategory;
    category.GetRow(row);
    CNamePromptDlg prompt(GetAppMainWindow());
    prompt.SetPrompt(L"Enter the new name for " + category.CategoryTitle, L"Rename Category");
    prompt.m_strName = category.CategoryTitle;
    prompt.m_strPickerName = category.CategoryTitle;
    if (prompt.DoModal() != IDOK)
        return;
    // Read again after the dialog, so that Update writes the row's present values with just the
    // title changed.
    category.GetRow(row);
    // The category's own ID is excepted, so keeping its title or changing just its letter case is
    // allowed.
    if (!FirstTakenCategoryTitle(category.InspectionID, category.CategoryID, {prompt.m_strName}).IsEmpty()) {
        SayCategoryTitleTaken(prompt.m_strName, L"The category was not renamed.");
        return;
    }
    category.CategoryTitle = prompt.m_strName;
    category.Update();
    RefillList();
}

void CCategoryView::OnNotPresent()
{
    CMoravelDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const std::vector<unsigned> rows = RowsToActOn();
    if (rows.empty())
        return;
    // What the button's label says the tap does: "Set Present" when the first
    // row is not present.
    const bool setPresent = m_pList->GetStatus(static_cast<int>(rows.front())) == kNotPresent;
    CCategoryTable& category = *pDoc->m_pCategory;
    for (unsigned row : rows) {
        category.GetRow(static_cast<int>(row));
        // Each row gets the same value, whatever its own state was, so a mixed choice ends up
        // uniform.
        category.NotPresentFlag = setPresent ? 0 : -1;
        if (!category.Update())
            category.GetRow(static_cast<int>(row));  // not written (said): the row shows what is stored
        m_pList->SetStatus(static_cast<int>(row), StatusOf(category));
    }
    // Changing a status text raises neither of the signals the label listens to, so it is updated
    // here.
    UpdateNotPresentLabel();
}

void CCategoryView::OnDefaults()
{
    CMoravelDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    if (!Caution(L"Please confirm the applying of all defaults. This action cannot be undone."))
        return;
    // A false from ApplyCategoryDefaults makes the whole change roll back, and "Done!" is said
    // just on success. The statuses are read again either way.
    if (ChangeAllOrNothing(INSPECTION_DATABASE, L"The defaults could not be applied.",
                           [&] { return ApplyCategoryDefaults(pDoc->CurrentInspectionID()); }))
        Alert(L"Done!");
    UpdateStatusColumn();
}

void CCategoryView::EditGeneralComment()
{
    CMoravelDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    CCommentDlg dlg;
    dlg.m_nMode = CCommentDlg::GENERAL_COMMENT;
    // The document keeps ownership of the record; the dialog borrows it and is gone when this
    // method returns.
    dlg.m_pInspectionRecord = pDoc->m_pInspection.get();
    dlg.DoModal();
}
