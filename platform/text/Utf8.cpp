/*
 * Converts wide text to and from UTF-8 and UTF-16, one code point at a time. A wchar_t is taken to
 * hold a whole code point, so letters above U+FFFF need it to be 32 bits wide. Malformed input
 * does not stop a conversion: U+FFFD takes its place and the loop goes on with what follows.
 */
#include "platform/text/Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

std::wstring Utf8ToWide(std::string_view utf8)
{
    std::wstring out;
    Utf8ToWide(utf8, out);
    return out;
}

void Utf8ToWide(std::string_view utf8, std::wstring& out)
{
    // Every letter takes at least one byte, so the text is at most as long
    // as the bytes are many; it is written in place, then cut to its length.
    out.resize(utf8.size());
    wchar_t* const text = out.data();
    size_t length = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            text[length++] = static_cast<wchar_t>(b);
            ++i;
            continue;
        }
        // The lead byte's high bits tell how many continuation bytes follow; its remaining bits
        // start the code point.
        int extra = 0;
        char32_t c = 0;
        if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            // A continuation byte without a lead, or a byte from 0xF8 up, cannot start a sequence.
            text[length++] = static_cast<wchar_t>(kReplacement);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const size_t at = i + static_cast<size_t>(k);
            // The bounds test comes first, so a sequence cut off by the end of the text reads
            // nothing beyond it.
            if (at >= utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
            c = (c << 6) | (static_cast<unsigned char>(utf8[at]) & 0x3F);
        }
        // The smallest code point for each count of continuation bytes. It rejects overlong forms:
        // C0 80 decodes to 0, which is below 0x80.
        static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || c < kMin[extra] || c > 0x10FFFF || IsSurrogate(c)) {
            text[length++] = static_cast<wchar_t>(kReplacement);
            // Only the lead byte is skipped, so a good letter after a broken sequence survives: E2
            // 41 gives U+FFFD and "A", while a cut-off E2 82 gives U+FFFD twice.
            ++i;
            continue;
        }
        text[length++] = static_cast<wchar_t>(c);
        i += static_cast<size_t>(extra) + 1;
    }
    out.resize(length);
}

std::string WideToUtf8(std::wstring_view wide)
{
    std::string out;
    out.reserve(wide.size());
    for (wchar_t w : wide) {
        auto c = static_cast<char32_t>(w);
        // A negative wchar_t becomes a huge value in the cast and is caught by the upper limit.
        if (c > 0x10FFFF || IsSurrogate(c))
            c = kReplacement;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: the upper bits 3 go into the lead byte, the lower six, 0x29,
            // into the second.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string WideToUtf16(std::wstring_view wide)
{
    std::u16string out;
    out.reserve(wide.size());
    for (wchar_t w : wide) {
        auto c = static_cast<char32_t>(w);
        if (c > 0x10FFFF || IsSurrogate(c))
            c = kReplacement;
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 leaves 0xF600, whose upper ten bits 0x3D give D83D and whose lower ten 0x200
            // give DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return out;
}

std::wstring Utf16ToWide(std::u16string_view utf16)
{
    std::wstring out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char32_t c = utf16[i];
        // Only a high surrogate directly followed by a low one is a pair; any other surrogate
        // falls to the replacement below.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            out += static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (IsSurrogate(c)) {
            out += static_cast<wchar_t>(kReplacement);
        } else {
            out += static_cast<wchar_t>(c);
        }
    }
    return out;
}
