/*
 * Converts the bytes first, then replaces zero characters in the result.
 */
#include "exchange/ReceivedText.h"

#include "platform/codepage/CodePage.h"

CString ReceivedText(std::string_view bytes)
{
    CString text(AnsiToWide(bytes));
    text.Replace(L'\0', L'?');
    return text;
}
