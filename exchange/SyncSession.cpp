#include "exchange/SyncSession.h"

#include <algorithm>
#include <chrono>

#include "common/ui/Messages.h"
#include "common/ui/ProgressDlg.h"
#include "common/ui/RollbackNotice.h"
#include "datastore/DbTransaction.h"
#include "datastore/InspectionTable.h"

using namespace winsock;

namespace {

// Fields 1 to 9 and 11 are texts; 10 is the inspection type's ID, 12 the date.
constexpr int kFieldCount = 12;
constexpr int kTypeIdField = 10;
constexpr int kDateField = 12;

const wchar_t kLost[] = L"The connection to the server was lost or it stopped answering.";
const wchar_t kTooLong[] = L"A reply from the server was longer than the 2048 bytes a reply may hold.";
const wchar_t kOutOfStep[] = L"The server's replies fell out of step with the requests.";
const wchar_t kOutOfStepIn[] = L"The server's replies fell out of step with the requests: in ";
const wchar_t kNothingStored[] = L"Nothing received was stored.";
// The left-out inspections a message names one by one.
constexpr size_t kLeftOutNamed = 10;
const wchar_t kNotInTime[] = L"The server did not answer in time.";
const wchar_t kCutShort[] =
    L"The server sent a short reply in pieces, so a value before it may have been taken cut short.";

CSyncSession::Timeouts g_defaultTimeouts;

// How many of the marked inspections went out, after the server accepted them.
CString SentText(size_t sent, size_t marked)
{
    CString text;
    if (sent == marked && marked == 1)
        text = L"The marked inspection was sent.";
    else if (sent == marked)
        text.Format(L"The %d marked inspections were sent.", static_cast<int>(marked));
    else
        text.Format(L"%d of the %d marked inspections %s sent; those not sent stay marked.", static_cast<int>(sent),
                    static_cast<int>(marked), sent == 1 ? L"was" : L"were");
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
    m_problems.clear();
    m_bStopped = m_bLost = false;
    m_bReceiving = m_bTookValueAfterQuiet = m_bSkippingReplies = false;
    m_roundTripMs = -1;
    m_received.clear();
    m_leftOut.clear();
    m_sent.clear();
    m_settings = LoadSyncSettings();
    std::string address = syncwire::ToWire(m_settings.address).substr(0, 255);

    m_socket = socket();
    if (m_socket == INVALID_SOCKET) {
        Fail(L"No network connection can be made on this device.");
        Alert(ProblemText());
        return FALSE;
    }
    IN_ADDR server = inet_addr(address.c_str());
    if (server == INADDR_NONE)
        server = gethostbyname(address.c_str());
    if (server == INADDR_NONE) {
        CloseSocket();
        Fail(L"The server address could not be found.");
        Alert(ProblemText());
        return FALSE;
    }
    if (connect(m_socket, server, static_cast<std::uint16_t>(m_settings.port), m_timeouts.connectMs) != 0) {
        Fail(L"Connection timed out.");
        Alert(ProblemText());
        CloseSocket();
        return TRUE;
    }
    SetSendTimeout(m_socket, m_timeouts.replyMs);
    SetReceiveTimeout(m_socket, m_timeouts.replyMs);
    m_reader.emplace(m_socket, SyncReplyTimes{m_timeouts.replyMs, m_timeouts.quietFloorMs, m_timeouts.retransmitMs});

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
    } else if (!m_bStopped) {
        Fail(L"The server did not accept the user name or password.");
    }
    Logout();
    CloseSocket();
    if (!m_problems.empty())
        Alert(ProblemText());
    return TRUE;
}

BOOL CSyncSession::Login()
{
    return Confirmed(L"USER " + syncwire::LoginText(m_settings.userName));
}

BOOL CSyncSession::SendPassword()
{
    // A password that did not open counts as none: its sealed form never travels.
    const CString password = m_settings.passwordReadable ? syncwire::LoginText(m_settings.password) : CString();
    return Confirmed(L"PASS " + password);
}

bool CSyncSession::Confirmed(const CString& request)
{
    const auto start = std::chrono::steady_clock::now();
    if (Send(syncwire::Request(request)) < 0)
        return false;
    const bool confirmed = syncwire::IsConfirmation(Receive(syncwire::ReplyForm::Confirmation));
    if (m_bStopped)
        return false;
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    const int roundTripMs = static_cast<int>(took.count());
    m_roundTripMs = m_roundTripMs < 0 ? roundTripMs : std::min(m_roundTripMs, roundTripMs);
    const int longest = std::max(m_timeouts.quietFloorMs, m_timeouts.retransmitMs);
    m_reader->SetQuietMs(std::clamp(4 * m_roundTripMs, m_timeouts.quietFloorMs, longest));
    return confirmed;
}

