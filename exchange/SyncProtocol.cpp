#include "exchange/SyncProtocol.h"

#include "common/Conversions.h"
#include "common/DateParse.h"
#include "exchange/ReceivedText.h"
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
    return ReceivedText(bytes);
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

bool ReceivedDate(const CString& text, SYSTEMTIME& date)
{
    // A part left out would take the parser's default of 10 July 1066.
    const int firstSlash = text.Find(L'/');
    if (firstSlash < 0 || text.Find(L'/', firstSlash + 1) < 0)
        return false;
    SYSTEMTIME parsed = date;
    ParseDate(L"Date Only", text, parsed);
    SYSTEMTIME check{};
    if (parsed.wYear == 0 || !ParseDbDate(FormatDbDate(parsed), check))
        return false;
    date = parsed;
    return true;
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
