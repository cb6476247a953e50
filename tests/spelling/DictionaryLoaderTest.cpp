// Reading the dictionary file: the header and tables of a good file, the
// short and long entry forms, and damaged files refused without harm.
#include <gtest/gtest.h>

#include <cstring>

#include <functional>

#include "spelling/DictionaryBuilder.h"
#include "spelling/DictionaryFormat.h"
#include "spelling/SpellEngine.h"
#include "spelling/SuggestionAlphabet.h"
#include "tests/spelling/SpellTestSupport.h"

using namespace dictfile;

namespace {

using DictionaryLoaderTest = SpellingTest;

// Loads good and damaged dictionary images and checks what the engine holds afterwards. An image
// is a header, the lex tables, the entries, one flag word per entry and the string table, and the
// helpers find these parts from the counts stored in the image itself, so a test that patches a
// count also moves what they return. A successful load replaces the shared main table; a refused
// one leaves the earlier dictionary in use. At gives a pointer into the string, which a later
// resize can invalidate.
BYTE* At(std::string& image, size_t offset)
{
    return reinterpret_cast<BYTE*>(image.data()) + offset;
}
size_t LexBytes(const std::string& image)
{
    return static_cast<size_t>(ReadLong(reinterpret_cast<const BYTE*>(image.data()) + kLexBytesOffset));
}
// In the golden file this is 56 + 28 * 28 + 768 = 1608.
size_t EntriesStart(const std::string& image)
{
    return kHeaderSize + LexBytes(image);
}
// Keeps the low sixteen bits, as the loader does, so a stored 0x30003 counts as 3 entries.
size_t EntryCount(const std::string& image)
{
    return static_cast<size_t>(ReadLong(reinterpret_cast<const BYTE*>(image.data()) + kEntryCountOffset) & 0xffff);
}
// The flags follow the entries: 1608 + 3 * 8 = 1632 in the golden file. Two bytes for each of
// three entries put the string table at 1638.
size_t FlagsStart(const std::string& image)
{
    return EntriesStart(image) + EntryCount(image) * kEntryBytes;
}

// The three-word dictionary of the committed golden file: "roof", "roofs"
// (through "roof" with flag s) and "waterproofing", seven codes long.
TEST_F(DictionaryLoaderTest, BuilderWritesTheGoldenThreeWordFile)
{
    // The comparison is byte for byte, so a change in hashing, pair codes or entry order fails
    // here even if the words are still found.
    const std::string golden = ReadDataFile("three_words.dct");
    EXPECT_EQ(ImageOfWords({"roof", "roofs", "waterproofing"}), golden);
}

TEST_F(DictionaryLoaderTest, GoldenFileHeaderAndTables)
{
    std::string image = ReadDataFile("three_words.dct");
    // The sum is 56 for the header, 784 for the pair table, 768 for the other lex tables, 24 for
    // the entries, 6 for the flags and 5 for the strings: 1643 bytes. Later lines read fixed
    // offsets, so the test stops here if it is wrong.
    ASSERT_EQ(image.size(), 56u + 28 * 28 + 768 + 3 * 8 + 3 * 2 + 5);
    EXPECT_EQ(image.substr(0, 4), "ISPL");
    EXPECT_EQ(ReadLong(At(image, kVersionOffset)), 3);
    EXPECT_EQ(ReadLong(At(image, kLexSizeOffset)), 28);  // a-z and "'", plus one
    EXPECT_EQ(ReadLong(At(image, kLexBytesOffset)), 28 * 28 + 768);
    EXPECT_EQ(ReadLong(At(image, kEntryCountOffset)), 3);
    EXPECT_EQ(ReadLong(At(image, kStringBytesOffset)), 5);

    ASSERT_EQ(LoadImage(image), 0);
    const MainWordTable& table = GetMainTable();
    EXPECT_EQ(table.entryCount, 3);
    EXPECT_EQ(table.lex.size, 28);
    EXPECT_EQ(table.lex.charCode['\''], 1);
    EXPECT_EQ(table.lex.charCode['a'], 2);
    EXPECT_EQ(table.lex.charCode['A'], 2);
    EXPECT_EQ(table.lex.charCode['z'], 27);
    EXPECT_EQ(table.lex.charCode['1'], 0);
    // The decode table has two bytes per code, so the first letter of code 2 is at index 4.
    EXPECT_EQ(table.lex.decode[2 * 2], 'a');
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(table.lex.Pair(0, static_cast<BYTE>(i)), 255);
        EXPECT_EQ(table.lex.Pair(static_cast<BYTE>(i), 0), 255);
    }
    // The pair codes decode to their two letters.
    const BYTE ro = table.lex.Pair(table.lex.charCode['r'], table.lex.charCode['o']);
    // Codes below 28 are single letters; a pair code has to lie above them to be told apart.
    ASSERT_GE(ro, 28);
    EXPECT_EQ(table.lex.decode[2 * ro], 'r');
    EXPECT_EQ(table.lex.decode[2 * ro + 1], 'o');

