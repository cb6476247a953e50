/*
 * Packs lex tables and root words into the bytes of a dictionary file. The lex tables are loaded
 * into the engine first, because EncodeWord codes words by what is loaded; each root's codes are
 * then hashed to a home entry. A first pass fills the home entries, a second puts the remaining
 * words into free entries linked from their home, and Serialize writes header, tables, entries,
 * flags and strings in file order. Afterwards the engine still holds the lex tables alone, so a
 * caller that wants to check words must load the finished image.
 */
#include "spelling/DictionaryImageWriter.h"

#include <map>
#include <string>

#include "spelling/DictionaryFormat.h"
#include "spelling/DictionaryLoader.h"
#include "spelling/WordTable.h"

using namespace dictfile;

namespace {

// The hash table while it is built. entries and flags share one index below count; strings holds
// the tails of the long words.
struct EntryTable {
    std::vector<BYTE> entries;
    std::vector<WORD> flags;
    std::vector<BYTE> strings;
    int count = 0;

    BYTE* Entry(size_t index) { return entries.data() + index * kEntryBytes; }
    WORD Next(size_t index) { return ReadWord(Entry(index)); }
    bool IsFree(size_t index) { return Next(index) == kFreeEntry; }
};

bool IsPrime(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

// A prime above the root count with a quarter to spare when the limit allows.
int ChooseEntryCount(size_t roots, CString& error)
{
    if (roots + 1 > static_cast<size_t>(kMaxEntryCount)) {
        error.Format(L"%d roots do not fit a table of at most %d entries.", static_cast<int>(roots), kMaxEntryCount);
        return 0;
    }
    // 100 roots give 126, raised to the prime 127. 60000 roots give 75001, which is over the
    // limit, so the search goes down from kMaxEntryCount instead. The count must stay above the
    // number of roots because entry 0 never holds a word.
    int count = static_cast<int>(roots + roots / 4 + 1);
    while (count <= kMaxEntryCount && !IsPrime(count))
        ++count;
    if (count > kMaxEntryCount) {
        count = kMaxEntryCount;
        while (!IsPrime(count))
            --count;
    }
    if (count <= static_cast<int>(roots)) {
        error.Format(L"%d roots do not fit a table of at most %d entries.", static_cast<int>(roots), kMaxEntryCount);
        return 0;
    }
    return count;
}

std::string Serialize(const LexTables& lex, const EntryTable& table)
{
    const size_t lexBytes = kLexFixedBytes + lex.pairs.size();
    std::string image(kHeaderSize + lexBytes, '\0');
    auto* header = reinterpret_cast<BYTE*>(image.data());
    std::copy(std::begin(kMagic), std::end(kMagic), image.begin());
    WriteLong(header + kVersionOffset, kVersion);
    WriteLong(header + kLexSizeOffset, lex.size);
    WriteLong(header + kLexBytesOffset, static_cast<std::int32_t>(lexBytes));
    WriteLong(header + kEntryCountOffset, table.count);
    WriteLong(header + kStringBytesOffset, static_cast<std::int32_t>(table.strings.size()));
    std::copy(lex.charSet.begin(), lex.charSet.end(), header + kCharSetOffset);
    BYTE* p = header + kHeaderSize;
    p = std::copy(lex.decode.begin(), lex.decode.end(), p);
    p = std::copy(lex.charCode.begin(), lex.charCode.end(), p);
    std::copy(lex.pairs.begin(), lex.pairs.end(), p);

    // header and p point into image, and append may move its buffer, so they must not be used from
    // here on.
    image.append(table.entries.begin(), table.entries.end());
    for (WORD flags : table.flags) {
        image += static_cast<char>(flags & 0xff);
        image += static_cast<char>(flags >> 8);
    }
    image.append(table.strings.begin(), table.strings.end());
    return image;
}

// The tails of the long words stored so far, by their codes, with where each
// starts in the string table. The codes are kept in a std::string: GCC 12 at
// -O2 warns (-Wstringop-overread) on the memcmp that compares two byte vectors
// as map keys, a bound it cannot prove; a string compares by its stored size.
using TailOffsets = std::map<std::string, size_t>;

// Stores the codes in a free entry; a long word's remaining codes go to the
// string table, shared with an equal tail stored before.
bool Store(EntryTable& table, size_t index, const std::vector<BYTE>& codes, WORD flags, TailOffsets& tails,
           CString& error)
{
    BYTE* entry = table.Entry(index);
    WriteWord(entry, kChainEnd);
    // Up to six codes fit in the entry itself, and the zeros already there pad a shorter word. A
    // word of nine codes keeps a 0 marker, the count 9, its first two codes and an offset in the
    // entry, and its other seven codes go to the string table.
    if (codes.size() <= kMaxShortCodes) {
        std::copy(codes.begin(), codes.end(), entry + kCodesOffset);
    } else {
        const std::string tail(codes.begin() + 2, codes.end());
        // The offset is the table's size before the tail is added; an equal tail keeps its earlier
        // offset and adds no bytes.
        auto [it, added] = tails.emplace(tail, table.strings.size());
        if (added)
            table.strings.insert(table.strings.end(), tail.begin(), tail.end());
        if (it->second > 0xffff || table.strings.size() > kMaxStringBytes) {
            error = L"The long words do not fit a string table of 65535 bytes.";
            return false;
        }
        entry[kCodesOffset] = 0;
        entry[kLongCountOffset] = static_cast<BYTE>(codes.size());
        entry[kLongFirstCodesOffset] = codes[0];
        entry[kLongFirstCodesOffset + 1] = codes[1];
        WriteWord(entry + kLongStringOffset, static_cast<WORD>(it->second));
    }
    table.flags[index] = flags;
    return true;
}

}  // namespace

std::string MakeLexOnlyImage(const LexTables& lex)
{
    return Serialize(lex, EntryTable());
}

bool MakeDictionaryImage(const LexTables& lex, const std::vector<DictionaryRoot>& roots, std::string& image,
                         CString& error)
{
    const std::string lexOnly = MakeLexOnlyImage(lex);
    if (LoadDictionaryImage(reinterpret_cast<const BYTE*>(lexOnly.data()), lexOnly.size()) != 0) {
        error = L"The lex tables do not load.";
        return false;
    }
    std::vector<std::vector<BYTE>> codes(roots.size());
    for (size_t i = 0; i < roots.size(); ++i) {
        const std::string& word = roots[i].word;
        std::vector<BYTE> buffer(word.size() + 2);
        const int count = EncodeWord(word.c_str(), static_cast<int>(word.size()), buffer.data());
        // 0 means the word cannot be coded; more than 255 codes would not fit the count byte of a
        // long entry.
        if (count == 0 || count > 255) {
            error = L"The word \"" + CString::FromUtf8(word) + L"\" cannot be coded.";
            return false;
        }
        codes[i].assign(buffer.begin(), buffer.begin() + count);
    }

    EntryTable table;
    table.count = ChooseEntryCount(roots.size(), error);
    if (table.count == 0)
        return false;
    table.entries.assign(static_cast<size_t>(table.count) * kEntryBytes, 0);
    table.flags.assign(static_cast<size_t>(table.count), 0);
    for (int i = 0; i < table.count; ++i)
        WriteWord(table.Entry(static_cast<size_t>(i)), kFreeEntry);

    TailOffsets tails;
    std::vector<size_t> home(roots.size());
    std::vector<size_t> displaced;
    for (size_t i = 0; i < roots.size(); ++i) {
        // HashWord gets no length, so the codes need a closing 0.
        std::vector<BYTE> terminated = codes[i];
        terminated.push_back(0);
        home[i] = static_cast<size_t>(HashWord(terminated.data())) % static_cast<size_t>(table.count);
        // Entry 0 takes no word, even as a home; it serves only as the head of a chain. A word
        // whose home is taken waits until all roots have been tried at their homes.
        if (home[i] != 0 && table.IsFree(home[i])) {
            if (!Store(table, home[i], codes[i], roots[i].flags, tails, error))
                return false;
        } else {
            displaced.push_back(i);
        }
    }
    // Every taken entry now holds a word of its own home, so the free entries
    // are nobody's home and the chains built through them never merge.
    size_t freeSlot = static_cast<size_t>(table.count);
    for (size_t i : displaced) {
        // freeSlot only goes down and is not reset, as the entries above it are all taken by then.
        do
            --freeSlot;
        while (freeSlot > 0 && !table.IsFree(freeSlot));
        if (freeSlot == 0) {
            error = L"The word table has no free entry left.";
            return false;
        }
        if (!Store(table, freeSlot, codes[i], roots[i].flags, tails, error))
            return false;
        // The word goes to the end of its home's chain. With home 5 and free entries 126 and 125,
        // the first displaced word gives 5 -> 126 and the next 5 -> 126 -> 125. For the first word
        // of home 0 the walk stops at once on the free mark, which the link then replaces.
        size_t last = home[i];
        while (table.Next(last) < kFirstMarker)
            last = table.Next(last);
        WriteWord(table.Entry(last), static_cast<WORD>(freeSlot));
    }
    image = Serialize(lex, table);
    return true;
}
