/*
 * Turns a SYSTEMTIME into the stored date text and back. Formatting writes the fields as they are
 * and leaves the milliseconds out. Parsing moves one position through the text with two small
 * helpers and fills the caller's time only after the last check has passed, so a rejected text
 * changes nothing.
 */
#include "platform/database/DbDate.h"

#include <QDate>

CString FormatDbDate(const SYSTEMTIME& time)
{
    return FormatString(L"%04u-%02u-%02u %02u:%02u:%02u", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                        time.wSecond);
}

namespace {

// Reads exactly `digits` digits at `pos`.
bool ReadNumber(const std::wstring& s, size_t& pos, int digits, int& value)
{
    value = 0;
    for (int i = 0; i < digits; ++i, ++pos) {
        if (pos >= s.size() || s[pos] < L'0' || s[pos] > L'9')
            return false;
        value = value * 10 + (s[pos] - L'0');
    }
    return true;
}

bool Expect(const std::wstring& s, size_t& pos, wchar_t c)
{
    // The end of the text counts as a mismatch, and the position moves only on a match.
    if (pos >= s.size() || s[pos] != c)
        return false;
    ++pos;
    return true;
}

}  // namespace

bool ParseDbDate(const CString& text, SYSTEMTIME& time)
{
    const std::wstring& s = text.str();
    size_t pos = 0;
    int year, month, day, hour = 0, minute = 0, second = 0, millis = 0;
    if (!ReadNumber(s, pos, 4, year) || !Expect(s, pos, L'-') || !ReadNumber(s, pos, 2, month) ||
        !Expect(s, pos, L'-') || !ReadNumber(s, pos, 2, day))
        return false;
    // The text may end after the day, the minutes or the seconds; parts not given stay 0, so
    // "2024-03-05 14:30" means 14:30:00.
    if (pos < s.size()) {
        if (s[pos] != L' ' && s[pos] != L'T')
            return false;
        ++pos;
        if (!ReadNumber(s, pos, 2, hour) || !Expect(s, pos, L':') || !ReadNumber(s, pos, 2, minute))
            return false;
        if (pos < s.size() && (!Expect(s, pos, L':') || !ReadNumber(s, pos, 2, second)))
            return false;
        if (pos < s.size()) {
            if (!Expect(s, pos, L'.'))
                return false;
            // The first digit counts hundreds of milliseconds: ".25" gives 2*100 + 5*10 = 250.
            // From the fourth digit on scale is 0, so further digits are accepted but cut off, not
            // rounded.
            int scale = 100;
            for (; pos < s.size() && s[pos] >= L'0' && s[pos] <= L'9'; ++pos, scale /= 10)
                millis += (s[pos] - L'0') * scale;
            if (pos != s.size())
                return false;
        }
    }
    const QDate date(year, month, day);
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return false;
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    // QDate numbers Monday 1 to Sunday 7, while SYSTEMTIME has Sunday as 0; the remainder turns 7
    // into 0 and keeps the rest.
    time.wDayOfWeek = static_cast<WORD>(date.dayOfWeek() % 7);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    time.wMilliseconds = static_cast<WORD>(millis);
    return true;
}