    // Entry 0 holds no word; "roof" is a short entry with flag s, and
    // "waterproofing" a long one whose last five codes are in the string table.
    const int roof = LookupWord("roof");
    const int waterproofing = LookupWord("waterproofing");
    // A lookup returns the index of an entry. Index 0 can mean "not found" because entry 0 holds
    // no word.
    ASSERT_NE(roof, 0);
    ASSERT_NE(waterproofing, 0);
    EXPECT_EQ(GetEntryFlags(roof), 0x0800);
    EXPECT_EQ(GetEntryFlags(waterproofing), 0);
    const BYTE* entry0 = table.entries.data();
    // Bytes 0 and 1 are skipped because they hold the link to the next entry, which entry 0 may
    // well have.
    EXPECT_EQ(std::vector<BYTE>(entry0 + 2, entry0 + 8), std::vector<BYTE>(6, 0));
    const BYTE* longEntry = table.entries.data() + waterproofing * kEntryBytes;
    // A 0 in byte 2 marks the long form, and byte 3 is then the number of codes. With seven codes
    // and five in the string table, two are left in the entry itself, before the string offset at
    // byte 6.
    EXPECT_EQ(longEntry[2], 0);
    EXPECT_EQ(longEntry[3], 7);
    EXPECT_EQ(table.strings.size(), 5u);
    // LookupWord finds stored roots only; CheckWord also tries suffixes, and so reaches "roofs"
    // through the flag of "roof".
    EXPECT_EQ(LookupWord("roofs"), 0);
    EXPECT_NE(CheckWord("roofs", 5, 0), 0);
}

TEST_F(DictionaryLoaderTest, ShortAndLongFormsMatchExactly)
{
    // Without pair codes each letter is one code; a one-word table has two
    // entries, so every lookup compares against that one word.
    const LexTables lex = LettersOnlyLex("abcdefgh");
    struct Case {
        const char* stored;
        const char* looked;
        bool found;
    };
    const Case cases[] = {
        {"abcdef", "abcdef", true},  // six codes fill the short form
        {"abcdef", "ABCDEF", true},  // upper case codes alike
        {"abcdef", "abcde", false},  // five codes need a 0 sixth byte
        {"abcde", "abcde", true},      {"abcde", "abcdef", false},
        {"abcdefg", "abcdefg", true},   // seven codes: the long form
        {"abcdefg", "abcdefh", false},  // the string table part differs
        {"abcdefg", "abcdef", false},  {"abcdefgh", "abcdefg", false},
        {"abcdef", "abc1ef", false},  // a byte with no code is never found
    };
    for (const Case& c : cases) {
        const std::string image = ImageOfLexAndRoots(lex, {{c.stored, 0}});
        ASSERT_EQ(LoadImage(image), 0);
        ASSERT_EQ(GetMainTable().entryCount, 2);
        EXPECT_EQ(LookupWord(c.looked) != 0, c.found) << c.stored << " / " << c.looked;
    }
}

