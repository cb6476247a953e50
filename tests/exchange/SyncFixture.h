// Sessions against the fake server on 127.0.0.1, on the starter databases
// of a fresh device folder, with message boxes recorded. Every session made
// meanwhile, the dialog's too, has the short time-outs of the fake server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datastore/InspectionTable.h"
#include "exchange/SyncSession.h"
#include "exchange/SyncSettings.h"
#include "tests/support/FakeSyncServer.h"
#include "tests/support/InspectionBuilder.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDevice.h"

class SyncTest : public TempDeviceTest {
protected:
    SyncTest();
    ~SyncTest() override;

    // Stores the connection settings with the server's port.
    void UseSettings(std::uint16_t port, const CString& userName = L"inspector", const CString& password = L"s3cret",
                     const CString& address = L"127.0.0.1");
    // Every reply of the script in two pieces, the first splitAt bytes long
    // (-1: half), a pause apart that the sessions' retransmission wait outlasts.
    void SplitReplies(SyncScript& script, int splitAt);
    // One session of the period on the server; what it counted as sent into sent.
    BOOL RunSession(int period, std::vector<std::int32_t> toSend = {}, bool* succeeded = nullptr,
                    std::vector<std::int32_t>* sent = nullptr);
    // The stored Pswrd column as it is.
    CString StoredPassword();
    void SetStoredPassword(const CString& value);
    // The inspections with that number, in table order.
    int CountInspections(const CString& number);
    // Loads the first inspection with that number into row; false when none.
    bool LoadInspection(const CString& number, CInspectionTable& row);
    // The stored InspectionDate text of the first inspection with that number.
    CString StoredDate(const CString& number);
    std::vector<CString> MessageTexts() const;
    // The InspectionNums the server read in the send phases of its
    // sessions, each with its values to "DONE"; empty when it confirmed no
    // send.
    static std::vector<std::string> SentNumbers(const std::vector<std::string>& transcript);

    ScriptedUi ui;
    InspectionBuilder builder;

private:
    const CSyncSession::Timeouts m_defaultTimeouts = CSyncSession::DefaultTimeouts();
};
