/*
 * Fills the handheld's time structure from Qt's local clock; a null pointer is ignored.
 */
#include "platform/text/SystemTime.h"

#include <QDateTime>

void GetLocalTime(SYSTEMTIME* time)
{
    if (!time)
        return;
    // Read once, so that date and time belong to the same instant even at midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    time->wYear = static_cast<WORD>(d.year());
    time->wMonth = static_cast<WORD>(d.month());
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0.
    time->wDayOfWeek = static_cast<WORD>(d.dayOfWeek() % 7);
    time->wDay = static_cast<WORD>(d.day());
    time->wHour = static_cast<WORD>(t.hour());
    time->wMinute = static_cast<WORD>(t.minute());
    time->wSecond = static_cast<WORD>(t.second());
    time->wMilliseconds = static_cast<WORD>(t.msec());
}
