#include "exchange/SyncSession.h"

#include "common/ui/Messages.h"
#include "common/ui/ProgressDlg.h"
#include "datastore/InspectionTable.h"
#include "exchange/SyncProtocol.h"

using namespace winsock;

namespace {

// Fields 1 to 9 and 11 are texts; 10 is the inspection type's ID, 12 the date.
constexpr int kFieldCount = 12;
constexpr int kTypeIdField = 10;
constexpr int kDateField = 12;

CString Problem(const wchar_t* what)
{
    CString text = L"ERROR:\r\r";
    text += what;
    return text;
}

}  // namespace

CSyncSession::CSyncSession(int period, std::vector<std::int32_t> inspectionsToSend)
    : m_nMode(period), m_inspectionsToSend(std::move(inspectionsToSend))
{
}

CSyncSession::~CSyncSession() { CloseSocket(); }

BOOL CSyncSession::Run()
{
    m_bRan = true;
    m_strProblem.Empty();
    m_bConnectionLost = false;
    m_settings = LoadSyncSettings();
    std::string address = syncwire::ToWire(m_settings.address).substr(0, 255);

    m_socket = socket();
    if (m_socket == INVALID_SOCKET) {
        Fail(Problem(L"No network connection can be made on this device."));
        Alert(m_strProblem);
        return FALSE;
    }
    IN_ADDR server = inet_addr(address.c_str());
    if (server == INADDR_NONE) server = gethostbyname(address.c_str());
    if (server == INADDR_NONE) {
        CloseSocket();
        Fail(Problem(L"The server address could not be found."));
        Alert(m_strProblem);
        return FALSE;
    }
    if (connect(m_socket, server, static_cast<std::uint16_t>(m_settings.port), m_timeouts.connectMs) != 0) {
        Fail(Problem(L"Connection timed out."));
        Alert(m_strProblem);
        CloseSocket();
        return TRUE;
    }
    SetSendTimeout(m_socket, m_timeouts.replyMs);
    SetReceiveTimeout(m_socket, m_timeouts.replyMs);

    if (!m_pProgress) {
        m_pProgress = std::make_unique<CProgressDlg>();
        m_pProgress->Create();
        m_pProgress->SetRange(0, 100);
        m_pProgress->SetWindowText(L"Connection to Server");
    }
    ShowProgress(0, L"Logging in...");

    if (Login() && SendPassword()) {
        ReceiveInspections();
        SendInspections();
    } else {
        Fail(Problem(L"The server did not accept the user name or password."));
    }
    Logout();
    CloseSocket();
    if (!m_strProblem.IsEmpty()) Alert(m_strProblem);
    return TRUE;
}

BOOL CSyncSession::Login()
{
    if (Send(syncwire::Request(L"USER " + syncwire::LoginText(m_settings.userName))) < 0) return FALSE;
    return syncwire::IsConfirmation(Receive());
}

BOOL CSyncSession::SendPassword()
{
    // A password that did not open counts as none: its sealed form never travels.
    const CString password = m_settings.passwordReadable ? syncwire::LoginText(m_settings.password) : CString();
    if (Send(syncwire::Request(L"PASS " + password)) < 0) return FALSE;
    return syncwire::IsConfirmation(Receive());
}

BOOL CSyncSession::ReceiveInspections()
{
    const CString period = syncwire::PeriodName(m_nMode);
    if (period.IsEmpty()) return TRUE;
    const int count = syncwire::InspectionCount(Ask(syncwire::Request(L"RECV " + period)));
    for (int i = 0; i < count && !m_bConnectionLost; ++i) {
        ShowProgress(0, L"Receiving Inspections...");
        if (Send(syncwire::Request(L"INSP")) < 0) break;
        ReceiveInspection();
    }
    return TRUE;
}

BOOL CSyncSession::ReceiveInspection()
{
    const CString number = Receive();
    std::vector<CString> texts;
    std::int32_t docTypeId = 0;
    CString date;
    for (int field = 1; field <= kFieldCount && !m_bConnectionLost; ++field) {
        if (Send(syncwire::Request(L"FELD")) < 0) break;
        if (field == kTypeIdField)
            docTypeId = ReceiveInt();
        else if (field == kDateField)
            date = Receive();
        else
            texts.push_back(Receive());
    }
    // Only a whole inspection with a number is written; the answers of one
    // without a number were read only to stay in step with the server.
    if (!m_bConnectionLost && !number.IsEmpty()) StoreInspection(number, texts, docTypeId, date);
    return TRUE;
}

