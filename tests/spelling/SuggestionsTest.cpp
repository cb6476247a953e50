// Suggestions: the four edit steps in order, at most ten, no duplicates,
// and the case of the word as typed.
#include <gtest/gtest.h>

#include "spelling/SpellEngine.h"
#include "spelling/SuggestionAlphabet.h"
#include "tests/spelling/SpellTestSupport.h"

namespace {

using SuggestionsTest = SpellingTest;

std::vector<std::string> Suggest(const char* word)
{
    EXPECT_EQ(MakeSuggestions(word), 0);
    return std::vector<std::string>(g_szSuggestions, g_szSuggestions + g_nSuggestions);
}

using Words = std::vector<std::string>;

TEST_F(SuggestionsTest, StepsComeInOrderReplaceDeleteInsertSwap)
{
    ASSERT_EQ(LoadImage(ImageOfWords({"the", "tea", "ten", "gutter", "gutters", "roof"})), 0);
    EXPECT_EQ(Suggest("teh"), (Words{"tea", "ten", "the"}));      // two replacements, then a swap
    EXPECT_EQ(Suggest("guttter"), (Words{"gutter"}));             // a deletion
    EXPECT_EQ(Suggest("guttesr"), (Words{"gutter", "gutters"}));  // a deletion, then a swap
    EXPECT_EQ(Suggest("gutte"), (Words{"gutter"}));               // an insertion
    EXPECT_EQ(Suggest("rof"), (Words{"roof"}));
    EXPECT_EQ(Suggest("gutterx"), (Words{"gutters", "gutter"}));  // replacement before deletion
}

// The likeliest word is one swap away, the first that keeps the first
// letter, wherever the list holds it; without a swap, the first found.
TEST_F(SuggestionsTest, TheBestSuggestionIsASwapKeepingTheFirstLetterElseTheFirstFound)
{
    ASSERT_EQ(
        LoadImage(ImageOfWords({"the", "tea", "ten", "gutter", "gutters", "and", "ad", "an", "dan", "cadb", "acbd"})),
        0);
    struct Case {
        const char* typed;
        std::string best;
    };
    const Case cases[] = {
        {"teh", "the"},          // after two replacements
        {"Teh", "The"},          // in the case typed
        {"adn", "and"},          // after two deletions and the swap "dan"
        {"guttesr", "gutters"},  // after a deletion
        {"guttter", "gutter"},   // no swap: the first found
        {"hte", "the"},          // no swap keeps the "h": the first swap
        {"cadbx", "cadb"},       // no swap at all: the first found
        {"acdb", "acbd"},        // the swap "cadb" first, then one that keeps the "a"
    };
    for (const Case& c : cases) {
        const Words words = Suggest(c.typed);
        ASSERT_LT(g_nBestSuggestion, static_cast<int>(words.size())) << c.typed;
        EXPECT_EQ(words[static_cast<size_t>(g_nBestSuggestion)], c.best) << c.typed;
    }
    Suggest("qqqqqq");
    EXPECT_EQ(g_nSuggestions, 0);
    EXPECT_EQ(g_nBestSuggestion, 0);
}

TEST_F(SuggestionsTest, CaseOfTheWordAsTyped)
{
    ASSERT_EQ(LoadImage(ImageOfWords({"the", "tea"})), 0);
    struct Case {
        const char* typed;
        Words expected;
    };
    const Case cases[] = {
        {"Teh", {"Tea", "The"}},
        {"TEH", {"TEA", "THE"}},
        {"tEH", {"tea", "the"}},
        {"teH", {"tea", "the"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Suggest(c.typed), c.expected) << c.typed;
}

TEST_F(SuggestionsTest, AtMostTheFirstTenFound)
{
    ASSERT_EQ(
        LoadImage(ImageOfWords({"bat", "cat", "eat", "fat", "hat", "mat", "oat", "pat", "rat", "sat", "tat", "vat"})),
        0);
    EXPECT_EQ(Suggest("xat"), (Words{"bat", "cat", "eat", "fat", "hat", "mat", "oat", "pat", "rat", "sat"}));
}

// Ten replacements could fill every place: the swapped word keeps one of
// them, after the first nine found.
TEST_F(SuggestionsTest, AWordOneSwapAwayIsAlwaysAmongTheTen)
{
    ASSERT_EQ(LoadImage(ImageOfWords({"aeh", "beh", "ceh", "deh", "feh", "geh", "heh", "jeh", "keh", "leh", "the"})),
              0);
    EXPECT_EQ(Suggest("teh"), (Words{"aeh", "beh", "ceh", "deh", "feh", "geh", "heh", "jeh", "keh", "the"}));
    // Two swaps keep two places.
    ASSERT_EQ(LoadImage(ImageOfWords(
                  {"bcdb", "ccdb", "dcdb", "ecdb", "fcdb", "gcdb", "hcdb", "icdb", "jcdb", "kcdb", "cadb", "acbd"})),
              0);
    EXPECT_EQ(Suggest("acdb"), (Words{"bcdb", "ccdb", "dcdb", "ecdb", "fcdb", "gcdb", "hcdb", "icdb", "cadb", "acbd"}));
}

TEST_F(SuggestionsTest, ACandidateFoundTwiceIsListedOnce)
{
    ASSERT_EQ(LoadImage(ImageOfWords({"ba"})), 0);
    EXPECT_EQ(Suggest("bba"), (Words{"ba"}));  // deleting either "b"
}

TEST_F(SuggestionsTest, ShortWordsGetNoDeletions)
{
    // Any single letter is a good word, so a deletion from a two-letter word
    // would always be suggested.
    ASSERT_EQ(LoadImage(ImageOfWords({"gutter"})), 0);
    EXPECT_EQ(Suggest("qz"), Words{});
}

TEST_F(SuggestionsTest, LongWordsGetOnlyDeletionsOrNothing)
{
    const std::string word34 = "abcdefghijklmnopqrstuvwxyzabcdefgh";
    ASSERT_EQ(LoadImage(ImageOfWords({word34})), 0);
    EXPECT_EQ(Suggest((word34 + "h").c_str()), (Words{word34}));
    g_nSuggestions = 3;
    EXPECT_EQ(Suggest(std::string(200, 'a').c_str()), Words{});
}

TEST_F(SuggestionsTest, PersonalWordCharactersJoinTheAlphabet)
{
    ASSERT_EQ(LoadImage(ImageOfWords({"gutter"})), 0);
    device.WriteFile("newwords.txt", "a+b\n");
    ASSERT_EQ(LoadPersonalWords("\\newwords.txt", 1), 0);
    EXPECT_TRUE(GetSuggestionAlphabet().Contains('+'));
    EXPECT_EQ(Suggest("a-b"), (Words{"a+b"}));
}

TEST_F(SuggestionsTest, NoDictionaryNoSuggestions)
{
    EXPECT_EQ(Suggest("teh"), Words{});
}

}  // namespace