TEST_F(DictionaryLoaderTest, CountsTakeOnlyTheirLowSixteenBits)
{
    std::string image = ReadDataFile("three_words.dct");
    // Only bits above the low sixteen are added: 0x30003 still means 3 entries and 0x10005 still
    // means 5 string bytes. Looking up the long word then needs both tables.
    WriteLong(At(image, kEntryCountOffset), 0x30000 + 3);
    WriteLong(At(image, kStringBytesOffset), 0x10000 + 5);
    ASSERT_EQ(LoadImage(image), 0);
    EXPECT_NE(LookupWord("waterproofing"), 0);
}

TEST_F(DictionaryLoaderTest, LoadsThroughTheDeviceFolder)
{
    device.WriteFile("Program Files/Velmora/spell.dct", ReadDataFile("three_words.dct"));
    // The missing file is tried first, while "roof" is still unknown; after the good load the next
    // check could not show that nothing was loaded.
    EXPECT_EQ(LoadDictionary("/Program Files/Kestrune/spell.dct"), -1);
    EXPECT_EQ(LookupWord("roof"), 0);
    // Matches the file despite backslashes and different letter case in the folder and file names.
    EXPECT_EQ(LoadDictionary("\\program files\\VELMORA\\Spell.dct"), 0);
    EXPECT_NE(LookupWord("roof"), 0);
}

// One way to spoil a good image. `damage` changes the copy it is given, and `message` is the exact
// stderr text, where an empty one means that the refusal prints nothing.
struct DamagedFile {
    const char* name;
    std::function<void(std::string&)> damage;
    const char* message;
};

// A good file with a long word, then each damage refused with its message;
// the dictionary loaded before stays in use.
TEST_F(DictionaryLoaderTest, DamagedFilesAreRefused)
{
    const std::string good = ReadDataFile("three_words.dct");
    // Entry 0 also has a 0 in byte 2, so the count in byte 3 is needed to tell a long entry from
    // an empty one. If none is found, the first entry is returned so that the caller still has a
    // valid pointer after the recorded failure.
    auto longEntry = [](std::string& image) {
        for (size_t i = 0; i < EntryCount(image); ++i) {
            BYTE* entry = At(image, EntriesStart(image) + i * kEntryBytes);
            if (entry[2] == 0 && entry[3] >= 7)
                return entry;
        }
        ADD_FAILURE() << "no long entry";
        return At(image, EntriesStart(image));
    };
    const char* bad = "bad dictionary file\n";
    // Several values lie just past a limit. With 3 entries, links run from 0 to 2, so 3 is
    // refused. The long word keeps five codes in a five-byte string table, so offset 1 would end
    // at 6, and a count of 8 would need six bytes.
    const DamagedFile cases[] = {
        {"version 2", [](std::string& s) { WriteLong(At(s, kVersionOffset), 2); },
         "ispell: wanted dict version 3, got 2\n"},
        {"magic", [](std::string& s) { s[3] = 'X'; }, ""},
        {"header cut short", [](std::string& s) { s.resize(40); }, ""},
        {"lexBytes not n*n+768", [](std::string& s) { WriteLong(At(s, kLexBytesOffset), 28 * 28 + 769); }, bad},
        {"lex size 0",
         [](std::string& s) {
             // The table size is changed along with the letter count, here to 0 * 0 + 768, so that
             // the size check agrees and the count itself has to be refused. The 257 case does the
             // same.
             WriteLong(At(s, kLexSizeOffset), 0);
             WriteLong(At(s, kLexBytesOffset), 768);
         },
         bad},
        {"lex size 257",
         [](std::string& s) {
             WriteLong(At(s, kLexSizeOffset), 257);
             WriteLong(At(s, kLexBytesOffset), 257 * 257 + 768);
         },
         bad},
        {"ends inside the lex tables", [](std::string& s) { s.resize(kHeaderSize + 700); }, bad},
        {"letter code not below n", [](std::string& s) { *At(s, kHeaderSize + 512 + 'q') = 28; }, bad},
        {"entry count 65520", [](std::string& s) { WriteLong(At(s, kEntryCountOffset), 65520); }, bad},
        {"ends inside the entries", [](std::string& s) { s.resize(EntriesStart(s) + 12); }, ""},
        {"short flags", [](std::string& s) { s.resize(FlagsStart(s) + 3); }, ""},
        {"short string table", [](std::string& s) { s.resize(s.size() - 1); }, ""},
        {"next equals the entry count", [](std::string& s) { WriteWord(At(s, EntriesStart(s) + kEntryBytes), 3); },
         bad},
        {"next 65519", [](std::string& s) { WriteWord(At(s, EntriesStart(s) + kEntryBytes), 65519); }, bad},
        {"string offset past the table", [&](std::string& s) { WriteWord(longEntry(s) + 6, 1); }, bad},
        {"long count past the table", [&](std::string& s) { longEntry(s)[3] = 8; }, bad},
    };

    // The dictionary loaded first has "gutter" and not "roof", so the lookups in the loop can tell
    // the old table from a partly loaded new one.
    ASSERT_EQ(LoadImage(ImageOfWords({"gutter", "gutters"})), 0);
    const int alphabetBefore = GetSuggestionAlphabet().GetCount();
    for (const DamagedFile& c : cases) {
        // A fresh copy for each case keeps one damage from adding to the next.
        std::string image = good;
        c.damage(image);
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadImage(image), -1) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.name;
        EXPECT_NE(LookupWord("gutter"), 0) << c.name;
        EXPECT_EQ(LookupWord("roof"), 0) << c.name;
        EXPECT_EQ(GetSuggestionAlphabet().GetCount(), alphabetBefore) << c.name;
    }
}

