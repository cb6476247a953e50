// Reading "spell.dct". Everything read is checked before it is used: a lookup
// indexes the pair table by letter codes, follows `next` links and reads long
// words from the string table, so each of those must stay inside its table.
// The tables are built in locals and installed only when the whole file is good.
#include "spelling/DictionaryLoader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/codepage/CodePage.h"
#include "platform/files/CFile.h"
#include "spelling/DictionaryFormat.h"
#include "spelling/SuggestionAlphabet.h"
#include "spelling/WordTable.h"

using namespace dictfile;

namespace {

// Gives the loader one exit for damaged tables: the message goes out and the returned -1 is passed
// straight on.
int BadDictionary()
{
    std::fputs("bad dictionary file\n", stderr);
    return -1;
}

// A link must name an entry of the table or be one of the values from kFirstMarker up, which are
// marks and not indexes. The range in between would lead a lookup past the entries.
bool NextLinksValid(const MainWordTable& table)
{
    for (size_t i = 0; i < table.entryCount; ++i) {
        const WORD next = ReadWord(table.entries.data() + i * kEntryBytes);
        if (next >= table.entryCount && next < kFirstMarker)
            return false;
    }
    return true;
}

// Every long-form entry a lookup can compare (code count 7 or more) keeps its
// remaining codes inside the string table.
bool LongWordsInside(const MainWordTable& table)
{
    for (size_t i = 0; i < table.entryCount; ++i) {
        const BYTE* entry = table.entries.data() + i * kEntryBytes;
        const int count = entry[kLongCountOffset];
        // A non-zero first code byte means the codes lie in the entry itself; such entries and
        // short counts need nothing from the string table.
        if (entry[kCodesOffset] != 0 || count <= kMaxShortCodes)
            continue;
        const size_t offset = ReadWord(entry + kLongStringOffset);
        // Two of the codes are not in the string table. A count of 7 at offset 100 uses bytes 100
        // to 104, so the table must hold at least 105.
        if (offset + static_cast<size_t>(count - 2) > table.strings.size())
            return false;
    }
    return true;
}

}  // namespace

// Walks the file in its stored order: header, letters, entries, flags, strings. The pointer p
// moves past each block once the size is known to cover it, so a new block needs its own length
// test before it is read.
int LoadDictionaryImage(const BYTE* data, size_t size)
{
    // The size test comes first because the magic and all the header fields are read without
    // further checks.
    if (size < kHeaderSize || std::memcmp(data + kMagicOffset, kMagic, sizeof kMagic) != 0)
        return -1;
    const std::int32_t version = ReadLong(data + kVersionOffset);
    if (version != kVersion) {
        std::fprintf(stderr, "ispell: wanted dict version %d, got %d\n", kVersion, version);
        return -1;
    }

    const std::int32_t lexSize = ReadLong(data + kLexSizeOffset);
    const std::int32_t lexBytes = ReadLong(data + kLexBytesOffset);
    // The range test must precede the product: it keeps lexSize * lexSize small enough not to
    // overflow. A size of 28 asks for 784 pair bytes on top of the fixed tables.
    if (lexSize < 1 || lexSize > kMaxLexSize ||
        lexBytes != lexSize * lexSize + static_cast<std::int32_t>(kLexFixedBytes))
        return BadDictionary();
    if (size < kHeaderSize + static_cast<size_t>(lexBytes))
        return BadDictionary();

    MainWordTable table;
    LexTables& lex = table.lex;
    lex.size = lexSize;
    const BYTE* p = data + kHeaderSize;
    std::copy_n(data + kCharSetOffset, kCharSetBytes, lex.charSet.begin());
    std::copy_n(p, kDecodeBytes, lex.decode.begin());
    p += kDecodeBytes;
    std::copy_n(p, kCharCodeBytes, lex.charCode.begin());
    p += kCharCodeBytes;
    lex.pairs.assign(p, p + static_cast<size_t>(lexSize) * lexSize);
    p += lex.pairs.size();
    // Letter codes index both sides of the pair table. With each below n, the largest index is (n
    // - 1) * n + (n - 1), or 783 for n = 28, the last of its 784 bytes.
    if (std::any_of(lex.charCode.begin(), lex.charCode.end(), [&](BYTE code) { return code >= lexSize; }))
        return BadDictionary();

    const WORD entryCount = static_cast<WORD>(ReadLong(data + kEntryCountOffset) & 0xffff);
    const size_t stringBytes = static_cast<size_t>(ReadLong(data + kStringBytesOffset) & 0xffff);
    if (entryCount > kMaxEntryCount)
        return BadDictionary();
    const size_t entryBytes = size_t{entryCount} * kEntryBytes;
    const size_t flagBytes = size_t{entryCount} * 2;
    // The earlier length test leaves p at or before the end of the data, so the difference is not
    // negative and the cast cannot wrap.
    if (static_cast<size_t>(data + size - p) < entryBytes + flagBytes + stringBytes)
        return -1;

    table.entryCount = entryCount;
    table.entries.assign(p, p + entryBytes);
    p += entryBytes;
    table.flags.resize(entryCount);
    for (size_t i = 0; i < entryCount; ++i, p += 2)
        table.flags[i] = ReadWord(p);
    table.strings.assign(p, p + stringBytes);
    // These checks need the finished tables, but still run before anything shared changes; on
    // failure the local table is simply dropped.
    if (!NextLinksValid(table) || !LongWordsInside(table))
        return BadDictionary();

    // The first change outside this function, so no failure return may be added below. The loop
    // reads lex, a reference into table, and therefore has to finish before the table is moved
    // away.
    CSuggestionAlphabet& alphabet = GetSuggestionAlphabet();
    for (int ch = 0; ch < 256; ++ch) {
        if (lex.InCharSet(ch))
            alphabet.Add(static_cast<BYTE>(ch));
    }
    InstallMainTable(std::move(table));
    return 0;
}

int LoadDictionary(const char* fileName)
{
    CFile file;
    if (!file.Open(CString(AnsiToWide(fileName)), CFile::modeRead | CFile::typeBinary))
        return -1;
    std::vector<BYTE> bytes(std::min<size_t>(file.GetLength(), kMaxFileBytes));
    // Shrinks the buffer to what was really read, so that a short read meets the size tests as a
    // short file and not as trailing zeros.
    bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    file.Close();
    return LoadDictionaryImage(bytes.data(), bytes.size());
}
