// One session with the sync server: connect, log in, receive the inspections
// of a period into the Inspection table, send the marked ones, log out. It
// runs on the GUI thread with blocking calls and shows its progress; each
// wait for the server is bounded by a time-out.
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
        int replyMs = 30000;
    };

    // period: 0 today's inspections, 1 this week's, 2 all; any other value
    // receives nothing. The inspections to send are kept in order.
    CSyncSession(int period, std::vector<std::int32_t> inspectionsToSend);
    ~CSyncSession();
    CSyncSession(const CSyncSession&) = delete;
    CSyncSession& operator=(const CSyncSession&) = delete;

    void SetTimeouts(const Timeouts& timeouts) { m_timeouts = timeouts; }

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
    // One reply of at most 2048 bytes; empty when none came.
    CString Receive();
    // A four-byte integer; 0 when fewer bytes came.
    std::int32_t ReceiveInt();

private:
    // The request, then one reply.
    CString Ask(const CString& request);
    // Stops the rest of the exchange: the server is gone or did not answer.
    void LoseConnection();
    void ShowProgress(int position, const wchar_t* status);
    void CloseSocket();
    // Keeps the first problem; it is reported when the session ends.
    void Fail(const CString& problem);
    // Writes one received inspection into the row with its number, or a new row.
    void StoreInspection(const CString& number, const std::vector<CString>& texts, std::int32_t docTypeId,
                         const CString& date);

    int m_nMode;
    std::vector<std::int32_t> m_inspectionsToSend;
    SyncSettings m_settings;
    Timeouts m_timeouts;
    winsock::SOCKET m_socket = winsock::INVALID_SOCKET;
    std::unique_ptr<CProgressDlg> m_pProgress;
    bool m_bConnectionLost = false;
    bool m_bRan = false;
    CString m_strProblem;
};
