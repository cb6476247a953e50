/*
 * Builds a vertical form for one inspection and keeps the record in step with the widgets. Derived
 * pages add fields through AddLabel, AddEdit and AddPickerCombo. Activation hands the document's
 * inspection to LoadPage, and each typed character or picked entry goes through SaveAndWriteRow,
 * which has SavePage copy the controls before the row is written. The inspection ID remembered by
 * TakeInspection decides whether a page may write at all, so it must match the document's current
 * record.
 */
#include "editor/setup/SetupPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "datastore/OptionsTable.h"
#include "common/ui/ComboDropDown.h"
#include "editor/dialogs/EditListDlg.h"
#include "editor/frame/MoravelDoc.h"
#include "common/ui/PickerCombo.h"
#include "common/ui/TypedTextCombo.h"
#include "editor/setup/SetupLabels.h"
#include "platform/ui/MessageBox.h"

CSetupPage::CSetupPage(const wchar_t* title, QWidget* parent) : CMoravelViewBase(parent)
{
    QFont pageFont(QStringLiteral("Arial"));
    pageFont.setPointSize(10);
    setFont(pageFont);

    // The fields stay at the top of the page, whatever its height.
    auto* page = new QVBoxLayout(this);
    m_pLayout = new QVBoxLayout;
    page->addLayout(m_pLayout);
    page->addStretch(1);
    auto* heading = new QLabel(QString::fromWCharArray(title), this);
    heading->setTextFormat(Qt::PlainText);
    heading->setAlignment(Qt::AlignHCenter);
    m_pLayout->addWidget(heading);
    m_pLayout->addSpacing(heading->sizeHint().height() / 2);
}

void CSetupPage::OnActivateView(bool bActivate)
{
    CMoravelDoc* pDoc = GetDocument();
    if (bActivate) {
        if (pDoc)
            LoadPage(*pDoc->m_pInspection);
    } else if (pDoc && ShowsInspection(*pDoc->m_pInspection)) {
        // A page left after a command made another inspection current (New,
        // Delete All) holds the earlier one's fields, already written as
        // they changed: they must not go into the new record.
        SavePage(*pDoc->m_pInspection);
        // SavePage has already filled the fields, and the row is written only once this wait has
        // returned.
        pDoc->WaitForDocTypeChange();
        pDoc->UpdateInspection();
    }
    CMoravelViewBase::OnActivateView(bActivate);
}

bool CSetupPage::TakeInspection(const CInspectionTable& inspection)
{
    // Before the first load the remembered ID is empty, which compares unequal to every number, 0
    // included, so the first call returns true.
    if (ShowsInspection(inspection))
        return false;
    m_nShownInspectionID = inspection.InspectionID;
    return true;
}

bool CSetupPage::ShowsInspection(const CInspectionTable& inspection) const
{
    return m_nShownInspectionID == inspection.InspectionID;
}

CInspectionTable* CSetupPage::Inspection() const
{
    CMoravelDoc* pDoc = GetDocument();
    return pDoc ? pDoc->m_pInspection.get() : nullptr;
}

void CSetupPage::SaveAndWriteRow()
{
    CMoravelDoc* pDoc = GetDocument();
    // A signal arriving while LoadPage is still filling controls would copy a half-filled page
    // over the record. The ID test likewise stops a page that still shows an earlier inspection.
    if (m_bLoading || !pDoc || !ShowsInspection(*pDoc->m_pInspection))
        return;
    SavePage(*pDoc->m_pInspection);
    pDoc->UpdateInspection();
}

void CSetupPage::AddControl(QWidget* control, int id)
{
    // The object name is the id in decimal, so 1127 becomes "1127", and findChild can look the
    // control up by it.
    control->setObjectName(QString::number(id));
    m_pLayout->addWidget(control);
}

QLabel* CSetupPage::AddLabel(int id)
{
    auto* label = new QLabel(SetupLabelText(id, *GetOptions()).ToQString(), this);
    label->setTextFormat(Qt::PlainText);
    AddControl(label, id);
    return label;
}

QLineEdit* CSetupPage::AddEdit(int id)
{
    auto* edit = new QLineEdit(this);
    AddControl(edit, id);
    // Qt emits textEdited for the user's typing but not for setText, so filling the edit from code
    // does not write the row.
    connect(edit, &QLineEdit::textEdited, this, [this] { SaveAndWriteRow(); });
    return edit;
}

QComboBox* CSetupPage::AddPickerCombo(int id, CString* pPicker, CString CInspectionTable::*storedText)
{
    // The lambda keeps the pointer pPicker and reads it at each selection, so the CString must
    // outlive the combo. The member pointer is applied to whichever inspection is current then.
    auto* combo = new QComboBox(this);
    MakeTypedTextCombo(*combo);
    AddControl(combo, id);
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this] { SaveAndWriteRow(); });
    connect(combo, &QComboBox::activated, this,
            [this, combo, pPicker, storedText] { OnPickerSelChange(*combo, *pPicker, storedText); });
    return combo;
}

QPushButton* CSetupPage::AddButton(int id, const QString& text)
{
    auto* button = new QPushButton(text, this);
    AddControl(button, id);
    return button;
}

void CSetupPage::FillPickerComboOf(QComboBox& combo, const CString& firstPicker, const CString& secondPicker,
                                   CString& pickerUsed)
{
    pickerUsed = FillPickerCombo(combo, firstPicker, secondPicker);
    SetDropDownListHeight(combo, kSetupDropDownExtra);
}

void CSetupPage::OnPickerSelChange(QComboBox& combo, const CString& picker, CString CInspectionTable::*storedText)
{
    CInspectionTable* pInspection = Inspection();
    if (!pInspection)
        return;
    if (IsEditListEntry(combo, combo.currentIndex())) {
        // The entry is a command, never a value: the field keeps its text.
        CEditListDlg dialog(this);
        dialog.SetPicker(picker);
        if (dialog.DoModal() == IDOK)
            RefillPickerCombo(combo, picker);
        // Picking the command puts its own caption into the edit field. The stored text must be
        // back before SaveAndWriteRow, or the caption would be saved as the value.
        ShowStoredText(combo, pInspection->*storedText);
    }
    SaveAndWriteRow();
}
