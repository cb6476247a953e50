// Reading the dates of the "Date Only" format.
#pragma once

#include "platform/text/CString.h"
#include "platform/text/SystemTime.h"

// Fills year, month, day, hour and minute of the record. Only the format
// "Date Only" reads the text, as month/day/year; whatever it does not give
// keeps the defaults 1066-07-10 00:00. Day of week, seconds and
// milliseconds are not touched.
void ParseDate(const CString& format, const CString& text, SYSTEMTIME& date);
