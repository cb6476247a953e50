/*
 * Prepares HTML in two separate steps: EscapeHtml replaces characters that mean something in
 * markup, and HtmlPageEncoder turns a whole page into ASCII bytes. The encoder carries a high
 * surrogate over from one Add to the next, so Finish belongs after the last Add and before the
 * last TakeBytes.
 */
#include "common/HtmlEscape.h"

#include <utility>

CString EscapeHtml(const CString& text)
{
    std::wstring escaped;
    escaped.reserve(text.str().size());
    for (wchar_t ch : text.str()) {
        switch (ch) {
        // The loop reads the source and writes elsewhere, so the "&" of an inserted entity is not
        // escaped again.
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

void HtmlPageEncoder::Add(std::wstring_view text)
{
    m_bytes.reserve(m_bytes.size() + text.size());
    for (const wchar_t character : text) {
        const unsigned long code = static_cast<unsigned long>(character);
        if (m_pendingHigh) {
            const unsigned long high = std::exchange(m_pendingHigh, 0);
            if (code >= 0xDC00 && code < 0xE000) {
                // Joins the two halves: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
                AddReference(0x10000 + ((high - 0xD800) << 10) + (code - 0xDC00));
                continue;
            }
            // The held surrogate found no partner; the current character is still handled below.
            AddReference(high);
        }
        if (code < 0x80)
            m_bytes += static_cast<char>(code);
        else if (code >= 0xD800 && code < 0xDC00)
            m_pendingHigh = code;  // wchar_t is UTF-32 here; a surrogate from UTF-16 input may pair with the next
        else
            AddReference(code);
    }
}

void HtmlPageEncoder::Finish()
{
    if (m_pendingHigh)
        AddReference(std::exchange(m_pendingHigh, 0));
}

std::string HtmlPageEncoder::TakeBytes()
{
    return std::exchange(m_bytes, std::string());
}

void HtmlPageEncoder::AddReference(unsigned long code)
{
    m_bytes += "&#" + std::to_string(code) + ";";
}

std::string HtmlPageBytes(const CString& page)
{
    HtmlPageEncoder encoder;
    encoder.Add(page.str());
    encoder.Finish();
    return encoder.TakeBytes();
}
