#include "reportfiles/RtfText.h"

#include <cstring>

#include "platform/codepage/CodePage.h"

namespace {

// The two lowercase digits of every byte value, side by side.
struct HexPairs {
    char digits[256][2];
    constexpr HexPairs() : digits()
    {
        constexpr char kDigits[] = "0123456789abcdef";
        for (int byte = 0; byte < 256; ++byte) {
            digits[byte][0] = kDigits[byte >> 4];
            digits[byte][1] = kDigits[byte & 0x0F];
        }
    }
};

constexpr HexPairs kHexPairs;

const wchar_t kParagraph[] = L"\\par ";

bool EndsParagraph(const CString& text, int i)
{
    switch (text[i]) {
    case L'\r':
    case 0x00AC:
    case 0x2029:
        return true;
    case L'\n':
        return i == 0 || text[i - 1] != L'\r';
    default:
        return false;
    }
}

// C0 controls and DEL have no place in text; CR, LF and TAB are handled apart.
bool IsDroppedControl(wchar_t ch)
{
    return (ch < 0x20 && ch != L'\r' && ch != L'\n' && ch != L'\t') || ch == 0x7F;
}

// The five positions Windows-1252 leaves undefined: their bytes mean nothing
// to a reader, so they go out as Unicode words.
bool IsUndefinedInCodePage(wchar_t ch)
{
    return ch == 0x81 || ch == 0x8D || ch == 0x8F || ch == 0x90 || ch == 0x9D;
}

// A reader that does not know "\u" shows its fallback, a "?" written as a
// hexadecimal character so that no reader takes it for text of its own.
void AppendUnicodeWord(long unit, std::string& out)
{
    const auto signedUnit = static_cast<short>(static_cast<unsigned short>(unit));
    out += "\\u";
    out += std::to_string(signedUnit);
    out += "\\'3f";
}

void AppendHexCharacter(int byte, std::string& out)
{
    out += "\\'";
    out.append(kHexPairs.digits[byte], 2);
}

}  // namespace

CString EscapeRtfText(const CString& text)
{
    CString out;
    out.str().reserve(static_cast<size_t>(text.GetLength()) + 16);
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        if (ch == L'\\' || ch == L'{' || ch == L'}') {
            out += L'\\';
            out += ch;
        } else if (EndsParagraph(text, i)) {
            out += kParagraph;
        } else if (ch == L'\t') {
            out += L"\\tab ";
        } else if (!IsDroppedControl(ch)) {
            out += ch;
        }
    }
    return out;
}

std::string RtfAnsiBytes(const CString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.GetLength()));
    for (wchar_t ch : text.str()) {
        const int byte = IsUndefinedInCodePage(ch) ? -1 : AnsiByteOf(ch);
        if (byte >= 0x80) {
            AppendHexCharacter(byte, out);
            continue;
        }
        if (byte >= 0) {
            out += static_cast<char>(byte);
            continue;
        }
        const auto code = static_cast<unsigned long>(ch);
        if (code > 0x10FFFF) {
            out += '?';
        } else if (code > 0xFFFF) {
            AppendUnicodeWord(0xD800 + ((code - 0x10000) >> 10), out);
            AppendUnicodeWord(0xDC00 + ((code - 0x10000) & 0x3FF), out);
        } else {
            AppendUnicodeWord(static_cast<long>(code), out);
        }
    }
    return out;
}

CString RtfDocumentStart(int defaultFont)
{
    return FormatString(L"{\\rtf1\\ansi\\ansicpg1252\\deff%d", defaultFont);
}

void AppendLowerHex(const char* bytes, size_t count, std::string& out)
{
    const size_t start = out.size();
    out.resize(start + 2 * count);
    char* at = out.data() + start;
    for (size_t i = 0; i < count; ++i, at += 2)
        std::memcpy(at, kHexPairs.digits[static_cast<unsigned char>(bytes[i])], 2);
}