void CSyncSession::StoreInspection(const CString& number, const std::vector<CString>& texts, std::int32_t docTypeId,
                                   const CString& date)
{
    CInspectionTable row;
    if (row.Execute(L"SELECT * FROM Inspection WHERE InspectionNum = ?", {number}) && row.GetRecordCount() > 0)
        row.GetRow(0);
    else
        row.AddNew();
    row.InspectionNum = number;
    CString* const textColumns[] = {&row.DwellingAddress, &row.ClientName,  &row.ClientsAgent,
                                    &row.InspectionField4, &row.GeneralComment, &row.DocType,
                                    &row.DwellingCSZ,     &row.ClientAddress, &row.ClientCSZ,
                                    &row.RealEstateCompany};
    for (size_t i = 0; i < std::size(textColumns) && i < texts.size(); ++i) *textColumns[i] = texts[i];
    row.DocTypeID = docTypeId;
    syncwire::ReceivedDate(date, row.InspectionDate);
    row.Update();
}

BOOL CSyncSession::SendInspections()
{
    if (m_inspectionsToSend.empty() || m_bConnectionLost) return TRUE;
    CString request;
    request.Format(L"SEND %d", static_cast<int>(m_inspectionsToSend.size()));
    if (!syncwire::IsConfirmation(Ask(syncwire::Request(request)))) {
        if (!m_bConnectionLost) Fail(Problem(L"The server did not accept the inspections to send."));
        return TRUE;
    }
    for (const std::int32_t id : m_inspectionsToSend) {
        if (m_bConnectionLost) break;
        ShowProgress(50, L"Sending Inspections...");
        SendInspection(id);
        Receive();
    }
    return TRUE;
}

BOOL CSyncSession::SendInspection(std::int32_t inspectionId)
{
    CInspectionTable row;
    // A row deleted since it was marked travels as empty values, so the
    // server still gets the announced number of inspections.
    if (row.SelectByID(inspectionId) && row.GetRecordCount() > 0) row.GetRow(0);
    const CString* const values[] = {&row.InspectionNum, &row.DwellingAddress, &row.ClientName,  &row.ClientsAgent,
                                     &row.InspectionField4, &row.GeneralComment, &row.DocType,  &row.DwellingCSZ,
                                     &row.ClientAddress,   &row.ClientCSZ,      &row.RealEstateCompany};
    for (const CString* value : values) {
        if (m_bConnectionLost) return TRUE;
        Ask(syncwire::Value(*value));
    }
    Send(syncwire::Value(L"DONE"));
    return TRUE;
}

BOOL CSyncSession::Logout()
{
    ShowProgress(100, L"Logging Out...");
    if (m_pProgress) m_pProgress->DestroyWindow();
    // Sent even after a failure; a server already gone makes it fail quietly.
    const std::string quit = syncwire::ToWire(syncwire::Request(L"QUIT"));
    return send(m_socket, quit.data(), static_cast<int>(quit.size())) >= 0;
}

int CSyncSession::Send(const CString& request)
{
    const std::string bytes = syncwire::ToWire(request);
    const int sent = send(m_socket, bytes.data(), static_cast<int>(bytes.size()));
    if (sent < 0) LoseConnection();
    return sent < 0 ? -1 : sent;
}

CString CSyncSession::Receive()
{
    if (m_bConnectionLost) return CString();
    char buffer[syncwire::kMaxReply];
    const int received = recv(m_socket, buffer, sizeof buffer);
    if (received <= 0) {
        LoseConnection();
        return CString();
    }
    return syncwire::ReplyText(std::string_view(buffer, static_cast<size_t>(received)));
}

std::int32_t CSyncSession::ReceiveInt()
{
    char bytes[4];
    int have = 0;
    while (have < 4 && !m_bConnectionLost) {
        const int received = recv(m_socket, bytes + have, 4 - have);
        if (received <= 0)
            LoseConnection();
        else
            have += received;
    }
    return have == 4 ? syncwire::FieldInteger(std::string_view(bytes, 4)) : 0;
}

CString CSyncSession::Ask(const CString& request)
{
    if (Send(request) < 0) return CString();
    return Receive();
}

void CSyncSession::LoseConnection()
{
    if (!m_bConnectionLost) Fail(Problem(L"The connection to the server was lost or it stopped answering."));
    m_bConnectionLost = true;
}

void CSyncSession::ShowProgress(int position, const wchar_t* status)
{
    if (!m_pProgress) return;
    m_pProgress->SetStatus(status);
    m_pProgress->SetPos(position);
    m_pProgress->Redraw();
}

void CSyncSession::CloseSocket()
{
    if (m_socket != INVALID_SOCKET) closesocket(m_socket);
    m_socket = INVALID_SOCKET;
}

void CSyncSession::Fail(const CString& problem)
{
    if (m_strProblem.IsEmpty()) m_strProblem = problem;
}
