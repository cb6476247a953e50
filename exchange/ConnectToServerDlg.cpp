/*
 * Collects a period to receive and inspections to send, and runs one CSyncSession with them on OK.
 * The send list is filled from the inspection table, and a "*" in a row's first column is the mark
 * itself; no separate list of marks is kept. After a session the marks of what went out are
 * cleared, so when it failed and the dialog stays open, the next OK sends just what is still
 * marked. With incomplete connection settings OK opens the options dialog and connects to nothing.
 */
#include "exchange/ConnectToServerDlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "datastore/InspectionTable.h"
#include "exchange/ConnectionOptionsDlg.h"
#include "exchange/SendListCtrl.h"
#include "exchange/SyncSession.h"
#include "exchange/SyncSettings.h"
#include "resources/CommandIds.h"  // IDOK

namespace {

// Wider and taller than the handheld's 97 by 88 units: at this font those
// cut the texts and left the list no room for a row.
const CHandheldDialog::Template kTemplate{
    CConnectToServerDlg::IDD, L"Connect To Server", QSize(125, 124), "Times New Roman", 12, true};

// The columns of the send list: heading and width in pixels.
const struct {
    // The order matters: column 0 holds the mark that InspectionsToSend reads and UnmarkSent
    // clears, and FillInspectionList passes each row's texts in this order.
    const char* heading;
    int width;
} kColumns[] = {{"*", 20}, {"Client Name", 125}, {"Address", 125}, {"City, State Zip", 200}};

}  // namespace

CConnectToServerDlg::CConnectToServerDlg(QWidget* parent) : CHandheldDialog(kTemplate, parent)
{
    m_receive = AddControl(new QCheckBox(QStringLiteral("Receive Inspections"), this), IDC_RECEIVE_INSPECTIONS,
                           QRect(2, 1, 121, 11));
    const wchar_t* const periodTexts[] = {L"Today's Inspections Only", L"This Week's Inspections Only",
                                          L"All Available Inspections"};
    // Relies on the three period ids being consecutive and in the order of m_nMode: period 2 gets
    // id 1084 + 2 = 1086, IDC_ALL_AVAILABLE, at height 12 + 20 = 32.
    for (int period = 0; period < 3; ++period)
        m_periods[period] = AddControl(new QRadioButton(QString::fromWCharArray(periodTexts[period]), this),
                                       IDC_TODAY + period, QRect(8, 12 + 10 * period, 115, 10));
    m_send = AddControl(new QCheckBox(QStringLiteral("Send Completed Inspections"), this), IDC_SEND_COMPLETED,
                        QRect(2, 43, 121, 11));
    AddLabel(QStringLiteral("Inspections To Send:"), -1, QRect(2, 55, 121, 9));
    m_pListCtrl = AddControl(new CSendListCtrl(this), IDC_SEND_LIST, QRect(2, 65, 121, 42));
    AddCommandButton(IDC_OPTIONS, QStringLiteral("Options..."), QRect(2, 110, 40, 12));
    AddCommandButton(IDC_OK_BUTTON, QStringLiteral("OK"), QRect(45, 110, 36, 12))->setDefault(true);
    AddCommandButton(IDC_CANCEL_BUTTON, QStringLiteral("Cancel"), QRect(84, 110, 39, 12));

    QFont bold = font();
    bold.setBold(true);
    m_receive->setFont(bold);
    m_send->setFont(bold);
    // clicked comes from the user and not from setChecked, so OnInitDialog has to call both
    // handlers itself.
    connect(m_receive, &QCheckBox::clicked, this, &CConnectToServerDlg::OnReceiveInspections);
    connect(m_send, &QCheckBox::clicked, this, &CConnectToServerDlg::OnSendCompletedInspections);
}

bool CConnectToServerDlg::OnInitDialog()
{
    CHandheldDialog::OnInitDialog();
    // An m_nMode outside 0 to 2 would index past the array; 5, for example, selects the first
    // period.
    m_periods[m_nMode >= 0 && m_nMode <= 2 ? m_nMode : 0]->setChecked(true);
    m_receive->setChecked(true);
    m_send->setChecked(false);
    // Brings the enabled state in line with the boxes just set: the periods on, the list off.
    OnReceiveInspections();
    OnSendCompletedInspections();
    FillInspectionList();
    return true;
}

