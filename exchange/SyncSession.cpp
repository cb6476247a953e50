#include "exchange/SyncSession.h"

#include "common/ui/Messages.h"
#include "common/ui/ProgressDlg.h"
#include "common/ui/RollbackNotice.h"
#include "datastore/DbTransaction.h"
#include "datastore/InspectionTable.h"
#include "exchange/SyncProtocol.h"
#include "exchange/SyncReplyReader.h"

using namespace winsock;

namespace {

// Fields 1 to 9 and 11 are texts; 10 is the inspection type's ID, 12 the date.
constexpr int kFieldCount = 12;
constexpr int kTypeIdField = 10;
constexpr int kDateField = 12;

const wchar_t kLost[] = L"The connection to the server was lost or it stopped answering.";
const wchar_t kTooLong[] = L"A reply from the server was longer than the 2048 bytes a reply may hold.";
const wchar_t kOutOfStep[] = L"The server's replies fell out of step with the requests.";

CSyncSession::Timeouts g_defaultTimeouts;

CString Problem(const CString& what)
{
    CString text = L"ERROR:\r\r";
    text += what;
    return text;
}

}  // namespace

CSyncSession::CSyncSession(int period, std::vector<std::int32_t> inspectionsToSend)
    : m_nMode(period), m_inspectionsToSend(std::move(inspectionsToSend)), m_timeouts(g_defaultTimeouts)
{
}

CSyncSession::~CSyncSession()
{
    CloseSocket();
}

void CSyncSession::SetDefaultTimeouts(const Timeouts& timeouts)
{
    g_defaultTimeouts = timeouts;
}

CSyncSession::Timeouts CSyncSession::DefaultTimeouts()
{
    return g_defaultTimeouts;
}

BOOL CSyncSession::Run()
{
    m_bRan = true;
    m_strProblem.Empty();
    m_bStopped = false;
    m_received.clear();
    m_settings = LoadSyncSettings();
    std::string address = syncwire::ToWire(m_settings.address).substr(0, 255);

    m_socket = socket();
    if (m_socket == INVALID_SOCKET) {
        Fail(Problem(L"No network connection can be made on this device."));
        Alert(m_strProblem);
        return FALSE;
    }
    IN_ADDR server = inet_addr(address.c_str());
    if (server == INADDR_NONE)
        server = gethostbyname(address.c_str());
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
    if (!m_strProblem.IsEmpty())
        Alert(m_strProblem);
    return TRUE;
}

BOOL CSyncSession::Login()
{
    if (Send(syncwire::Request(L"USER " + syncwire::LoginText(m_settings.userName))) < 0)
        return FALSE;
    return syncwire::IsConfirmation(Receive());
}

BOOL CSyncSession::SendPassword()
{
    // A password that did not open counts as none: its sealed form never travels.
    const CString password = m_settings.passwordReadable ? syncwire::LoginText(m_settings.password) : CString();
    if (Send(syncwire::Request(L"PASS " + password)) < 0)
        return FALSE;
    return syncwire::IsConfirmation(Receive());
}

BOOL CSyncSession::ReceiveInspections()
{
    const CString period = syncwire::PeriodName(m_nMode);
    if (period.IsEmpty())
        return TRUE;
    const int count = syncwire::InspectionCount(Ask(syncwire::Request(L"RECV " + period)));
    for (int i = 0; i < count && !m_bStopped; ++i) {
        ShowProgress(0, L"Receiving Inspections...");
        if (Send(syncwire::Request(L"INSP")) < 0)
            break;
        ReceiveInspection();
    }
    // A phase that did not end cleanly may have taken any answer for another.
    if (m_bStopped)
        m_strProblem += L"\r\rNothing received was stored.";
    else
        StoreReceived();
    m_received.clear();
    return TRUE;
}

BOOL CSyncSession::ReceiveInspection()
{
    ReceivedInspection received;
    received.number = Receive();
    for (int field = 1; field <= kFieldCount && !m_bStopped; ++field) {
        if (Send(syncwire::Request(L"FELD")) < 0)
            break;
        if (field == kTypeIdField)
            received.docTypeId = ReceiveInt();
        else if (field == kDateField)
            received.date = Receive();
        else
            received.texts.push_back(Receive());
    }
    // One without a number is read only to stay in step with the server.
    if (!m_bStopped && !received.number.IsEmpty())
        m_received.push_back(std::move(received));
    return TRUE;
}

void CSyncSession::StoreReceived()
{
    if (m_received.empty())
        return;
    // A failure ends the session, with the notice as its problem.
    CString why;
    const bool stored = KeepAllOrNothing(INSPECTION_DATABASE, why, [this] {
        for (const ReceivedInspection& received : m_received)
            if (!StoreInspection(received))
                return false;
        return true;
    });
    if (!stored)
        Fail(Problem(RolledBackText(L"The received inspections could not be stored.", why)));
}

