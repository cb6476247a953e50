// The wire forms of the sync protocol, apart from the connection: requests
// end with a carriage return, values sent with the byte 0x04; every reply is
// outside input and read here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/CString.h"
#include "platform/text/SystemTime.h"

namespace syncwire {

// The most one reply may hold.
constexpr int kMaxReply = 2048;
constexpr wchar_t kValueEnd = 0x04;

// The bytes of a text in the ANSI code page, one a character.
std::string ToWire(const CString& text);
// A request: the text and a carriage return.
CString Request(const CString& text);
// A value of a sent inspection: a 0x04 inside becomes "?", one ends it.
CString Value(const CString& text);
// A user name or password as it may travel: without CR, LF and 0x04, which
// would end the request early.
CString LoginText(const CString& text);

// The text of one received reply: one character a byte, a 0 byte too; the
// single byte 0x04 is the empty text. Nothing is trimmed.
CString ReplyText(std::string_view bytes);
// Exactly "CNFM" and a carriage return.
bool IsConfirmation(const CString& reply);
// "CONT", a separator and the count; 0 for any other reply and for a count
// below 0.
int InspectionCount(const CString& reply);
// Four bytes, least significant first, two's complement.
std::int32_t FieldInteger(std::string_view fourBytes);
// A reply of the protocol itself: exactly "CNFM" or "OK" and a carriage
// return, or "CONT", a separator, a count and a carriage return.
bool IsProtocolReply(const CString& reply);
// A received date into the record at midnight, seconds included: month,
// day and year as ParseDate "Date Only" reads them, so whatever follows the
// year (a time, a line end) is left out. False, the record untouched, for a
// text without the two "/" that give all three, a year that is not four
// digits, a month or day the record would hold cut short, or a date that
// gives no calendar day.
bool ReceivedDate(const CString& text, SYSTEMTIME& date);
// A month/day/year whose year is not four digits ("1/2/24", "1/2/67560").
bool HasMisshapenYear(const CString& text);

// What the client knows of a reply's form before it comes.
enum class ReplyForm {
    Confirmation,  // "CNFM" and a carriage return
    Count,         // "CONT", the count and a carriage return
    Integer,       // four bytes
    Date,          // month/day/year, with no mark after it
    Text,          // a value: nothing marks its end
};
// How the bytes that came so far stand against the form: the whole of it,
// the start of it, or something else (a text is always something else).
enum class FormProgress { Complete, Partial, Other };
FormProgress JudgeReply(ReplyForm form, std::string_view bytes);
// "today", "week" or "all" for the periods 0, 1 and 2; empty otherwise.
CString PeriodName(int period);

}  // namespace syncwire
