// The "Export RTF" dialog: which report parts to write, the summary's rating
// filter, pictures, the report name and whether to export every inspection.
#pragma once

#include "common/ui/HandheldDialog.h"
#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class CExportRTFDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 180 };
    enum ControlId {
        IDC_INSPECTION_REPORT = 1119,
        IDC_INCLUDE_PICTURES = 1104,
        IDC_SUMMARY_REPORT = 1120,
        IDC_RATING_FILTER = 1103,
        IDC_MAJOR_SYSTEMS = 1121,
        IDC_REPORT_NAME = 1109,
        IDC_ALL_INSPECTIONS = 1110,
    };

    explicit CExportRTFDlg(QWidget* parent = nullptr);

    // DoModal fills the controls from the members, then runs the dialog
    // through the dialog runner: IDOK or IDCANCEL. OnCommand takes OK (IDOK,
    // 65500) and Cancel (IDCANCEL, 1000, 1002).

    BOOL IsAllInspections() const { return m_bAllInspections != 0; }
    BOOL IsIncludePictures() const { return m_bIncludePictures; }

    CString m_strRatingFilter;
    int m_bAllInspections = 0;
    CString m_strReportName;
    int m_bInspectionReport = 0;
    int m_bSummaryReport = 0;
    int m_bMajorSystems = 0;
    BYTE m_bIncludePictures = FALSE;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate);
    void OnInspectionReport();
    void OnSummaryReport();
    void OnMajorSystems();
    void OnOK() override;

private:
    void BuildControls();

    QCheckBox* m_inspectionReport = nullptr;
    QCheckBox* m_includePictures = nullptr;
    QCheckBox* m_summaryReport = nullptr;
    QComboBox* m_ratingFilter = nullptr;
    QCheckBox* m_majorSystems = nullptr;
    QLineEdit* m_reportName = nullptr;
    QCheckBox* m_allInspections = nullptr;
};