TEST_F(DictionaryLoaderTest, EveryTruncationIsRefusedWithoutACrash)
{
    const std::string good = ReadDataFile("three_words.dct");
    // Starts with the empty image and stops one byte short of the whole file, the only length that
    // loads.
    for (size_t size = 0; size < good.size(); ++size) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadImage(good.substr(0, size)), -1) << size;
        // The text is thrown away, but the call is needed: it ends the capture, and gtest allows
        // only one stderr capture at a time.
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(LookupWord("roof"), 0);
}

TEST_F(DictionaryLoaderTest, ALoopInTheChainsEndsTheWalk)
{
    std::string image = ReadDataFile("three_words.dct");
    // Entry 0 links to entry 2; make entry 2 link back to 0.
    ASSERT_EQ(ReadWord(At(image, EntriesStart(image))), 2);
    WriteWord(At(image, EntriesStart(image) + 2 * kEntryBytes), 0);
    ASSERT_EQ(LoadImage(image), 0);
    EXPECT_NE(LookupWord("waterproofing"), 0);
    // Misses whose walk starts on the loop.
    int onTheLoop = 0;
    for (const char* word : {"waterproofed", "ab", "gutter", "flashing", "x'y", "eaves", "soffit", "fascia"}) {
        BYTE codes[kWordBufferBytes];
        const int count = EncodeWord(word, static_cast<int>(std::strlen(word)), codes);
        // A walk starts at the hash modulo the entry count, 3 here. The loop joins entries 0 and
        // 2, so words that start at entry 1 are passed over.
        if (HashWord(codes) % 3 == 1)
            continue;
        ++onTheLoop;
        EXPECT_EQ(FindCodes(codes, count), 0) << word;
    }
    // Without this the test could pass with all words skipped and no walk on the loop made.
    EXPECT_GT(onTheLoop, 0);
}

TEST_F(DictionaryLoaderTest, CharacterSetFeedsTheSuggestionAlphabetOnce)
{
    const std::string first = ImageOfLexAndRoots(LettersOnlyLex("dcba"), {{"abcd", 0}});
    const std::string second = ImageOfLexAndRoots(LettersOnlyLex("ecb"), {{"bce", 0}});
    ASSERT_EQ(LoadImage(first), 0);
    // The reference is read again after the second load, so it must refer to the engine's own
    // alphabet and not to a copy.
    const CSuggestionAlphabet& alphabet = GetSuggestionAlphabet();
    EXPECT_EQ(std::string(alphabet.begin(), alphabet.end()), "abcd");
    ASSERT_EQ(LoadImage(second), 0);
    // The second set "ecb" adds only "e": "b" and "c" are not repeated, and "a" and "d" stay
    // although the new dictionary lacks them.
    EXPECT_EQ(std::string(alphabet.begin(), alphabet.end()), "abcde");
}

}  // namespace
