/*
 * Prepares user text for the pages and percent-encodes URL parts.
 */
#include "reportfiles/HtmlText.h"

#include <cctype>

CString ReplaceCRWithBR(const CString& text)
{
    const std::wstring& in = text.str();
    std::wstring out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const wchar_t ch = in[i];
        if (ch == L'\r') {
            // Skips the LF of a CR LF pair, so the pair gives one break and not two.
            if (i + 1 < in.size() && in[i + 1] == L'\n')
                ++i;
            out += L"<BR>";
        } else if (ch == L'\n' || ch == 0x2029) {
            out += L"<BR>";
        } else {
            out += ch;
        }
    }
    return CString(out);
}

CString HtmlUserText(const CString& text)
{
    // Escaping comes first; the other way round, the inserted break tags would be escaped and
    // shown as text.
    return ReplaceCRWithBR(EscapeHtml(text));
}

CString PercentEncode(const CString& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::wstring out;
    // Works on UTF-8 bytes, so "é" becomes "%C3%A9" and a space "%20".
    for (unsigned char byte : text.ToUtf8()) {
        if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == '/' ||
            byte == ':') {
            out += wchar_t(byte);
        } else {
            out += L'%';
            out += wchar_t(kHex[byte >> 4]);
            out += wchar_t(kHex[byte & 15]);
        }
    }
    return CString(out);
}
