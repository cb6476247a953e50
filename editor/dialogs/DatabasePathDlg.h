// Dialog 182: where the two database files are, shown at start-up while
// either file is missing.
#pragma once

#include "common/ui/HandheldDialog.h"

class QLineEdit;

class CDatabasePathDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 182 };
    enum ControlId {
        IDC_INSPECTION_PATH = 1079,
        IDC_BROWSE_INSPECTION = 1080,
        IDC_TEMPLATE_PATH = 1028,
        IDC_BROWSE_TEMPLATE = 1045,
        IDC_CANCEL_BUTTON = 1000,
    };

    explicit CDatabasePathDlg(QWidget* parent = nullptr);

    void SetPaths(CString templatePath, CString inspectionPath);
    void GetPaths(CString& templatePath, CString& inspectionPath) const;

    void OnBrowseInspection();
    void OnBrowseTemplate();

    CString m_strInspectionPath;
    CString m_strTemplatePath;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnDialogCommand(int id) override;

private:
    void ToControls();
    void FromControls();
    // A file chooser for a .cdb file in the device folder; false when none
    // was chosen.
    static bool BrowseDatabase(CString& path);

    QLineEdit* m_inspectionPath;
    QLineEdit* m_templatePath;
};
