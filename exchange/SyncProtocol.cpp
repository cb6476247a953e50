#include "exchange/SyncProtocol.h"

#include "common/Conversions.h"
#include "common/DateParse.h"
#include "platform/codepage/CodePage.h"
#include "platform/database/DbDate.h"

namespace syncwire {

std::string ToWire(const CString& text)
{
    return WideToAnsi(text.str());
}

CString Request(const CString& text)
{
    CString request = text;
    request += L"\r";
    return request;
}

CString Value(const CString& text)
{
    CString value = text;
    value.Replace(kValueEnd, L'?');
    value += CString(std::wstring(1, kValueEnd));
    return value;
}

CString LoginText(const CString& text)
{
    CString login = text;
    for (const wchar_t ch : {L'\r', L'\n', kValueEnd})
        login.Remove(ch);
    return login;
}

CString ReplyText(std::string_view bytes)
{
    if (bytes.size() == 1 && bytes[0] == static_cast<char>(kValueEnd))
        return CString();
    // Every byte as it came, a zero too: a received value that holds one is
    // refused before anything is stored.
    return CString(AnsiToWide(bytes));
}

bool IsConfirmation(const CString& reply)
{
    return reply == L"CNFM\r";
}

int InspectionCount(const CString& reply)
{
    if (reply.Left(4) != L"CONT")
        return 0;
    const LONG count = StringToLong(reply.Mid(5));
    return count > 0 ? static_cast<int>(count) : 0;
}

std::int32_t FieldInteger(std::string_view fourBytes)
{
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4 && i < fourBytes.size(); ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(fourBytes[i])) << (8 * i);
    return static_cast<std::int32_t>(value);
}

namespace {

// Month, day and year digits of a date reply: one or two, one or two, four.
constexpr size_t kDateDigits[] = {2, 2, 4};

FormProgress DateProgress(std::string_view bytes)
{
    size_t part = 0, digits = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        if (ch >= '0' && ch <= '9' && digits < kDateDigits[part]) {
            ++digits;
        } else if (ch == '/' && part < 2 && digits > 0) {
            ++part;
            digits = 0;
        } else if (ch == '\r' && part == 2 && digits == 4 && i + 1 == bytes.size()) {
            return FormProgress::Complete;
        } else {
            return FormProgress::Other;
        }
    }
    return part == 2 && digits == 4 ? FormProgress::Complete : FormProgress::Partial;
}

FormProgress PrefixProgress(std::string_view whole, std::string_view bytes)
{
    if (bytes == whole)
        return FormProgress::Complete;
    return whole.starts_with(bytes) ? FormProgress::Partial : FormProgress::Other;
}

FormProgress CountProgress(std::string_view bytes)
{
    constexpr std::string_view kCont = "CONT";
    if (bytes.size() <= kCont.size())
        return kCont.starts_with(bytes) ? FormProgress::Partial : FormProgress::Other;
    if (!bytes.starts_with(kCont))
        return FormProgress::Other;
    const size_t end = bytes.find('\r');
    if (end == std::string_view::npos)
        return FormProgress::Partial;
    return end + 1 == bytes.size() ? FormProgress::Complete : FormProgress::Other;
}

}  // namespace

bool IsProtocolReply(const CString& reply)
{
    if (IsConfirmation(reply) || reply == L"OK\r")
        return true;
    // "CONT", one separator, then the count as InspectionCount reads it.
    const std::wstring& text = reply.str();
    if (text.size() < 7 || !text.starts_with(L"CONT") || !text.ends_with(L"\r"))
        return false;
    size_t i = 5;
    while (i < text.size() && text[i] == L' ')
        ++i;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    const size_t digits = i;
    while (i < text.size() && text[i] >= L'0' && text[i] <= L'9')
        ++i;
    return i > digits && i + 1 == text.size();
}

namespace {

// The month, day and year texts of a month/day/year, as ParseDate cuts them;
// false without the two "/".
bool DateParts(const CString& text, CString& month, CString& day, CString& year)
{
    const int firstSlash = text.Find(L'/');
    const int secondSlash = firstSlash < 0 ? -1 : text.Find(L'/', firstSlash + 1);
    if (secondSlash < 0)
        return false;
    month = text.Left(firstSlash);
    day = text.Mid(firstSlash + 1, secondSlash - firstSlash - 1);
    year = text.Mid(secondSlash + 1);
    return true;
}

// Four digits after any leading blanks, and no fifth: what follows them
// (a time, a line end) is not part of the year.
bool IsFourDigitYear(CString year)
{
    const std::wstring& digits = year.TrimLeft().str();
    auto isDigit = [&digits](size_t i) { return i < digits.size() && digits[i] >= L'0' && digits[i] <= L'9'; };
    return isDigit(0) && isDigit(1) && isDigit(2) && isDigit(3) && !isDigit(4);
}

// Whether the record holds the number as it was sent, not cut to 16 bits.
bool HoldsAsSent(WORD field, const CString& number)
{
    return StringToLong(number) == static_cast<LONG>(field);
}

}  // namespace

bool HasMisshapenYear(const CString& text)
{
    CString month, day, year;
    return DateParts(text, month, day, year) && !IsFourDigitYear(year);
}

bool ReceivedDate(const CString& text, SYSTEMTIME& date)
{
    // Without both "/" the parser keeps its defaults of 10 July 1066 for
    // what is missing: a day nobody sent.
    CString month, day, year;
    if (!DateParts(text, month, day, year) || !IsFourDigitYear(year))
        return false;
    SYSTEMTIME parsed = date;
    ParseDate(L"Date Only", text, parsed);
    parsed.wSecond = 0;
    parsed.wMilliseconds = 0;
    if (!HoldsAsSent(parsed.wMonth, month) || !HoldsAsSent(parsed.wDay, day))
        return false;
    SYSTEMTIME check{};
    if (!ParseDbDate(FormatDbDate(parsed), check))
        return false;
    date = parsed;
    return true;
}

FormProgress JudgeReply(ReplyForm form, std::string_view bytes)
{
    switch (form) {
    case ReplyForm::Confirmation:
        return PrefixProgress("CNFM\r", bytes);
    case ReplyForm::Count:
        return CountProgress(bytes);
    case ReplyForm::Integer:
        return bytes.size() == 4 ? FormProgress::Complete
                                 : (bytes.size() < 4 ? FormProgress::Partial : FormProgress::Other);
    case ReplyForm::Date:
        return DateProgress(bytes);
    case ReplyForm::Text:
        break;
    }
    return FormProgress::Other;
}

CString PeriodName(int period)
{
    switch (period) {
    case 0:
        return L"today";
    case 1:
        return L"week";
    case 2:
        return L"all";
    default:
        return CString();
    }
}

}  // namespace syncwire
