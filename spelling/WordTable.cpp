// The process-wide main table: coding a word and finding it in its chain.
#include "spelling/WordTable.h"

#include <cstring>
#include <utility>

#include "spelling/DictionaryFormat.h"

using namespace dictfile;

namespace {

MainWordTable g_table;

// A count of 0 stands for failure, and the zeroed codes read as an empty word.
int CodingFailed(BYTE* codes)
{
    codes[0] = codes[1] = 0;
    return 0;
}

bool EntryHolds(const BYTE* entry, const BYTE* codes, int count)
{
    const BYTE* stored = entry + kCodesOffset;
    // A short word's codes sit in the entry itself, ended by a 0 unless they fill the field. A
    // first stored code of 0 marks the long form, which keeps the count and first two codes in the
    // entry and the rest in the string table.
    if (count <= kMaxShortCodes) {
        return stored[0] != 0 && std::memcmp(stored, codes, static_cast<size_t>(count)) == 0 &&
               (count == kMaxShortCodes || stored[count] == 0);
    }
    if (stored[0] != 0 || entry[kLongCountOffset] != count || entry[kLongFirstCodesOffset] != codes[0] ||
        entry[kLongFirstCodesOffset + 1] != codes[1])
        return false;
    // The loader made sure every long word's codes lie inside the string table.
    const size_t offset = ReadWord(entry + kLongStringOffset);
    return std::memcmp(g_table.strings.data() + offset, codes + 2, static_cast<size_t>(count - 2)) == 0;
}

}  // namespace

// Replaces the old table as a whole. Words coded with the old letter codes must be coded again.
void InstallMainTable(MainWordTable table)
{
    g_table = std::move(table);
}
const MainWordTable& GetMainTable()
{
    return g_table;
}
void ClearMainTable()
{
    g_table = MainWordTable();
}

int EncodeWord(const char* word, int length, BYTE* codes)
{
    if (length <= 0)
        return CodingFailed(codes);
    const LexTables& lex = g_table.lex;
    const auto* bytes = reinterpret_cast<const unsigned char*>(word);
    int count = 0;
    int i = 0;
    BYTE current = lex.charCode[bytes[i++]];
    if (current == 0)
        return CodingFailed(codes);
    bool pending = true;
    // Goes from left to right and takes a pair code wherever the table has one. If "a" and "b"
    // have a pair code, "ab" becomes that one code with nothing pending, while "abc" becomes the
    // pair code and then the code of "c", written after the loop.
    while (i < length) {
        const BYTE next = lex.charCode[bytes[i++]];
        const BYTE pair = lex.Pair(current, next);
        if (pair == kNoPairCode) {
            codes[count++] = current;
            current = next;
        } else if (pair == kForbiddenPair) {
            return CodingFailed(codes);
        } else {
            codes[count++] = pair;
            pending = i < length;
            if (pending) {
                current = lex.charCode[bytes[i++]];
                if (current == 0)
                    return CodingFailed(codes);
            }
        }
    }
    if (pending)
        codes[count++] = current;
    // There is at most one code per letter, so with these two zeros the buffer needs length + 2
    // bytes.
    codes[count] = codes[count + 1] = 0;
    return count;
}

int FindCodes(const BYTE* codes, int count)
{
    const unsigned entryCount = g_table.entryCount;
    // An empty table has to leave here, since the next step divides by the entry count.
    if (entryCount == 0 || count <= 0)
        return 0;
    // The hash is taken over the codes, not the letters. With 5000 entries a hash of 25185 starts
    // the chain at entry 185.
    unsigned index = static_cast<unsigned>(HashWord(codes)) % entryCount;
    // A chain visits each entry at most once; the bound keeps a damaged file
    // with a loop in its links from hanging the walk.
    for (unsigned steps = 0; index < kFirstMarker && steps < entryCount; ++steps) {
        const BYTE* entry = g_table.entries.data() + static_cast<size_t>(index) * kEntryBytes;
        if (EntryHolds(entry, codes, count))
            return static_cast<int>(index);
        index = ReadWord(entry);
    }
    // Callers read 0 as not found, so index 0 can't stand for a word.
    return 0;
}

int LookupWord(const char* word)
{
    const size_t length = std::strlen(word);
    // Keeps room for the two zeros EncodeWord appends; a longer word counts as missing.
    if (length + 2 > kWordBufferBytes)
        return 0;
    BYTE codes[kWordBufferBytes];
    const int count = EncodeWord(word, static_cast<int>(length), codes);
    return count == 0 ? 0 : FindCodes(codes, count);
}

WORD GetEntryFlags(int index)
{
    // An index outside the table has no flags, so no suffix is accepted for it.
    if (index < 0 || static_cast<size_t>(index) >= g_table.flags.size())
        return 0;
    return g_table.flags[static_cast<size_t>(index)];
}