void CConnectToServerDlg::FillInspectionList()
{
    m_pListCtrl->clear();
    // Dropping the columns as well lets the list be filled again without doubling them.
    m_pListCtrl->setColumnCount(0);
    for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column)
        m_pListCtrl->InsertColumn(column, QString::fromLatin1(kColumns[column].heading), kColumns[column].width);
    CInspectionTable inspections;
    inspections.Open();
    m_pListCtrl->DeleteAllItems();
    for (int i = 0, count = inspections.GetRecordCount(); i < count; ++i) {
        inspections.GetRow(i);
        // The empty first text starts the row unmarked. The InspectionID goes with the row and is
        // what InspectionsToSend collects through GetItemData.
        m_pListCtrl->InsertItem(inspections.InspectionID, {CString(), inspections.ClientName,
                                                           inspections.DwellingAddress, inspections.DwellingCSZ});
    }
}

// A disabled radio button keeps its check, so the chosen period is still there when receiving is
// turned on again.
void CConnectToServerDlg::OnReceiveInspections()
{
    for (QRadioButton* period : m_periods)
        period->setEnabled(m_receive->isChecked());
}

// Disabling the list leaves its marks in place, which is why InspectionsToSend tests the check box
// first.
void CConnectToServerDlg::OnSendCompletedInspections()
{
    m_pListCtrl->setEnabled(m_send->isChecked());
}

void CConnectToServerDlg::OnOptions()
{
    CConnectionOptionsDlg options(this);
    options.DoModal();
}

// The dialog's OK and Cancel have ids of their own, not IDOK and IDCANCEL, and are led to the
// handlers here. False means the command was not handled.
bool CConnectToServerDlg::OnDialogCommand(int id)
{
    switch (id) {
    case IDC_OPTIONS:
        OnOptions();
        return true;
    case IDC_OK_BUTTON:
        OnOK();
        return true;
    case IDC_CANCEL_BUTTON:
        OnCancel();
        return true;
    default:
        return false;
    }
}

int CConnectToServerDlg::PeriodToReceive()
{
    // m_nMode follows the radio group even when receiving is off: with the third button checked
    // and the box cleared, it becomes 2 while the result is -1.
    for (int period = 0; period < 3; ++period)
        if (m_periods[period]->isChecked())
            m_nMode = period;
    return m_receive->isChecked() ? m_nMode : -1;
}

std::vector<std::int32_t> CConnectToServerDlg::InspectionsToSend() const
{
    std::vector<std::int32_t> marked;
    if (!m_send->isChecked())
        return marked;
    for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row)
        if (m_pListCtrl->GetItemText(row, 0) == L"*")
            marked.push_back(m_pListCtrl->GetItemData(row));
    return marked;
}

void CConnectToServerDlg::UnmarkSent(const std::vector<std::int32_t>& sent)
{
    // Rows are matched by inspection id, not by position, so the order of sent does not matter.
    for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row)
        if (std::find(sent.begin(), sent.end(), m_pListCtrl->GetItemData(row)) != sent.end())
            m_pListCtrl->SetItemText(row, 0, CString());
}

void CConnectToServerDlg::OnOK()
{
    // Takes the choices as they stand at this press. If the settings turn out incomplete this
    // session is dropped without running, and the next OK builds a new one.
    CSyncSession session(PeriodToReceive(), InspectionsToSend());
    if (!SyncSettingsComplete(LoadSyncSettings())) {
        // Asked for first; the user presses OK again to connect.
        OnOptions();
        return;
    }
    // The marks are cleared before the outcome is tested, so a session that failed halfway still
    // unmarks what it managed to send.
    const BOOL ran = session.Run();
    // What went out is not sent again by the next OK.
    UnmarkSent(session.SentInspections());
    if (ran && session.Succeeded())
        EndDialog(IDOK);
}