BOOL CSyncSession::ReceiveInspections()
{
    const CString period = syncwire::PeriodName(m_nMode);
    if (period.IsEmpty())
        return TRUE;
    m_nAnnounced = syncwire::InspectionCount(Ask(syncwire::Request(L"RECV " + period), syncwire::ReplyForm::Count));
    m_nCame = 0;
    m_bReceiving = true;
    for (int i = 0; i < m_nAnnounced && !m_bStopped; ++i) {
        ShowProgress(0, L"Receiving Inspections...");
        if (Send(syncwire::Request(L"INSP")) < 0)
            break;
        ReceiveInspection();
    }
    m_bReceiving = false;
    if (!m_bStopped && !m_leftOut.empty())
        LookForLateReply();
    // A phase that did not end cleanly may have taken any answer for another.
    if (m_bStopped)
        Fail(kNothingStored);
    else
        StoreReceived();
    m_received.clear();
    m_leftOut.clear();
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
            received.date = Receive(syncwire::ReplyForm::Date);
        else
            received.texts.push_back(Receive());
    }
    if (!m_bStopped)
        TakeReceived(std::move(received));
    return TRUE;
}

void CSyncSession::TakeReceived(ReceivedInspection received)
{
    const CString named = NamedInspection(received, ++m_nCame, m_nAnnounced);
    const CString outOfStep = OutOfStepProblem(received);
    if (!outOfStep.IsEmpty()) {
        StopExchange(kOutOfStepIn + named + L", " + outOfStep + L".");
        return;
    }
    const CString unstorable = UnstorableProblem(received);
    if (unstorable.IsEmpty())
        m_received.push_back(std::move(received));
    else
        m_leftOut.push_back(named + L": " + unstorable + L".");
}

void CSyncSession::LookForLateReply()
{
    switch (m_reader->TakeLate()) {
    case SyncReplyStatus::NoAnswer:
        break;
    case SyncReplyStatus::Whole:
        StopExchange(kOutOfStep);
        break;
    default:
        LoseConnection();
    }
}

void CSyncSession::StoreReceived()
{
    CString why;
    const bool stored = m_received.empty() || KeepAllOrNothing(INSPECTION_DATABASE, why, [this] {
                            for (const ReceivedInspection& received : m_received)
                                if (!StoreInspection(received))
                                    return false;
                            return true;
                        });
    if (!stored) {
        Fail(RolledBackText(L"The received inspections could not be stored.", why));
        return;
    }
    if (m_leftOut.empty())
        return;
    CString text;
    text.Format(L"%d of the %d inspections received were stored. Left out:", static_cast<int>(m_received.size()),
                m_nCame);
    for (size_t i = 0; i < m_leftOut.size() && i < kLeftOutNamed; ++i)
        text += L"\r" + m_leftOut[i];
    if (m_leftOut.size() > kLeftOutNamed) {
        CString more;
        more.Format(L"\rand %d more.", static_cast<int>(m_leftOut.size() - kLeftOutNamed));
        text += more;
    }
    Fail(text);
}

bool CSyncSession::StoreInspection(const ReceivedInspection& received)
{
    CInspectionTable row;
    if (row.Execute(L"SELECT * FROM Inspection WHERE InspectionNum = ?", {received.number}) && row.GetRecordCount() > 0)
        row.GetRow(0);
    else
        row.AddNew();
    row.InspectionNum = received.number;
    for (size_t i = 0; i < kInspectionTextColumns.size() && i < received.texts.size(); ++i)
        row.*kInspectionTextColumns[i].member = received.texts[i];
    row.DocTypeID = received.docTypeId;
    // Checked when it was received.
    syncwire::ReceivedDate(received.date, row.InspectionDate);
    return row.Update() != FALSE;
}

