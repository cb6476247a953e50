/*
 * Edits an inspection's document type and its two addresses, and starts the change of type that
 * replaces the inspection's categories. The address texts live in the controls, while m_strDocType
 * holds the type apart from the combo, which may show a choice not yet confirmed or no entry at
 * all. A choice is first saved around, then compared, confirmed if categories would be lost, and
 * handed to the document, which carries it out on a worker. ShowStoredDocType later brings the
 * page back in line with the record.
 */
#include "editor/setup/MoravelView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/InspectionTypeTable.h"
#include "common/ui/ComboDropDown.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "common/ui/PickerCombo.h"
#include "editor/setup/SetupLabels.h"
#include "common/ui/CommentDlg.h"
#include "platform/ui/MessageBox.h"

namespace {

const wchar_t* const kDocTypeQuestion =
    L"Warning! Changing the Doc Type will remove all categories and steps for this inspection  Tap OK to continue "
    L"changing the Doc Type. \r\r Do you wish to proceed?";

// Whether a new type would delete what the inspection has: the categories
// of its type, or categories it holds without one (merged in before it had a
// type). Only an inspection with neither takes a type at once.
bool WouldLoseCategories(const CString& oldType, int inspectionID)
{
    if (!oldType.IsEmpty())
        return true;
    CCategoryTable categories;
    categories.SelectByInspection(inspectionID);
    return categories.GetRecordCount() > 0;
}

}  // namespace

CMoravelView::CMoravelView(QWidget* parent) : CSetupPage(L"INSPECTION SETUP (1 of 2)", parent)
{
    setObjectName(QString::number(IDD));
    AddLabel(IDC_DOC_TYPE_LABEL);
    m_docType = new QComboBox(this);
    AddControl(m_docType, IDC_DOC_TYPE);
    // Only a choice by the user emits activated, so ShowDocType can set or restore the selection
    // without starting another type change.
    connect(m_docType, &QComboBox::activated, this, &CMoravelView::OnSelchangeDocType);

    AddLabel(IDC_DWELLING_ADDRESS_LABEL);
    m_dwellingAddress = AddEdit(IDC_DWELLING_ADDRESS);
    m_dwellingCSZ = AddPickerCombo(IDC_DWELLING_CSZ, &m_strDwellingPicker, &CInspectionTable::DwellingCSZ);

    AddLabel(IDC_CLIENT_ADDRESS_LABEL);
    m_clientAddress = AddEdit(IDC_CLIENT_ADDRESS);
    m_clientCSZ = AddPickerCombo(IDC_CLIENT_CSZ, &m_strClientPicker, &CInspectionTable::ClientCSZ);

    connect(AddButton(IDC_NEXT_PAGE, QStringLiteral("Next Page >>")), &QPushButton::clicked, this,
            &CMoravelView::OnNextPage);
}

void CMoravelView::FillSetupView(CInspectionTable* pInspection)
{
    if (pInspection)
        LoadPage(*pInspection);
}

void CMoravelView::LoadPage(CInspectionTable& inspection)
{
    if (!TakeInspection(inspection))
        return;
    m_bLoading = true;
    FillPickerComboOf(*m_dwellingCSZ, L"Label01", L"EvalCityStateZip", m_strDwellingPicker);
    FillPickerComboOf(*m_clientCSZ, L"Label02", L"ClientCityStateZip", m_strClientPicker);
    // The list has to be filled before ShowDocType looks the type up in it, as filling leaves
    // nothing selected.
    FillDocTypeCombo();

    ShowStoredText(*m_clientAddress, inspection.ClientAddress);
    ShowStoredText(*m_dwellingAddress, inspection.DwellingAddress);
    // Kept as stored even when the list has no such type: the combo then shows no selection, yet
    // SavePage writes the type back unchanged.
    m_strDocType = inspection.DocType;
    ShowDocType(m_strDocType);
    ShowStoredText(*m_dwellingCSZ, inspection.DwellingCSZ);
    ShowStoredText(*m_clientCSZ, inspection.ClientCSZ);
    m_bLoading = false;
}

