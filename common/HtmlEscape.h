// User text made safe for HTML, and the byte form HTML is written in: for
// the exported pages and the pages the program shows.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/CString.h"

// "&", "<", ">" and '"' as entities; nothing else changes.
CString EscapeHtml(const CString& text);
// The page's bytes: ASCII as it is, every other character as a numeric
// character reference ("&#233;"), so every reader decodes the pages alike.
std::string HtmlPageBytes(const CString& page);

// The same bytes made piece by piece, however the page is cut into pieces.
class HtmlPageEncoder {
public:
    void Add(std::wstring_view text);
    // The end of the page: a high surrogate held back is written on its own.
    void Finish();
    // The bytes so far, handed over (a high surrogate at the very end of
    // the pieces so far is held back for the next piece).
    std::string TakeBytes();
    size_t PendingBytes() const { return m_bytes.size(); }

private:
    void AddReference(unsigned long code);

    std::string m_bytes;
    unsigned long m_pendingHigh = 0;
};
