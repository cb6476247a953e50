#include "common/DateParse.h"

#include "common/Conversions.h"

namespace {

// The text before the first "/" goes to head and the text after it stays
// in rest; false, with both unchanged, when there is no "/".
bool CutAtSlash(CString& rest, CString& head)
{
    const int slash = rest.Find(L'/');
    if (slash < 0)
        return false;
    head = rest.Left(slash);
    rest = rest.Mid(slash + 1);
    return true;
}

WORD LowWord(const CString& number)
{
    return static_cast<WORD>(StringToLong(number));
}

}  // namespace

void ParseDate(const CString& format, const CString& text, SYSTEMTIME& date)
{
    CString year = L"1066", month = L"07", day = L"10";
    const CString hour = L"00", minute = L"00";
    if (format == L"Date Only") {
        CString rest = text;
        if (CutAtSlash(rest, month) && CutAtSlash(rest, day))
            year = rest;
    }
    date.wYear = LowWord(year);
    date.wMonth = LowWord(month);
    date.wDay = LowWord(day);
    date.wHour = LowWord(hour);
    date.wMinute = LowWord(minute);
}
