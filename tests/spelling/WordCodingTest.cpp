// The hash, the lower-case copy and the letter-pair coding of words.
#include <gtest/gtest.h>

#include <cstring>

#include "spelling/DictionaryImageWriter.h"
#include "spelling/SpellEngine.h"
#include "tests/spelling/SpellTestSupport.h"

namespace {

using WordCodingTest = SpellingTest;

TEST_F(WordCodingTest, HashOfKnownWords)
{
    struct Case {
        const char* bytes;
        int hash;
    };
    const Case cases[] = {
        {"", 0},
        {"a", 97},
        // "ab": 97 + 2 * (0 + 128 * 98) = 25185; then the terminating pair stops.
        {"ab", 25185},
        // A second byte of 0x80 enters as -128: 97 + 2 * (128 * -128) = -32671 is
        // negative, so h becomes its low 31 bits plus 1.
        {"a\x80", static_cast<int>(((static_cast<std::uint32_t>(97 - 32768) & 0x7fffffffu) + 1) & 0x7fffu)},
        // "abc": (97 + 2*128*98) = 25185, then 99 + 2 * (25185 + 0) = 50469 -> 0x7fff.
        {"abc", 50469 & 0x7fff},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HashWord(c.bytes), c.hash) << c.bytes;
}

TEST_F(WordCodingTest, HashStaysInFifteenBits)
{
    std::string word;
    for (int i = 0; i < 30; ++i) {
        word += static_cast<char>(0xF0 - i);
        const int hash = HashWord(word.c_str());
        EXPECT_GE(hash, 0);
        EXPECT_LE(hash, 0x7fff);
    }
}

TEST_F(WordCodingTest, LowerCopyFollowsTheTable)
{
    struct Case {
        unsigned char from, to;
    };
    const Case cases[] = {{'A', 'a'},   {'Z', 'z'},   {'a', 'a'},   {0x80, 0xCF}, {0x8E, 0x84},
                          {0x8F, 0x86}, {0x90, 0x82}, {0x92, 0x91}, {0x99, 0x94}, {0x9A, 0x81},
                          {0xA5, 0xA4}, {0xE9, 0xE9}, {0xC9, 0xC9}, {'\'', '\''}, {'1', '1'}};
    for (const Case& c : cases) {
        char word[] = {static_cast<char>(c.from), 0};
        LowerCopy(word, word);
        EXPECT_EQ(static_cast<unsigned char>(word[0]), c.to) << int(c.from);
    }
    char dest[8];
    LowerCopy(dest, "RoOF");
    EXPECT_STREQ(dest, "roof");
}

// Letters r o f s, and the pairs "ro" and "of".
LexTables RoofLex()
{
    LexTables lex = LettersOnlyLex("fors");
    const BYTE f = lex.charCode['f'], o = lex.charCode['o'], r = lex.charCode['r'];
    lex.pairs[r * lex.size + o] = 5;
    lex.pairs[o * lex.size + f] = 6;
    return lex;
}

TEST_F(WordCodingTest, EncodeIsGreedyLeftToRight)
{
    ASSERT_EQ(LoadImage(MakeLexOnlyImage(RoofLex())), 0);
    const BYTE f = 1, o = 2, r = 3, s = 4, ro = 5, of = 6;
    struct Case {
        const char* word;
        std::vector<BYTE> codes;
    };
    const Case cases[] = {
        {"roof", {ro, of}},      // both pairs, nothing pending
        {"roofs", {ro, of, s}},  // a letter after the last pair
        {"ROOF", {ro, of}},      // upper case codes as lower case
        {"oof", {o, of}},        // "oo" has no code: the first "o" is emitted alone
        {"for", {f, o, r}},      // no pair of its own anywhere
        {"s", {s}},
    };
    for (const Case& c : cases) {
        BYTE codes[kWordBufferBytes];
        std::memset(codes, 0xAA, sizeof codes);
        const int count = EncodeWord(c.word, static_cast<int>(std::strlen(c.word)), codes);
        ASSERT_EQ(count, static_cast<int>(c.codes.size())) << c.word;
        EXPECT_EQ(std::vector<BYTE>(codes, codes + count), c.codes) << c.word;
        EXPECT_EQ(codes[count], 0);
        EXPECT_EQ(codes[count + 1], 0);
    }
}

TEST_F(WordCodingTest, EncodeFailsOnBytesWithoutACode)
{
    ASSERT_EQ(LoadImage(MakeLexOnlyImage(RoofLex())), 0);
    for (const char* word : {"r1of", "1roof", "roof1", "ro-of", "x", "roo\xe9"}) {
        BYTE codes[kWordBufferBytes];
        EXPECT_EQ(EncodeWord(word, static_cast<int>(std::strlen(word)), codes), 0) << word;
    }
    BYTE codes[kWordBufferBytes] = {7, 7};
    EXPECT_EQ(EncodeWord("roof", 0, codes), 0);
    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(codes[1], 0);
}

TEST_F(WordCodingTest, NothingIsCodedOrFoundBeforeALoad)
{
    BYTE codes[kWordBufferBytes];
    EXPECT_EQ(EncodeWord("roof", 4, codes), 0);
    EXPECT_EQ(LookupWord("roof"), 0);
    EXPECT_EQ(FindCodes(reinterpret_cast<const BYTE*>("\x01\x02\0"), 2), 0);
    EXPECT_EQ(GetEntryFlags(1), 0);
}

}  // namespace
