// The first setup page (form 101), the program's first screen: document
// type, dwelling and client addresses with their city/state/zip.
#pragma once

#include "editor/setup/SetupPage.h"

class CInspectionTable;
class CMoravelDoc;
class QComboBox;
class QLineEdit;

class CMoravelView : public CSetupPage {
    Q_OBJECT
public:
    enum { IDD = 101 };
    enum ControlId {
        IDC_DOC_TYPE = 1006,
        IDC_DWELLING_ADDRESS = 1000,
        IDC_DWELLING_CSZ = 1021,
        IDC_CLIENT_ADDRESS = 1002,
        IDC_CLIENT_CSZ = 1022,
        IDC_NEXT_PAGE = 1044,
    };

    explicit CMoravelView(QWidget* parent = nullptr);

    // Loads the page when the inspection is another one than it shows.
    void FillSetupView(CInspectionTable* pInspection) override;
    // Copies the controls into the inspection's fields; writes nothing. The
    // document type is the stored one until the user chooses an entry.
    void SaveSetupView(CInspectionTable* pInspection);
    // After the document-type changes have reached the record: the page takes
    // the record's type (a failed change left the earlier one), when it shows
    // that inspection.
    void ShowStoredDocType(const CInspectionTable& inspection) override;
    // The Comment command while this page is shown.
    void EditGeneralComment() override;

protected:
    void LoadPage(CInspectionTable& inspection) override;
    void SavePage(CInspectionTable& inspection) override;

    void OnSelchangeDocType(int index);
    void OnNextPage();

private:
    void FillDocTypeCombo();
    // Selects the listed type whose whole text is the type, letter case
    // aside; no selection when none is.
    void ShowDocType(const CString& docType);

    QComboBox* m_docType;
    QLineEdit* m_dwellingAddress;
    QComboBox* m_dwellingCSZ;
    QLineEdit* m_clientAddress;
    QComboBox* m_clientCSZ;

    CString m_strDocType;  // what SaveSetupView stores as DocType
    CString m_strDwellingPicker;
    CString m_strClientPicker;
};