void CMoravelView::FillDocTypeCombo()
{
    std::vector<QString> names;
    CInspectionTypeTable types;
    types.Open();
    for (int row = 0, rows = types.GetRecordCount(); row < rows; ++row) {
        types.GetRow(row);
        names.push_back(types.InspectionType.ToQString());
    }
    // The list is sorted as the handheld's sorted combo sorts: letter case aside.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    m_docType->clear();
    for (const QString& name : names)
        m_docType->addItem(name);
    // Qt selects the first item added to an empty combo, which would show a type the inspection
    // may not have.
    m_docType->setCurrentIndex(-1);
    SetDropDownListHeight(*m_docType, kSetupDropDownExtra);
}

void CMoravelView::ShowDocType(const CString& docType)
{
    m_docType->setCurrentIndex(FindWholeText(*m_docType, docType));
}

void CMoravelView::ShowStoredDocType(const CInspectionTable& inspection)
{
    // The user may have moved to another inspection while the worker ran; its type must not be
    // overwritten here.
    if (!ShowsInspection(inspection))
        return;
    m_strDocType = inspection.DocType;
    ShowDocType(m_strDocType);
}

void CMoravelView::SaveSetupView(CInspectionTable* pInspection)
{
    if (pInspection)
        SavePage(*pInspection);
}

void CMoravelView::SavePage(CInspectionTable& inspection)
{
    inspection.ClientAddress = CString::FromQString(m_clientAddress->text());
    inspection.DwellingAddress = CString::FromQString(m_dwellingAddress->text());
    // Not read from the combo, which during OnSelchangeDocType already shows the new choice
    // although the user may still refuse it.
    inspection.DocType = m_strDocType;
    inspection.DwellingCSZ = CString::FromQString(m_dwellingCSZ->currentText());
    inspection.ClientCSZ = CString::FromQString(m_clientCSZ->currentText());
    inspection.InspectionField4.Empty();
}

void CMoravelView::OnSelchangeDocType(int index)
{
    CMoravelDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // The page's type is the inspection's, also while a change still runs
    // on the worker and has not reached the record yet.
    const CString oldType = m_strDocType;
    // Comes before the question, so that typed addresses are kept whatever the answer.
    // m_strDocType is still the earlier type here.
    SaveAndWriteRow();

    if (index < 0)
        return;
    const CString newType = CString::FromQString(m_docType->itemText(index));
    // Choosing condo when the type is Condo changes nothing and keeps the stored spelling.
    // ShowDocType puts the selection back in step with it.
    if (newType.CompareNoCase(oldType) == 0) {
        ShowDocType(m_strDocType);
        return;
    }
    // The question appears only when something would be lost; any answer but OK, closing the box
    // included, restores the earlier selection.
    if (WouldLoseCategories(oldType, pDoc->CurrentInspectionID()) &&
        MessageBox(this, kDocTypeQuestion, L"Data Alert", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
        ShowDocType(m_strDocType);
        return;
    }
    // Set before the worker has finished, so that a further choice is compared with the latest
    // one: after A to B and then at once to C, the old type is B. If the change fails,
    // ShowStoredDocType restores the record's type.
    m_strDocType = newType;
    pDoc->StartDocTypeChange(newType);
    ShowDocType(m_strDocType);
}

void CMoravelView::OnNextPage()
{
    if (CMainFrame* pFrame = GetParentFrame())
        pFrame->OnViewInspectionSetup2();
}

void CMoravelView::EditGeneralComment()
{
    // The page's texts are stored before the dialog opens on the document's inspection record.
    SaveAndWriteRow();
    if (!GetDocument())
        return;
    CCommentDlg dlg;
    dlg.m_nMode = CCommentDlg::GENERAL_COMMENT;
    // Only borrowed: the document goes on owning the record while the dialog runs.
    dlg.m_pInspectionRecord = GetDocument()->m_pInspection.get();
    dlg.DoModal();
}