bool CSyncSession::StoreInspection(const ReceivedInspection& received)
{
    CInspectionTable row;
    if (row.Execute(L"SELECT * FROM Inspection WHERE InspectionNum = ?", {received.number}) && row.GetRecordCount() > 0)
        row.GetRow(0);
    else
        row.AddNew();
    row.InspectionNum = received.number;
    CString* const textColumns[] = {
        &row.DwellingAddress, &row.ClientName,  &row.ClientsAgent,  &row.InspectionField4, &row.GeneralComment,
        &row.DocType,         &row.DwellingCSZ, &row.ClientAddress, &row.ClientCSZ,        &row.RealEstateCompany};
    for (size_t i = 0; i < std::size(textColumns) && i < received.texts.size(); ++i)
        *textColumns[i] = received.texts[i];
    row.DocTypeID = received.docTypeId;
    syncwire::ReceivedDate(received.date, row.InspectionDate);
    return row.Update() != FALSE;
}

BOOL CSyncSession::SendInspections()
{
    if (m_inspectionsToSend.empty() || m_bStopped)
        return TRUE;
    CString request;
    request.Format(L"SEND %d", static_cast<int>(m_inspectionsToSend.size()));
    if (!syncwire::IsConfirmation(Ask(syncwire::Request(request)))) {
        if (!m_bStopped)
            Fail(Problem(L"The server did not accept the inspections to send."));
        return TRUE;
    }
    for (const std::int32_t id : m_inspectionsToSend) {
        if (m_bStopped)
            break;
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
    if (row.SelectByID(inspectionId) && row.GetRecordCount() > 0)
        row.GetRow(0);
    const CString* const values[] = {&row.InspectionNum, &row.DwellingAddress,  &row.ClientName,
                                     &row.ClientsAgent,  &row.InspectionField4, &row.GeneralComment,
                                     &row.DocType,       &row.DwellingCSZ,      &row.ClientAddress,
                                     &row.ClientCSZ,     &row.RealEstateCompany};
    for (const CString* value : values) {
        if (m_bStopped)
            return TRUE;
        Ask(syncwire::Value(*value));
    }
    Send(syncwire::Value(L"DONE"));
    return TRUE;
}

BOOL CSyncSession::Logout()
{
    ShowProgress(100, L"Logging Out...");
    if (m_pProgress)
        m_pProgress->DestroyWindow();
    // Sent even after a failure; a server already gone makes it fail quietly.
    const std::string quit = syncwire::ToWire(syncwire::Request(L"QUIT"));
    return send(m_socket, quit.data(), static_cast<int>(quit.size())) >= 0;
}

int CSyncSession::Send(const CString& request)
{
    if (m_bStopped)
        return -1;
    // Every reply asked for has been read: anything waiting now was not asked for.
    switch (LookForUnaskedInput(m_socket)) {
    case UnaskedInput::Nothing:
        break;
    case UnaskedInput::Bytes:
        StopExchange(kOutOfStep);
        return -1;
    case UnaskedInput::Closed:
        StopExchange(kLost);
        return -1;
    }
    const std::string bytes = syncwire::ToWire(request);
    const int sent = send(m_socket, bytes.data(), static_cast<int>(bytes.size()));
    if (sent < 0)
        StopExchange(kLost);
    return sent < 0 ? -1 : sent;
}

CString CSyncSession::Receive()
{
    std::string bytes;
    return ReadReply(syncwire::kMaxReply, kTooLong, bytes) ? syncwire::ReplyText(bytes) : CString();
}

std::int32_t CSyncSession::ReceiveInt()
{
    std::string bytes;
    if (!ReadReply(4, kOutOfStep, bytes))
        return 0;
    if (bytes.size() == 4)
        return syncwire::FieldInteger(bytes);
    StopExchange(kOutOfStep);
    return 0;
}

bool CSyncSession::ReadReply(size_t maxBytes, const wchar_t* tooLong, std::string& bytes)
{
    if (m_bStopped)
        return false;
    switch (ReadSyncReply(m_socket, {m_timeouts.replyMs, m_timeouts.replyEndMs}, maxBytes, bytes)) {
    case SyncReplyStatus::Whole:
        return true;
    case SyncReplyStatus::TooLong:
        StopExchange(tooLong);
        return false;
    case SyncReplyStatus::NoAnswer:
    case SyncReplyStatus::Closed:
        break;
    }
    StopExchange(kLost);
    return false;
}

CString CSyncSession::Ask(const CString& request)
{
    if (Send(request) < 0)
        return CString();
    return Receive();
}

void CSyncSession::StopExchange(const wchar_t* reason)
{
    if (!m_bStopped)
        Fail(Problem(reason));
    m_bStopped = true;
}

void CSyncSession::ShowProgress(int position, const wchar_t* status)
{
    if (!m_pProgress)
        return;
    m_pProgress->SetStatus(status);
    m_pProgress->SetPos(position);
    m_pProgress->Redraw();
}

void CSyncSession::CloseSocket()
{
    if (m_socket != INVALID_SOCKET)
        closesocket(m_socket);
    m_socket = INVALID_SOCKET;
}

void CSyncSession::Fail(const CString& problem)
{
    if (m_strProblem.IsEmpty())
        m_strProblem = problem;
}
