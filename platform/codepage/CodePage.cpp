#include "platform/codepage/CodePage.h"

#include <array>

namespace {

// Bytes 0x80-0x9F; the rest of the code page equals Latin-1. The five bytes
// the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// C1 control characters of the same value, so they survive a round trip.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

wchar_t CharOfByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return static_cast<wchar_t>(kHighBlock[byte - 0x80]);
    return static_cast<wchar_t>(byte);
}

}  // namespace

int AnsiByteOf(wchar_t ch)
{
    const auto code = static_cast<unsigned long>(ch);
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<int>(code);
    for (size_t i = 0; i < kHighBlock.size(); ++i) {
        if (kHighBlock[i] == code)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

bool IsAnsiRepresentable(wchar_t ch)
{
    return AnsiByteOf(ch) >= 0;
}

bool IsAnsiText(std::wstring_view wide)
{
    for (wchar_t ch : wide)
        if (!IsAnsiRepresentable(ch))
            return false;
    return true;
}

std::string WideToAnsi(std::wstring_view wide)
{
    std::string out;
    out.reserve(wide.size());
    for (wchar_t ch : wide) {
        const int byte = AnsiByteOf(ch);
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::wstring AnsiToWide(std::string_view ansi)
{
    std::wstring out;
    out.reserve(ansi.size());
    for (char byte : ansi)
        out += CharOfByte(static_cast<unsigned char>(byte));
    return out;
}