BOOL CSyncSession::SendInspections()
{
    // A receive that stopped keeps nothing from going out but a lost connection.
    if (m_inspectionsToSend.empty() || m_bLost || (m_bStopped && !SettleAfterStop()))
        return TRUE;
    CString request;
    request.Format(L"SEND %d", static_cast<int>(m_inspectionsToSend.size()));
    if (!syncwire::IsConfirmation(Ask(syncwire::Request(request), syncwire::ReplyForm::Confirmation))) {
        if (!m_bStopped)
            Fail(L"The server did not accept the inspections to send.");
        return TRUE;
    }
    m_bSkippingReplies = true;
    for (const std::int32_t id : m_inspectionsToSend) {
        if (m_bStopped)
            break;
        ShowProgress(50, L"Sending Inspections...");
        SendInspection(id);
        SkipReply();
        if (!m_bStopped)
            m_sent.push_back(id);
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
    std::vector<const CString*> values{&row.InspectionNum};
    for (const InspectionTextColumn& column : kInspectionTextColumns)
        values.push_back(&(row.*column.member));
    for (const CString* value : values) {
        if (Send(syncwire::Value(*value)) < 0)
            return TRUE;
        SkipReply();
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
    const bool sent = send(m_socket, quit.data(), static_cast<int>(quit.size())) >= 0;
    // The replies of the send phase are not waited out, so the server may
    // still be reading values: it closes when it has read the QUIT.
    if (sent && m_bSkippingReplies && !m_bStopped)
        m_reader->AwaitClose();
    return sent;
}

int CSyncSession::Send(const CString& request)
{
    if (m_bStopped)
        return -1;
    if (m_bSkippingReplies) {
        // Whatever came late belongs to the replies nobody examines.
        if (!m_reader->Drain()) {
            LoseConnection();
            return -1;
        }
    } else {
        switch (LookForUnaskedInput(m_socket)) {
        // Every reply asked for has been read: anything waiting now was not asked for.
        case UnaskedInput::Nothing:
            break;
        case UnaskedInput::Bytes:
            StopExchange(kOutOfStep);
            return -1;
        case UnaskedInput::Closed:
            LoseConnection();
            return -1;
        }
    }
    const std::string bytes = syncwire::ToWire(request);
    const int sent = send(m_socket, bytes.data(), static_cast<int>(bytes.size()));
    if (sent < 0)
        LoseConnection();
    return sent < 0 ? -1 : sent;
}

CString CSyncSession::Receive(syncwire::ReplyForm form)
{
    std::string bytes;
    return ReadReply(form, syncwire::kMaxReply, kTooLong, bytes) ? syncwire::ReplyText(bytes) : CString();
}

std::int32_t CSyncSession::ReceiveInt()
{
    // A whole integer is its four bytes: fewer never came whole, more are too long.
    std::string bytes;
    return ReadReply(syncwire::ReplyForm::Integer, 4, kOutOfStep, bytes) ? syncwire::FieldInteger(bytes) : 0;
}

bool CSyncSession::ReadReply(syncwire::ReplyForm form, size_t maxBytes, const wchar_t* tooLong, std::string& bytes)
{
    if (m_bStopped || !m_reader)
        return false;
    const bool sawShortPieces = m_reader->SawShortPieces();
    const SyncReplyStatus status = m_reader->Read(form, maxBytes, bytes);
    // The first short reply seen in pieces shows a server that cuts its
    // replies: a value taken as whole after the short quiet time may have
    // been its first piece, and this reply may start with the rest of it.
    // (A reply that started in its known form did not; an integer that
    // started with the rest of a value is too long anyway.)
    if (m_bReceiving && m_bTookValueAfterQuiet && !sawShortPieces && m_reader->SawShortPieces() &&
        !m_reader->LastStartedInForm()) {
        StopExchange(kCutShort);
        return false;
    }
    if (m_bReceiving && status == SyncReplyStatus::Whole && m_reader->LastEndedByQuiet())
        m_bTookValueAfterQuiet = true;
    switch (status) {
    case SyncReplyStatus::Whole:
        return true;
    case SyncReplyStatus::TooLong:
        StopExchange(tooLong);
        return false;
    case SyncReplyStatus::Incomplete:
        // A date cut short is a value that is not a date, and its check says
        // so; an integer that is not one is out of step; the rest of a
        // confirmation or count that never came is a server too slow.
        if (form == syncwire::ReplyForm::Date)
            return true;
        StopExchange(form == syncwire::ReplyForm::Integer ? kOutOfStep : kNotInTime);
        return false;
    case SyncReplyStatus::NoAnswer:
        break;
    case SyncReplyStatus::Closed:
        LoseConnection();
        return false;
    }
    StopExchange(kLost);
    return false;
}

void CSyncSession::SkipReply()
{
    if (m_bStopped)
        return;
    const SyncReplyStatus status = m_reader->Skip();
    if (status == SyncReplyStatus::Closed)
        LoseConnection();
    else if (status != SyncReplyStatus::Whole)
        StopExchange(kLost);
}

CString CSyncSession::Ask(const CString& request, syncwire::ReplyForm form)
{
    if (Send(request) < 0)
        return CString();
    return Receive(form);
}

void CSyncSession::StopExchange(const CString& reason)
{
    if (!m_bStopped)
        Fail(reason);
    m_bStopped = true;
}

void CSyncSession::LoseConnection()
{
    // Said even when another reason stopped the phase first: it is why
    // nothing more goes to the server.
    Fail(kLost);
    m_bStopped = m_bLost = true;
}

bool CSyncSession::SettleAfterStop()
{
    if (!m_reader->Settle()) {
        LoseConnection();
        return false;
    }
    m_bStopped = false;
    return true;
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
    if (std::find(m_problems.begin(), m_problems.end(), problem) == m_problems.end())
        m_problems.push_back(problem);
}

CString CSyncSession::ProblemText() const
{
    if (m_problems.empty())
        return CString();
    CString text = L"ERROR:";
    for (const CString& problem : m_problems)
        text += L"\r\r" + problem;
    if (m_bSkippingReplies)
        text += L"\r\r" + SentText(m_sent.size(), m_inspectionsToSend.size());
    return text;
}
