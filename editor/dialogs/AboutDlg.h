// Dialog 100: the About box.
#pragma once

#include "common/ui/HandheldDialog.h"

class CAboutDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 100 };
    enum ControlId { IDC_BITMAP = 128, IDC_VERSION = 1124, IDC_LAST_UPDATE = 1125, IDC_MAKER = 1126 };

    explicit CAboutDlg(QWidget* parent = nullptr);

    CString m_strVersion;
    CString m_strLastUpdate;
    CString m_strMaker;
};

// The About box, modal, over the main window.
void RunAboutBox();
