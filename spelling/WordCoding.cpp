// The pure helpers of the word table: the lower-case table, the hash and the
// lower-case copy.
#include <cstdint>

#include "spelling/WordTable.h"

namespace {

constexpr std::array<BYTE, 256> MakeLowerCaseTable()
{
    std::array<BYTE, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<BYTE>(i);
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] = static_cast<BYTE>(c + 0x20);
    // Above the ASCII range only these eight bytes change; the others map to themselves.
    table[0x80] = 0xCF;
    table[0x8E] = 0x84;
    table[0x8F] = 0x86;
    table[0x90] = 0x82;
    table[0x92] = 0x91;
    table[0x99] = 0x94;
    table[0x9A] = 0x81;
    table[0xA5] = 0xA4;
    return table;
}

}  // namespace

const std::array<BYTE, 256> LowerCaseTable = MakeLowerCaseTable();

int HashWord(const char* bytes)
{
    // 32-bit two's-complement arithmetic, done unsigned so that it wraps.
    std::uint32_t h = 0;
    // Takes two bytes a round. "ab" gives 97 + 2 * (128 * 98) = 25185.
    for (const char* p = bytes; *p != 0; p += 2) {
        const std::uint32_t first = static_cast<unsigned char>(p[0]);
        // The second byte is signed, so values from 0x80 up lower the sum.
        const std::int32_t second = static_cast<signed char>(p[1]);
        h = first + 2u * (h + 128u * static_cast<std::uint32_t>(second));
        if (static_cast<std::int32_t>(h) < 0)
            h = (h & 0x7fffffffu) + 1;
        // With an odd length the terminator is the second byte, and another step would jump over
        // it.
        if (second == 0)
            break;
    }
    // The result lies between 0 and 32767, so callers can take a remainder without a sign check.
    return static_cast<int>(h & 0x7fffu);
}

void LowerCopy(char* dest, const char* src)
{
    // The terminator is copied as well, so `dest` needs one byte more than the word.
    for (;; ++dest, ++src) {
        *dest = static_cast<char>(LowerCaseTable[static_cast<unsigned char>(*src)]);
        if (*src == 0)
            break;
    }
}
