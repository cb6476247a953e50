// The letter coding of a dictionary: single letters get codes 1 to n-1, the
// pairs of the pair table codes n to 254.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/text/WinTypes.h"

struct LexTables {
    int size = 0;                      // n: the single-letter codes plus one
    std::array<BYTE, 512> decode{};    // per code, the one or two letters it stands for
    std::array<BYTE, 256> charCode{};  // per byte value, its single-letter code (0: no letter)
    std::vector<BYTE> pairs;           // n x n, row-major: the code of each letter pair
    std::array<BYTE, 32> charSet{};    // one bit per byte value: the dictionary's letters

    BYTE Pair(BYTE first, BYTE second) const { return pairs[static_cast<size_t>(first) * size + second]; }
    bool InCharSet(int byte) const { return (charSet[byte >> 3] >> (byte & 7)) & 1; }
    void AddToCharSet(int byte) { charSet[byte >> 3] = static_cast<BYTE>(charSet[byte >> 3] | (1 << (byte & 7))); }
};
