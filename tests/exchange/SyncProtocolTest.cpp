/*
 * Checks the translation between wire bytes and the values a session works with, by literal input
 * and expected result, with no socket, server or database. On the way in, ReplyText turns raw
 * bytes into the text that the confirmation, count, date and protocol-reply checks read, while
 * JudgeReply and FieldInteger take the bytes themselves. On the way out, Request and Value put the
 * proper end on a text and ToWire turns it into bytes. The tests share no state, so their order
 * does not matter.
 */
#include "exchange/SyncProtocol.h"

#include <tuple>

#include <gtest/gtest.h>

#include "platform/database/DbDate.h"

using namespace syncwire;

namespace {

TEST(SyncProtocolTest, RepliesAreTakenAsTheyCame)
{
    // A lone end byte is how an empty value arrives, so it reads as no text; two of them are kept
    // as they came.
    EXPECT_TRUE(ReplyText("\x04").IsEmpty());
    EXPECT_EQ(ReplyText("\x04\x04"), CString(L"\x04\x04"));
    EXPECT_EQ(ReplyText("CNFM\r"), CString(L"CNFM\r"));
    EXPECT_EQ(ReplyText("caf\xe9"), CString(L"caf\u00e9"));
    // The length is given because a plain literal would end at its zero byte and the test would
    // see only "a".
    EXPECT_EQ(ReplyText(std::string_view("a\0b", 3)), CString(std::wstring(L"a\0b", 3)));
    EXPECT_TRUE(IsConfirmation(L"CNFM\r"));
    for (const wchar_t* other : {L"CNFM", L"CNFM\r\n", L"cnfm\r", L" CNFM\r", L""})
        EXPECT_FALSE(IsConfirmation(other));
}

TEST(SyncProtocolTest, TheCountFollowsCONTAndOneSeparator)
{
    const std::pair<const wchar_t*, int> cases[] = {
        {L"CONT 3\r", 3}, {L"CONT:12", 12}, {L"CONT  7", 7}, {L"CONT 0\r", 0},
        {L"CONT -2", 0},  {L"CONT", 0},     {L"CONT x9", 0}, {L"CONTINUE", 0},
        {L"cont 3", 0},   {L"NOPE 3", 0},   {L"", 0},        {L"CONT 99999999999", 2147483647}};
    for (const auto& [reply, count] : cases)
        EXPECT_EQ(InspectionCount(reply), count) << CString(reply).ToUtf8();
}

TEST(SyncProtocolTest, WhatCameSoFarIsWeighedAgainstTheReplysForm)
{
    using F = ReplyForm;
    using P = FormProgress;
    // Partial means that more bytes could still complete the form, Other that none can.
    // "12/19/202" may yet become a date, "12/19/2026" is one without any carriage return, and a
    // fifth year digit spoils it. An integer is complete at four bytes even if all are zero. Text
    // has no form of its own, so even "CNFM\r" is Other there.
    const std::tuple<ReplyForm, std::string_view, FormProgress> cases[] = {
        {F::Confirmation, "CNFM\r", P::Complete},
        {F::Confirmation, "CNF", P::Partial},
        {F::Confirmation, "CNFM\r\n", P::Other},
        {F::Confirmation, "NO", P::Other},
        {F::Count, "CO", P::Partial},
        {F::Count, "CONT 3", P::Partial},
        {F::Count, "CONT 3\r", P::Complete},
        {F::Count, "CONT\r", P::Complete},
        {F::Count, "CONT 3\rx", P::Other},
        {F::Count, "cont", P::Other},
        {F::Integer, std::string_view("\0\0\0", 3), P::Partial},
        {F::Integer, std::string_view("\0\0\0\0", 4), P::Complete},
        {F::Integer, "12345", P::Other},
        {F::Date, "1", P::Partial},
        {F::Date, "12/", P::Partial},
        {F::Date, "12/19/202", P::Partial},
        {F::Date, "12/19/2026", P::Complete},
        {F::Date, "1/5/2027\r", P::Complete},
        {F::Date, "123", P::Other},
        {F::Date, "1//2", P::Other},
        {F::Date, "/1/2026", P::Other},
        {F::Date, "12/19/20261", P::Other},
        {F::Date, "12/19/2026\rx", P::Other},
        {F::Text, "CNFM\r", P::Other},
    };
    for (const auto& [form, bytes, progress] : cases)
        EXPECT_EQ(JudgeReply(form, bytes), progress) << static_cast<int>(form) << " " << bytes;
}

TEST(SyncProtocolTest, AProtocolReplyIsKnownByItsWholeForm)
{
    for (const wchar_t* reply : {L"CNFM\r", L"OK\r", L"CONT 3\r", L"CONT:12\r", L"CONT  -7\r", L"CONT 0\r"})
        EXPECT_TRUE(IsProtocolReply(reply)) << CString(reply).ToUtf8();
    // These must stay ordinary values: a name such as "CONTRACTOR\r" begins like a count, and "OK"
    // or "CNFM" without the carriage return could be something an inspector typed.
    for (const wchar_t* value : {L"CNFM", L"OK", L"Ok\r", L"OK\r\n", L"CNFM\r ", L"CONTRACTOR\r", L"CONT\r", L"CONT 3",
                                 L"CONT 3x\r", L"CONT \r", L"Contract 3\r", L"", L"12 Elm St"})
        EXPECT_FALSE(IsProtocolReply(value)) << CString(value).ToUtf8();
}

// Month, day and year as ParseDate "Date Only" reads them, at midnight;
// the record is left as it was for a text without all three, a year that
// is not four digits, a month or day beyond what the record holds, or one
// that names no calendar day.
TEST(SyncProtocolTest, AReceivedDateIsReadUpToItsYear)
{
    // The large numbers guard against wrapping in the record's 16-bit fields: 65537 would become
    // month 1, 65538 day 2, and 67560 the year 2024 (67560 - 65536). Blanks before a number are
    // skipped, but a sign before the year is refused.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"1/2/2024", L"2024-01-02 00:00:00"},
        {L"1/2/2024 10:30", L"2024-01-02 00:00:00"},
        {L"1/2/2024\r\n", L"2024-01-02 00:00:00"},
        {L"12/31/1999\r", L"1999-12-31 00:00:00"},
        {L"2/29/2024", L"2024-02-29 00:00:00"},
        {L" 1/2/2024", L"2024-01-02 00:00:00"},
        {L"1/2/2024x", L"2024-01-02 00:00:00"},
        {L"1/2/ 2024", L"2024-01-02 00:00:00"},
        {L"1/2/2024/9", L"2024-01-02 00:00:00"},
        {L"1/2/24", nullptr},
        {L"12/19/202", nullptr},
        {L"1/2/67560", nullptr},
        {L"1/2/20245", nullptr},
        {L"1/2/+2024", nullptr},
        {L"1/2/24 2024", nullptr},
        {L"65537/2/2024", nullptr},
        {L"1/65538/2024", nullptr},
        {L"20240101", nullptr},
        {L"1/2", nullptr},
        {L"", nullptr},
        {L"13/1/2024", nullptr},
        {L"2/30/2024", nullptr},
        {L"1/2/0", nullptr},
        {L"/1/2024", nullptr},
        {L"1//2024", nullptr},
        {L"1/2/", nullptr},
        {L"someday", nullptr},
    };
    for (const auto& [text, expected] : cases) {
        // The record starts with a date and time unlike any expected one, so a success has to
        // clear the time and a refusal has to leave every field alone.
        SYSTEMTIME date{};
        date.wYear = 2023;
        date.wMonth = 6;
        date.wDay = 7;
        date.wHour = 15;
        date.wMinute = 45;
        date.wSecond = 27;
        EXPECT_EQ(ReceivedDate(text, date), expected != nullptr) << CString(text).ToUtf8();
        EXPECT_EQ(FormatDbDate(date).ToUtf8(), CString(expected ? expected : L"2023-06-07 15:45:27").ToUtf8())
            << CString(text).ToUtf8();
    }
}

