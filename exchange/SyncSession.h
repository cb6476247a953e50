// One session with the sync server: connect, log in, receive the inspections
// of a period into the Inspection table, send the marked ones, log out. It
// runs on the GUI thread with blocking calls and shows its progress; each
// wait for the server is bounded by a time-out. What it receives is written
// only when the whole receive phase went well, in one transaction.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
        // A reply has ended when nothing more came for this long after its
        // last byte. Every reply waits it out, so it is kept short; it still
        // outlasts a reply's pieces on a slow link: a delayed second packet
        // (300 ms apart has been seen) or one resent after a loss (at least
        // 200 ms on most systems, plus the round trip).
        int replyEndMs = 500;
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
    bool Succeeded() const { return m_bRan && m_strProblem.IsEmpty(); }

    BOOL Login();
    BOOL SendPassword();
    BOOL ReceiveInspections();
    BOOL ReceiveInspection();
    BOOL SendInspections();
    BOOL SendInspection(std::int32_t inspectionId);
    BOOL Logout();

    // The text in the ANSI code page, whole: its byte count, or -1.
    int Send(const CString& request);
    // One reply of at most 2048 bytes, read until the server stopped
    // sending; empty when none came, and the exchange stops.
    CString Receive();
    // A reply of exactly four bytes, the integer; 0 otherwise, and the
    // exchange stops.
    std::int32_t ReceiveInt();

private:
    // One inspection as it came, kept until the receive phase has ended.
    struct ReceivedInspection {
        CString number;
        std::vector<CString> texts;  // the text answers, in order
        std::int32_t docTypeId = 0;
        CString date;
    };

    // The request, then one reply.
    CString Ask(const CString& request);
    // One reply's bytes; false, the exchange stopped, when it did not come
    // whole. tooLong says what a reply over maxBytes means.
    bool ReadReply(size_t maxBytes, const wchar_t* tooLong, std::string& bytes);
    // Stops the rest of the exchange with the reason; only QUIT still goes.
    void StopExchange(const wchar_t* reason);
    void ShowProgress(int position, const wchar_t* status);
    void CloseSocket();
    // Keeps the first problem; it is reported when the session ends.
    void Fail(const CString& problem);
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
    std::vector<ReceivedInspection> m_received;
    bool m_bStopped = false;
    bool m_bRan = false;
    CString m_strProblem;
};
