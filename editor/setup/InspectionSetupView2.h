// The second setup page (form 130): client's agent, real estate company,
// client name, document number and inspection date.
#pragma once

#include "editor/setup/SetupPage.h"
#include "platform/text/SystemTime.h"

class CInspectionTable;
class QComboBox;
class QDate;
class QDateEdit;
class QLineEdit;

class CInspectionSetupView2 : public CSetupPage {
    Q_OBJECT
public:
    enum { IDD = 130 };
    enum ControlId {
        IDC_CLIENTS_AGENT = 1023,
        IDC_REAL_ESTATE_COMPANY = 1024,
        IDC_CLIENT_NAME = 1001,
        IDC_DOC_NUMBER = 1003,
        IDC_INSPECTION_DATE = 1004,
        IDC_PREV_PAGE = 1045,
    };

    explicit CInspectionSetupView2(QWidget* parent = nullptr);

    // Loads the page when the inspection is another one than it shows.
    void LoadFromInspection(CInspectionTable* pInspection);
    // Copies the controls into the inspection's fields; writes nothing. The
    // date is the picked day at the stored time of day.
    void SaveToInspection(CInspectionTable* pInspection);

protected:
    void LoadPage(CInspectionTable& inspection) override;
    void SavePage(CInspectionTable& inspection) override;

    void OnDatetimechangeInspectionDate(const QDate& date);
    void OnPrevPage();

private:
    QComboBox* m_clientsAgent;
    QComboBox* m_realEstateCompany;
    QLineEdit* m_clientName;
    QLineEdit* m_docNumber;
    QDateEdit* m_inspectionDate;

    SYSTEMTIME m_InspectionDate;  // what the picker holds, time of day included
    CString m_strAgentPicker;
    CString m_strCompanyPicker;
};