TEST(SyncProtocolTest, TheTypeIdIsALittleEndianSignedInteger)
{
    // The lowest byte comes first: 01 02 03 04 gives 0x04030201, and fb ff ff ff is 0xFFFFFFFB,
    // which is -5 when signed.
    EXPECT_EQ(FieldInteger(std::string_view("\x07\x00\x00\x00", 4)), 7);
    EXPECT_EQ(FieldInteger(std::string_view("\x01\x02\x03\x04", 4)), 0x04030201);
    EXPECT_EQ(FieldInteger("\xfb\xff\xff\xff"), -5);
    EXPECT_EQ(FieldInteger(std::string_view("\x00\x00\x00\x80", 4)), INT32_MIN);
}

TEST(SyncProtocolTest, RequestsAndValuesEndTheirOwnWay)
{
    EXPECT_EQ(ToWire(Request(L"INSP")), "INSP\r");
    // An end byte inside a value would end it early on the wire, so it goes out as a question
    // mark, while line breaks pass. The literal is split because "\x04b" would be read as the
    // single character 0x4b.
    EXPECT_EQ(ToWire(Value(L"a\x04"
                           L"b\r\n")),
              "a?b\r\n\x04");
    EXPECT_EQ(ToWire(Value(L"")), "\x04");
    EXPECT_EQ(ToWire(L"\u20ac\u4e2d"), "\x80?");
    // A login text loses its line breaks and end bytes altogether instead of having them replaced.
    EXPECT_EQ(LoginText(L"\r\na\x04"
                        L"b\r"),
              CString(L"ab"));
    EXPECT_EQ(PeriodName(0), CString(L"today"));
    EXPECT_TRUE(PeriodName(3).IsEmpty());
}

}  // namespace
