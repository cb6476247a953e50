#include "reportfiles/HtmlText.h"

#include <cctype>

CString EscapeHtml(const CString& text)
{
    std::wstring escaped;
    escaped.reserve(text.str().size());
    for (wchar_t ch : text.str()) {
        switch (ch) {
        case L'&':
            escaped += L"&amp;";
            break;
        case L'<':
            escaped += L"&lt;";
            break;
        case L'>':
            escaped += L"&gt;";
            break;
        case L'"':
            escaped += L"&quot;";
            break;
        default:
            escaped += ch;
        }
    }
    return CString(escaped);
}

CString ReplaceCRWithBR(const CString& text)
{
    const std::wstring& in = text.str();
    std::wstring out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const wchar_t ch = in[i];
        if (ch == L'\r') {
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
    return ReplaceCRWithBR(EscapeHtml(text));
}

CString PercentEncode(const CString& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::wstring out;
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

std::string HtmlPageBytes(const CString& page)
{
    std::string bytes;
    const std::wstring& text = page.str();
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned long code = static_cast<unsigned long>(text[i]);
        if (code < 0x80) {
            bytes += static_cast<char>(code);
            continue;
        }
        // wchar_t is UTF-32 here; a lone surrogate from UTF-16 input still pairs up.
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size()) {
            const unsigned long low = static_cast<unsigned long>(text[i + 1]);
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        bytes += "&#" + std::to_string(code) + ";";
    }
    return bytes;
}
