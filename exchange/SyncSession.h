// One session with the sync server: connect, log in, receive the inspections
// of a period into the Inspection table, send the marked ones, log out. It
// runs on the GUI thread with blocking calls and shows its progress; each
// wait for the server is bounded by a time-out. What it receives is written
// in one transaction when the replies stayed in step with the requests,
// each inspection as it came; one that no column can hold is left out and
// named. Whatever the receive did, the marked inspections are sent while
// the connection stands.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange/ReceivedInspection.h"
#include "exchange/SyncProtocol.h"
#include "exchange/SyncReplyReader.h"
#include "exchange/SyncSettings.h"
#include "platform/sockets/Winsock.h"
#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

class CInspectionTable;
class CProgressDlg;

class CSyncSession {
public:
    struct Timeouts {
        int connectMs = 10000;
        // The wait for a reply's first byte, and again the most its rest may take.
        int replyMs = 30000;
        // A reply that may still be arriving (long, in pieces, or the start
        // of a known form) has ended when nothing more came for this long:
        // longer than a lost segment takes to come again on a poor link,
        // where a retransmission waits up to 2 s.
        int retransmitMs = 2500;
        // The least quiet time that ends a short reply that came in one
        // piece; it is four times the login's round trip on a slower link.
        // A server sends such a reply in one segment; one that writes it in
        // two has its second piece held until the first is acknowledged,
        // which this system may delay by 40 ms, plus a round trip.
        int quietFloorMs = 60;
    };

    // period: 0 today's inspections, 1 this week's, 2 all; any other value
    // receives nothing. The inspections to send are kept in order.
    CSyncSession(int period, std::vector<std::int32_t> inspectionsToSend);
    ~CSyncSession();
    CSyncSession(const CSyncSession&) = delete;
    CSyncSession& operator=(const CSyncSession&) = delete;

    void SetTimeouts(const Timeouts& timeouts) { m_timeouts = timeouts; }
    // The time-outs sessions made from now on start with.
    static void SetDefaultTimeouts(const Timeouts& timeouts);
    static Timeouts DefaultTimeouts();

    // FALSE when no connection could be attempted (no socket, an address that
    // cannot be resolved); TRUE after an attempt. Every failure is said in a
    // message once the progress window is gone.
    BOOL Run();
    // Whether the last Run went through without a failure.
    bool Succeeded() const { return m_bRan && m_problems.empty(); }
    // The inspections of the last Run that went out whole and whose last
    // value the server answered, in the order sent.
    const std::vector<std::int32_t>& SentInspections() const { return m_sent; }

    BOOL Login();
    BOOL SendPassword();
    BOOL ReceiveInspections();
    BOOL ReceiveInspection();
    BOOL SendInspections();
    BOOL SendInspection(std::int32_t inspectionId);
    BOOL Logout();

    // The text in the ANSI code page, whole: its byte count, or -1.
    int Send(const CString& request);
    // One reply of at most 2048 bytes, read until it is whole in its form or
    // the server stopped sending; empty when none came, and the exchange stops.
    CString Receive(syncwire::ReplyForm form = syncwire::ReplyForm::Text);
    // A reply of exactly four bytes, the integer; 0 otherwise, and the
    // exchange stops.
    std::int32_t ReceiveInt();

private:
    // The request, then one reply of that form.
    CString Ask(const CString& request, syncwire::ReplyForm form);
    // A login request and its confirmation; its round trip sets the quiet
    // time of short replies.
    bool Confirmed(const CString& request);
    // One reply's bytes; false, the exchange stopped, when it did not come
    // whole. tooLong says what a reply over maxBytes means.
    bool ReadReply(syncwire::ReplyForm form, size_t maxBytes, const wchar_t* tooLong, std::string& bytes);
    // Reads one reply of the send phase, which nobody examines.
    void SkipReply();
    // Stops the rest of the phase with the reason: its replies can no longer
    // be trusted. Sending may still start afresh.
    void StopExchange(const CString& reason);
    // The connection is gone: only QUIT is still tried.
    void LoseConnection();
    // After a phase that stopped: waits until the server has been quiet, so
    // that what it still sends of that phase is not taken for a reply of the
    // next; false when the connection is gone.
    bool SettleAfterStop();
    void ShowProgress(int position, const wchar_t* status);
    void CloseSocket();
    // Keeps the problem, once; all are reported in one message at the end.
    void Fail(const CString& problem);
    // The message of the problems kept, or empty; once the server accepted
    // the send, it also says how many of the marked inspections went out.
    CString ProblemText() const;
    // Checks one received inspection: out of step stops the receive, one
    // that cannot be stored is left out and noted.
    void TakeReceived(ReceivedInspection received);
    // An inspection left out may hold the rest of a value cut short, taken
    // for the next value: then the last reply is still to come, and the
    // receive was out of step when anything comes after it.
    void LookForLateReply();
    // Writes the received inspections in one transaction, all or none.
    void StoreReceived();
    // Writes one received inspection into the row with its number, or a new row.
    static bool StoreInspection(const ReceivedInspection& received);

    int m_nMode;
    std::vector<std::int32_t> m_inspectionsToSend;
    SyncSettings m_settings;
    Timeouts m_timeouts;
    winsock::SOCKET m_socket = winsock::INVALID_SOCKET;
    std::unique_ptr<CProgressDlg> m_pProgress;
    std::optional<SyncReplyReader> m_reader;
    // The shortest login round trip so far; -1 before the first.
    int m_roundTripMs = -1;
    std::vector<ReceivedInspection> m_received;
    // The inspections left out of the receive, each named with its reason.
    std::vector<CString> m_leftOut;
    // The count the server announced and how many of them have come.
    int m_nAnnounced = 0;
    int m_nCame = 0;
    // While inspections are received: whether a value was taken as whole
    // after the short quiet time.
    bool m_bReceiving = false;
    bool m_bTookValueAfterQuiet = false;
    // From the send confirmation on, replies are read without examining them.
    bool m_bSkippingReplies = false;
    std::vector<std::int32_t> m_sent;
    bool m_bStopped = false;
    bool m_bLost = false;
    bool m_bRan = false;
    std::vector<CString> m_problems;
};
