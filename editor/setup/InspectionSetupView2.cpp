/*
 * Moves the agent, company, client name, document number and date between the page's controls and
 * an inspection record. The texts live in the controls, but the date lives in m_InspectionDate,
 * because the date control can show neither the time of day nor a stored date that is invalid.
 * Loading fills that member and the controls while m_bLoading is set; a picked date changes the
 * member and is written at once.
 */
#include "editor/setup/InspectionSetupView2.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "datastore/InspectionTable.h"
#include "editor/frame/MainFrame.h"
#include "common/ui/PickerCombo.h"
#include "editor/setup/SetupLabels.h"

namespace {

// The short date of the handheld's locale.
const QString kShortDateFormat = QStringLiteral("M/d/yyyy");

// A month or day of zero, or one outside the calendar, gives an invalid QDate, which LoadPage
// tests for.
QDate DateOf(const SYSTEMTIME& time)
{
    return QDate(time.wYear, time.wMonth, time.wDay);
}

}  // namespace

CInspectionSetupView2::CInspectionSetupView2(QWidget* parent) : CSetupPage(L"INSPECTION SETUP (2 of 2)", parent)
{
    setObjectName(QString::number(IDD));
    AddLabel(IDC_CLIENTS_AGENT_LABEL);
    m_clientsAgent = AddPickerCombo(IDC_CLIENTS_AGENT, &m_strAgentPicker, &CInspectionTable::ClientsAgent);
    AddLabel(IDC_REAL_ESTATE_COMPANY_LABEL);
    m_realEstateCompany =
        AddPickerCombo(IDC_REAL_ESTATE_COMPANY, &m_strCompanyPicker, &CInspectionTable::RealEstateCompany);
    AddLabel(IDC_CLIENT_NAME_LABEL);
    m_clientName = AddEdit(IDC_CLIENT_NAME);
    AddLabel(IDC_DOC_NUMBER_LABEL);
    m_docNumber = AddEdit(IDC_DOC_NUMBER);

    AddLabel(IDC_DATE_LABEL);
    m_inspectionDate = new QDateEdit(this);
    m_inspectionDate->setDisplayFormat(kShortDateFormat);
    m_inspectionDate->setCalendarPopup(true);
    // A stored date that is no day at all shows as an empty field.
    m_inspectionDate->setSpecialValueText(QStringLiteral(" "));
    AddControl(m_inspectionDate, IDC_INSPECTION_DATE);
    connect(m_inspectionDate, &QDateEdit::dateChanged, this, &CInspectionSetupView2::OnDatetimechangeInspectionDate);

    connect(AddButton(IDC_PREV_PAGE, QStringLiteral("<< Prev Page")), &QPushButton::clicked, this,
            &CInspectionSetupView2::OnPrevPage);
}

void CInspectionSetupView2::LoadFromInspection(CInspectionTable* pInspection)
{
    if (pInspection)
        LoadPage(*pInspection);
}

void CInspectionSetupView2::LoadPage(CInspectionTable& inspection)
{
    if (!TakeInspection(inspection))
        return;
    // Setting the date below emits dateChanged; the flag keeps the handler from taking it for a
    // user's choice and writing the row in the middle of loading.
    m_bLoading = true;
    m_InspectionDate = inspection.InspectionDate;
    const QDate date = DateOf(m_InspectionDate);
    // Qt shows the special value text only at the minimum date, so an invalid date is parked there
    // to look empty. m_InspectionDate keeps what was stored.
    m_inspectionDate->setDate(date.isValid() ? date : m_inspectionDate->minimumDate());

    FillPickerComboOf(*m_clientsAgent, L"Label03", L"Realtor", m_strAgentPicker);
    FillPickerComboOf(*m_realEstateCompany, L"Label05", L"ListingAgent", m_strCompanyPicker);

    ShowStoredText(*m_clientName, inspection.ClientName);
    ShowStoredText(*m_clientsAgent, inspection.ClientsAgent);
    ShowStoredText(*m_realEstateCompany, inspection.RealEstateCompany);
    ShowStoredText(*m_docNumber, inspection.InspectionNum);
    m_bLoading = false;
}

void CInspectionSetupView2::SaveToInspection(CInspectionTable* pInspection)
{
    if (pInspection)
        SavePage(*pInspection);
}

void CInspectionSetupView2::SavePage(CInspectionTable& inspection)
{
    inspection.ClientName = CString::FromQString(m_clientName->text());
    inspection.ClientsAgent = CString::FromQString(m_clientsAgent->currentText());
    inspection.RealEstateCompany = CString::FromQString(m_realEstateCompany->currentText());
    inspection.InspectionNum = CString::FromQString(m_docNumber->text());
    // Both setup pages empty this field on every save, so nothing kept in it survives them.
    inspection.InspectionField4.Empty();
    // Taken from the member, not the control: a control parked at its minimum date would otherwise
    // store that date.
    inspection.InspectionDate = m_InspectionDate;
}

void CInspectionSetupView2::OnDatetimechangeInspectionDate(const QDate& date)
{
    if (m_bLoading || !date.isValid())
        return;
    // Only the day's fields are replaced; hour, minute and the rest stay as loaded.
    m_InspectionDate.wYear = static_cast<WORD>(date.year());
    m_InspectionDate.wMonth = static_cast<WORD>(date.month());
    m_InspectionDate.wDay = static_cast<WORD>(date.day());
    // Qt counts Monday as 1 to Sunday as 7, so 7 % 7 gives 0 for Sunday and Wednesday stays 3.
    m_InspectionDate.wDayOfWeek = static_cast<WORD>(date.dayOfWeek() % 7);  // Sunday is 0
    SaveAndWriteRow();
}

void CInspectionSetupView2::OnPrevPage()
{
    if (CMainFrame* pFrame = GetParentFrame())
        pFrame->OnViewInspectionSetup();
}
