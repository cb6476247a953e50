/*
 * Edits the choices of one picker in a list widget. SetPicker selects the picker's rows and has to
 * run before OnInitDialog, which loads them into the list. Add, Delete and Edit change only the
 * widget; the table is written on OK, when the picker's rows are deleted and written anew from the
 * list.
 */
#include "editor/dialogs/EditListDlg.h"

#include <QListWidget>

#include "datastore/PickersTable.h"
#include "editor/dialogs/EditPickerChoiceDlg.h"
#include "common/ui/RollbackNotice.h"
#include "resources/CommandIds.h"  // also IDOK

namespace {

const CHandheldDialog::Template kTemplate{CEditListDlg::IDD, L"Edit List", QSize(99, 120), "Arial", 10, true};

}  // namespace

CEditListDlg::CEditListDlg(QWidget* parent)
    : CHandheldDialog(kTemplate, parent), m_pPickers(std::make_unique<CPickersTable>())
{
    m_List = AddControl(new QListWidget(this), IDC_LIST, QRect(0, 1, 100, 103));
    m_List->setSelectionMode(QAbstractItemView::SingleSelection);
    // Unsorted, so the choices stay in the order they were loaded or added, which is also the
    // order RewritePicker writes them in.
    m_List->setSortingEnabled(false);
    m_List->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_List, &QListWidget::itemSelectionChanged, this, &CEditListDlg::OnSelchangeList);
    connect(m_List, &QListWidget::itemDoubleClicked, this, [this] { OnEdit(); });

    AddCommandButton(IDC_ADD, QStringLiteral("Add"), QRect(1, 108, 31, 12));
    AddCommandButton(IDC_DELETE, QStringLiteral("Delete"), QRect(35, 108, 31, 12));
    AddCommandButton(IDC_EDIT, QStringLiteral("Edit"), QRect(69, 108, 31, 12));
    AddOkButton();
}

// The unique_ptr needs the complete CPickersTable to delete it, and the type is complete here.
CEditListDlg::~CEditListDlg() = default;

void CEditListDlg::SetPicker(const CString& pickerName)
{
    m_strPickerName = pickerName;
    m_pPickers->SelectByName(pickerName);
}

bool CEditListDlg::OnInitDialog()
{
    CHandheldDialog::OnInitDialog();
    m_List->clear();
    const int rows = m_pPickers->GetRecordCount();
    for (int row = 0; row < rows; ++row) {
        // GetRow moves to the row, and PickerChoice then holds that row's text.
        m_pPickers->GetRow(row);
        m_List->addItem(m_pPickers->PickerChoice.ToQString());
    }
    m_List->setCurrentRow(-1);
    m_strSelected.Empty();
    return true;
}

bool CEditListDlg::OnDialogCommand(int id)
{
    switch (id) {
    case IDC_ADD:
        OnAdd();
        return true;
    case IDC_DELETE:
        OnDelete();
        return true;
    case IDC_EDIT:
        OnEdit();
        return true;
    default:
        return false;
    }
}

void CEditListDlg::OnAdd()
{
    CEditPickerChoiceDlg choice(this);
    choice.SetTexts(L"New Item", L"Enter the new text for this picker.");
    if (choice.DoModal() == IDOK)
        m_List->addItem(choice.m_strValue.ToQString());
}

void CEditListDlg::OnDelete()
{
    const int row = m_List->currentRow();
    // An item can be current without being selected, so both are checked; Delete acts only on a
    // visibly selected row.
    if (row < 0 || !m_List->item(row)->isSelected())
        return;
    // takeItem hands the item over to the caller, so it has to be deleted here. Qt may make a
    // neighbour current afterwards, and clearing the selection keeps a second press from deleting
    // that one too.
    delete m_List->takeItem(row);
    m_List->setCurrentRow(-1);
    m_List->clearSelection();
    m_strSelected.Empty();
}

void CEditListDlg::OnEdit()
{
    QListWidgetItem* item = m_List->currentItem();
    if (!item || !item->isSelected())
        return;
    CEditPickerChoiceDlg choice(this);
    choice.SetTexts(L"Edit Item", L"Edit the text for this picker item.", CString::FromQString(item->text()));
    if (choice.DoModal() != IDOK)
        return;
    item->setText(choice.m_strValue.ToQString());
    // Changing an item's text does not change the selection, so OnSelchangeList is not called and
    // the copy is updated by hand.
    m_strSelected = choice.m_strValue;
}

void CEditListDlg::OnSelchangeList()
{
    QListWidgetItem* item = m_List->currentItem();
    m_strSelected = item && item->isSelected() ? CString::FromQString(item->text()) : CString();
}

// When the rewrite fails the base class is not called, so OK does not go through and the edits are
// still in the list.
void CEditListDlg::OnOK()
{
    if (ChangeAllOrNothing(TEMPLATE_DATABASE, L"The list could not be saved.", [this] { return RewritePicker(); }))
        CHandheldDialog::OnOK();
}

// Has to run inside ChangeAllOrNothing: the old rows go first, so a failed Update would otherwise
// leave the picker partly written. With A, B, C loaded, B deleted and D added, it writes A, C, D.
// An empty list succeeds and leaves the picker without choices.
bool CEditListDlg::RewritePicker()
{
    if (!m_pPickers->DeleteByName(m_strPickerName))
        return false;
    for (int row = 0; row < m_List->count(); ++row) {
        m_pPickers->AddNew();
        m_pPickers->PickerName = m_strPickerName;
        m_pPickers->PickerChoice = CString::FromQString(m_List->item(row)->text());
        if (!m_pPickers->Update())
            return false;
    }
    return true;
}
