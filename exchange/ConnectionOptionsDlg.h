// Dialog 193, "Connection Options": the user name, password, server address
// and port of the sync session, kept in the options row.
#pragma once

#include "common/ui/HandheldDialog.h"

class QLineEdit;

class CConnectionOptionsDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 193 };
    enum ControlId { IDC_USER_NAME = 1028, IDC_PASSWORD = 1092, IDC_IP_ADDRESS = 1093, IDC_PORT = 1091 };
    static constexpr int kMaxPassword = 16;
    static constexpr int kMaxAddress = 80;
    static constexpr int kMinPort = 10;
    static constexpr int kMaxPort = 10000;

    explicit CConnectionOptionsDlg(QWidget* parent = nullptr);

protected:
    // Loads the four values into the edits.
    bool OnInitDialog() override;
    // Checks the values and stores them; a value that fails its check is
    // said, keeps the focus and nothing is stored.
    void OnOK() override;

private:
    // False, with the rule said and the focus on the edit, when it breaks it.
    bool CheckLength(QLineEdit& edit, int maxChars);
    bool CheckPort(int& port);

    QLineEdit* m_userName;
    QLineEdit* m_password;
    QLineEdit* m_address;
    QLineEdit* m_port;
};
