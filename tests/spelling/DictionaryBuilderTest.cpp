// The dictionary builder: letter codes from the list, roots by suffix
// stripping, and a file that accepts every word of the list.
#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>

#include "spelling/DictionaryBuilder.h"
#include "spelling/SpellEngine.h"
#include "spelling/SuffixRules.h"
#include "tests/spelling/SpellTestSupport.h"

namespace {

using DictionaryBuilderTest = SpellingTest;

// Builds dictionaries from word lists and checks the roots with their suffix flags, the letter and
// pair codes, the report counts and the refusal of too many roots. A list goes into
// CDictionaryBuilder, Build fills an image string, and LoadImage hands that image to the spelling
// engine, which CheckWord and LookupWord then query. The engine's state is shared between calls,
// so it is reset before an image is loaded. FindRoot returns null for an absent word; otherwise
// its pointer leads into the caller's vector and lasts only while that vector is unchanged.
const DictionaryRoot* FindRoot(const std::vector<DictionaryRoot>& roots, const std::string& word)
{
    const auto it = std::find_if(roots.begin(), roots.end(), [&](const DictionaryRoot& r) { return r.word == word; });
    return it == roots.end() ? nullptr : &*it;
}

TEST_F(DictionaryBuilderTest, SuffixWordListBecomesFlaggedRoots)
{
    const std::vector<std::string> words = ReadDataWords("suffix_words.txt");
    CDictionaryBuilder builder(words);
    std::string image;
    CString error;
    ASSERT_TRUE(builder.Build(image, error)) << error.ToUtf8();
    const std::vector<DictionaryRoot>& roots = builder.GetRoots();
    // Suffix stripping has to remove more than half of the list; a builder that kept the words as
    // they are would still accept all of them below.
    EXPECT_LT(roots.size(), words.size() / 2);

    struct Derived {
        const char* word;
        const char* root;
        WORD flag;
    };
    const Derived derived[] = {
        {"abusive", "abuse", kFlagV},    {"creation", "create", kFlagN}, {"multiplications", "multiply", kFlagX},
        {"twentieth", "twenty", kFlagH}, {"quickly", "quick", kFlagY},   {"walking", "walk", kFlagG},
        {"walkings", "walk", kFlagJ},    {"walked", "walk", kFlagD},     {"greatest", "great", kFlagT},
        {"later", "late", kFlagR},       {"walkers", "walk", kFlagZ},    {"boxes", "box", kFlagS},
        {"happiness", "happy", kFlagP},  {"boy's", "boy", kFlagM},       {"skies", "sky", kFlagS},
        {"cried", "cry", kFlagD},
    };
    for (const Derived& d : derived) {
        // The derived word must be gone from the roots, since otherwise it could be accepted
        // without its flag being used.
        EXPECT_EQ(FindRoot(roots, d.word), nullptr) << d.word << " should not be a root";
        const DictionaryRoot* root = FindRoot(roots, d.root);
        // This has to be an ASSERT because the next line dereferences the pointer.
        ASSERT_NE(root, nullptr) << d.root;
        EXPECT_TRUE(root->flags & d.flag) << d.word << " from " << d.root;
    }

    ResetSpellingEngine();
    ASSERT_EQ(LoadImage(image), 0);
    for (const std::string& word : words)
        EXPECT_NE(CheckWord(word.c_str(), static_cast<int>(word.size()), 0), 0) << word;
    // A flagged root accepts only the proper spelling of its suffix: "box" carries kFlagS for
    // "boxes", and "boxs" is still refused.
    for (const char* word : {"boxs", "walkly", "kinder", "quickness", "creatures", "plaied", "wooder", "eclair"})
        EXPECT_EQ(CheckWord(word, static_cast<int>(std::strlen(word)), 0), 0) << word;
}

TEST_F(DictionaryBuilderTest, LettersOfTheListAndTheirCapitals)
{
    // The first literal is split because a hex escape takes in all hex digits that follow;
    // unsplit, the "c" of "clair" would become part of it. "\xef" needs no split before "v".
    const LexTables lex = MakeLexTables({"\xc9"
                                         "clair",
                                         "na\xefve", "x-ray", "2nd"});
    // a-z, "'", and the two letters the list adds; "-" and "2" are no letters.
    EXPECT_EQ(lex.size, 27 + 2 + 1);
    EXPECT_NE(lex.charCode[0xE9], 0);                   // é, from the capital É
    EXPECT_EQ(lex.charCode[0xC9], lex.charCode[0xE9]);  // É codes as é
    EXPECT_NE(lex.charCode[0xEF], 0);                   // ï
    EXPECT_EQ(lex.charCode[0xCF], lex.charCode[0xEF]);  // Ï, not in the list, codes as ï
    EXPECT_EQ(lex.charCode[0xFC], 0);                   // ü is not used
    EXPECT_EQ(lex.charCode['Q'], lex.charCode['q']);
    EXPECT_EQ(lex.charCode['-'], 0);
    EXPECT_EQ(lex.charCode['2'], 0);
    EXPECT_TRUE(lex.InCharSet('\''));
    EXPECT_TRUE(lex.InCharSet(0xE9));
    // The character set holds the lower case forms only, although the capitals have letter codes
    // too.
    EXPECT_FALSE(lex.InCharSet(0xC9));
    EXPECT_FALSE(lex.InCharSet('A'));
}

TEST_F(DictionaryBuilderTest, PairCodesGoToTheMostFrequentPairs)
{
    // "he" comes four times, "th" three, every other pair less often; with
    // 28 letter codes there is room for every pair of these words.
    const LexTables lex = MakeLexTables({"the", "then", "this", "hehe"});
    // The casts keep a char above 127 from turning into a negative index where char is signed.
    const auto pair = [&](char a, char b) {
        return lex.Pair(lex.charCode[static_cast<BYTE>(a)], lex.charCode[static_cast<BYTE>(b)]);
    };
    // Pair codes are numbered on from the letter codes: with letter codes 0 to 27, "he" gets 28
    // and "th" gets 29.
    EXPECT_EQ(pair('h', 'e'), lex.size);      // four times
    EXPECT_EQ(pair('t', 'h'), lex.size + 1);  // three times
    EXPECT_EQ(pair('q', 'z'), 0);             // never seen: no code of its own
    // Code 0 stands for no letter, so its row and column hold 255, unlike the 0 of a letter pair
    // that has no code.
    for (int i = 0; i < lex.size; ++i) {
        EXPECT_EQ(lex.Pair(0, static_cast<BYTE>(i)), 255);
        EXPECT_EQ(lex.Pair(static_cast<BYTE>(i), 0), 255);
    }
}

TEST_F(DictionaryBuilderTest, UncodableAndOverlongWordsAreDroppedAndCounted)
{
    // The length limit lies between the two long words: 34 letters are kept and 35 dropped.
    // "x-ray", "2nd" and "a.m." contain characters without a code, so 7 - 3 - 1 leaves 3 roots.
    CDictionaryBuilder builder(
        {"gutter", "x-ray", "2nd", "a.m.", std::string(35, 'a'), std::string(34, 'b'), "flashing"});
    std::string image;
    CString error;
    ASSERT_TRUE(builder.Build(image, error)) << error.ToUtf8();
    EXPECT_EQ(builder.GetReport().inputWords, 7);
    EXPECT_EQ(builder.GetReport().uncodableWords, 3);
    EXPECT_EQ(builder.GetReport().tooLongWords, 1);
    EXPECT_EQ(builder.GetReport().roots, 3);
    ResetSpellingEngine();
    ASSERT_EQ(LoadImage(image), 0);
    EXPECT_NE(LookupWord(std::string(34, 'b').c_str()), 0);
    EXPECT_NE(LookupWord("flashing"), 0);
}

TEST_F(DictionaryBuilderTest, CaseFormsShareOneRoot)
{
    CDictionaryBuilder builder({"Bill", "bill", "BILL", "bills", "Bill's"});
    std::string image;
    CString error;
    ASSERT_TRUE(builder.Build(image, error)) << error.ToUtf8();
    ASSERT_EQ(builder.GetRoots().size(), 1u);
    // Equality shows that no further flag was set: "bills" brings kFlagS, "Bill's" brings kFlagM,
    // and the other forms add nothing.
    EXPECT_EQ(builder.GetRoots()[0].flags, kFlagS | kFlagM);
}

TEST_F(DictionaryBuilderTest, TooManyRootsForTheTableFail)
{
    // Five letters give 5^7 seven-letter words with no shared root.
    std::vector<DictionaryRoot> roots;
    const std::string letters = "bcdfk";
    for (int i = 0; i < 65520; ++i) {
        std::string word;
        // Writes i in base 5, lowest digit first, so i = 7 gives the digits 2, 1, 0, 0, 0, 0, 0
        // and the word "dcbbbbb". As 5^7 is 78125, the 65520 words are all different.
        for (int n = i, k = 0; k < 7; ++k, n /= 5)
            word += letters[static_cast<size_t>(n % 5)];
        roots.push_back({word, 0});
    }
    std::string image;
    CString error;
    // Calls the image writer directly, because the count of roots is what matters here and no
    // suffix stripping should reduce it.
    EXPECT_FALSE(MakeDictionaryImage(MakeLexTables({"bcdfk"}), roots, image, error));
    EXPECT_FALSE(error.IsEmpty());
}

}  // namespace
