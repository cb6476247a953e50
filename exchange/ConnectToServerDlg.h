// Dialog 186, "Connect To Server": the period of inspections to receive and
// the inspections to send, marked in the send list; OK runs one sync session.
#pragma once

#include <cstdint>
#include <vector>

#include "common/ui/HandheldDialog.h"

class QCheckBox;
class QRadioButton;
class CSendListCtrl;

class CConnectToServerDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 186 };
    enum ControlId {
        IDC_RECEIVE_INSPECTIONS = 1088,
        IDC_TODAY = 1084,
        IDC_THIS_WEEK = 1085,
        IDC_ALL_AVAILABLE = 1086,
        IDC_SEND_COMPLETED = 1087,
        IDC_SEND_LIST = 1046,
        IDC_OPTIONS = 1044,
        IDC_OK_BUTTON = 1045,
        IDC_CANCEL_BUTTON = 1135,
    };

    explicit CConnectToServerDlg(QWidget* parent = nullptr);

    CSendListCtrl* GetSendList() const { return m_pListCtrl; }
    // The period the radio group shows: 0 today, 1 this week, 2 all.
    int m_nMode = 0;

protected:
    bool OnInitDialog() override;
    // Runs the session and unmarks what it sent; the dialog closes when the
    // session went through.
    void OnOK() override;
    bool OnDialogCommand(int id) override;

private:
    void FillInspectionList();
    void OnReceiveInspections();
    void OnSendCompletedInspections();
    void OnOptions();
    // What the session is asked for: the period, or none when receiving is
    // off; the marked rows in list order, or none when sending is off.
    int PeriodToReceive();
    std::vector<std::int32_t> InspectionsToSend() const;
    // Clears the mark of the rows whose inspections went out.
    void UnmarkSent(const std::vector<std::int32_t>& sent);

    QCheckBox* m_receive;
    QRadioButton* m_periods[3];
    QCheckBox* m_send;
    CSendListCtrl* m_pListCtrl;
};
