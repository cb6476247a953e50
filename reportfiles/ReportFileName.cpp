/*
 * Builds a report's file name from the user's document number.
 */
#include "reportfiles/ReportFileName.h"

#include "platform/text/ControlCharacter.h"

namespace {

bool IsDropped(wchar_t ch)
{
    return ch == L'\\' || ch == L'/' || ch == L':' || IsControlCharacter(ch);
}

}  // namespace

CString FileNameSafeText(const CString& text)
{
    CString safe;
    for (wchar_t ch : text.str()) {
        // Single characters go before the dots are looked at, since dropping one can bring dots
        // together: "./." becomes "..", which the loop below then removes.
        if (!IsDropped(ch))
            safe += ch;
    }
    // Removing one ".." can join two others ("...." stays dots), so repeat.
    while (safe.Find(L"..") >= 0)
        safe.Replace(L"..", L"");
    return safe;
}

CString ReportFileName(const CString& prefix, const CString& docNumber)
{
    return prefix + FileNameSafeText(docNumber) + L".rtf";
}
