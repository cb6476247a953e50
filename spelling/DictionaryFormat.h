// Layout of the dictionary file "spell.dct": a 56-byte header, the lex
// tables, the hash entries, one flag word per entry and the string table of
// the long words, all little-endian. Shared by the loader and the builder.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/text/WinTypes.h"

namespace dictfile {

constexpr char kMagic[4] = {'I', 'S', 'P', 'L'};
constexpr std::int32_t kVersion = 3;

constexpr size_t kHeaderSize = 56;
constexpr size_t kMagicOffset = 0;
constexpr size_t kVersionOffset = 4;
constexpr size_t kLexSizeOffset = 8;
constexpr size_t kLexBytesOffset = 12;
constexpr size_t kEntryCountOffset = 16;
constexpr size_t kStringBytesOffset = 20;
constexpr size_t kCharSetOffset = 24;
constexpr size_t kCharSetBytes = 32;

// The lex tables: 256 two-byte decodings, 256 letter codes, then n x n pairs.
constexpr size_t kDecodeBytes = 512;
constexpr size_t kCharCodeBytes = 256;
constexpr size_t kLexFixedBytes = kDecodeBytes + kCharCodeBytes;
constexpr int kMaxLexSize = 256;

// Pair table values with a meaning of their own.
constexpr BYTE kNoPairCode = 0;
constexpr BYTE kForbiddenPair = 255;

// One hash entry: the link to the next entry of its chain, then the codes.
constexpr size_t kEntryBytes = 8;
constexpr size_t kCodesOffset = 2;  // first code, or 0 for the long form
constexpr int kMaxShortCodes = 6;
constexpr size_t kLongCountOffset = 3;
constexpr size_t kLongFirstCodesOffset = 4;
constexpr size_t kLongStringOffset = 6;

// `next` values from kFirstMarker up end a chain walk.
constexpr WORD kFirstMarker = 65520;
constexpr WORD kChainEnd = 65534;
constexpr WORD kFreeEntry = 65535;
constexpr int kMaxEntryCount = kFirstMarker - 1;
constexpr size_t kMaxStringBytes = 65535;

// The largest file that can be fully used; bytes after the string table are
// never read.
constexpr size_t kMaxFileBytes =
    kHeaderSize + kLexFixedBytes + kMaxLexSize * kMaxLexSize + kMaxEntryCount * (kEntryBytes + 2) + kMaxStringBytes;

inline WORD ReadWord(const BYTE* p)
{
    return static_cast<WORD>(p[0] | (p[1] << 8));
}
inline std::int32_t ReadLong(const BYTE* p)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}
inline void WriteWord(BYTE* p, WORD value)
{
    p[0] = static_cast<BYTE>(value);
    p[1] = static_cast<BYTE>(value >> 8);
}
inline void WriteLong(BYTE* p, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<BYTE>(bits >> (8 * i));
}

}  // namespace dictfile
