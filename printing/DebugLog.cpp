/*
 * Appends text to a log file, keeping what it already holds; null text or a failed open writes
 * nothing.
 */
#include <cstring>

#include "platform/files/CFile.h"
#include "printing/PrintPage.h"

void DebugLog(const char* text)
{
    CFile log;
    if (!text || !log.Open(L"\\test.log", CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate))
        return;
    log.SeekToEnd();
    log.Write(text, UINT(std::strlen(text)));
}
