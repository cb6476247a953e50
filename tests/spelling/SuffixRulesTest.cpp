// The word check and its suffix rules, on dictionaries of roots with the
// flags each case gives.
#include <gtest/gtest.h>

#include <cstring>

#include "spelling/SpellEngine.h"
#include "spelling/SuffixRules.h"
#include "tests/spelling/SpellTestSupport.h"

namespace {

using SuffixRulesTest = SpellingTest;

struct RuleCase {
    const char* word;
    std::vector<DictionaryRoot> roots;
    bool good;
};

TEST_F(SuffixRulesTest, RuleExamples)
{
    const RuleCase cases[] = {
        // s rules
        {"cats", {{"cat", kFlagS}}, true},
        {"cats", {{"cat", kFlagD}}, false},  // a root without the flag
        {"boxes", {{"box", kFlagS}}, true},
        {"boxes", {{"boxe", kFlagS}, {"box", 0}}, true},  // "boxe" is tried first
        {"flies", {{"fly", kFlagS}}, true},
        {"plays", {{"play", kFlagS}}, true},
        {"cries", {{"cry", kFlagS}}, true},
        {"boy's", {{"boy", kFlagM}}, true},
        {"boy's", {{"boy", kFlagS}}, false},
        {"makings", {{"make", kFlagJ}}, true},
        {"walkings", {{"walk", kFlagJ}}, true},
        {"makings", {{"make", 0}, {"mak", kFlagJ}}, false},  // J settles on "make"
        {"happiness", {{"happy", kFlagP}}, true},
        {"kindness", {{"kind", kFlagP}}, true},
        {"happiness", {{"happy", 0}, {"happi", kFlagP}}, false},  // P settles on its "y" form
        {"multiplications", {{"multiply", kFlagX}}, true},
        {"creations", {{"create", kFlagX}}, true},
        {"ripens", {{"rip", kFlagX}}, true},
        {"walkers", {{"walk", kFlagZ}}, true},
        {"criers", {{"cry", kFlagZ}}, true},
        {"players", {{"play", kFlagZ}}, true},  // no test for a final "y"
        // D
        {"created", {{"create", kFlagD}}, true},
        {"cried", {{"cry", kFlagD}}, true},
        {"walked", {{"walk", kFlagD}}, true},
        {"played", {{"play", kFlagD}}, true},  // a "y" after a vowel stays
        {"skied", {{"sky", kFlagD}}, true},
        {"skied", {{"ski", kFlagD}}, true},   // goes on to the bare root after "sky"
        {"freed", {{"fre", kFlagD}}, false},  // "e" before "ed" ends the rule
        // T
        {"happiest", {{"happy", kFlagT}}, true},
        {"latest", {{"late", kFlagT}}, true},
        {"greatest", {{"great", kFlagT}}, true},
        {"happiest", {{"happi", kFlagT}}, false},  // T ends with its "y" form
        // R
        {"later", {{"late", kFlagR}}, true},
        {"happier", {{"happy", kFlagR}}, true},
        {"walker", {{"walk", kFlagR}}, true},
        {"drier", {{"dri", kFlagR}}, false},  // R ends with its "y" form
        // H
        {"twentieth", {{"twenty", kFlagH}}, true},
        {"fourth", {{"four", kFlagH}}, true},
        {"fourth", {{"four", kFlagT}}, false},
        // Y
        {"quickly", {{"quick", kFlagY}}, true},
        // G
        {"making", {{"make", kFlagG}}, true},
        {"walking", {{"walk", kFlagG}}, true},
        {"making", {{"make", 0}, {"mak", kFlagG}}, true},  // G goes on past "make"
        // V
        {"creative", {{"create", kFlagV}}, true},
        {"creative", {{"create", 0}, {"creat", kFlagV}}, false},  // V settles on "create"
        {"abusive", {{"abus", kFlagV}}, true},
        // N
        {"creation", {{"create", kFlagN}}, true},
        {"creation", {{"create", kFlagD}}, false},
        {"multiplication", {{"multiply", kFlagN}}, true},
        {"wooden", {{"wood", kFlagN}}, true},
        {"keen", {{"ke", kFlagN}}, false},
        // No letter before the root's last one counts as no vowel.
        {"iness", {{"y", kFlagP}}, true},
        {"iers", {{"y", kFlagZ}}, true},
        {"yness", {{"y", kFlagP}}, false},
        // case and lengths
        {"Cats", {{"cat", kFlagS}}, true},
        {"CREATED", {{"create", kFlagD}}, true},
        {"ats", {{"at", kFlagS}}, false},  // three letters: table or personal list only
        {"catz", {{"cat", 0xffff}}, false},
        {"catl", {{"cat", 0xffff}}, false},
        {"q", {{"cat", 0}}, true},  // any single letter
    };
    for (const RuleCase& c : cases) {
        ASSERT_EQ(LoadImage(ImageOfRoots(c.roots)), 0) << c.word;
        const int length = static_cast<int>(std::strlen(c.word));
        EXPECT_EQ(CheckWord(c.word, length, 0) != 0, c.good) << c.word << " from " << c.roots[0].word;
    }
}

TEST_F(SuffixRulesTest, OnlyTheNineLastLettersHaveRules)
{
    ASSERT_EQ(LoadImage(ImageOfRoots({{"walk", 0xffff}})), 0);
    for (char last = 'a'; last <= 'z'; ++last) {
        const std::string word = std::string("walk") + last;
        if (std::string("deghnrsty").find(last) != std::string::npos)
            continue;
        EXPECT_EQ(CheckSuffixes(word.c_str(), 5), 0) << word;
    }
    EXPECT_NE(CheckSuffixes("walks", 5), 0);
}

TEST_F(SuffixRulesTest, LengthLimitsOfTheCheck)
{
    const std::string long34(34, 'a');
    const std::string long35(35, 'a');
    ASSERT_EQ(LoadImage(ImageOfRoots({{long34, 0}, {long35, 0}})), 0);
    EXPECT_NE(LookupWord(long35.c_str()), 0);
    EXPECT_EQ(CheckWord(long35.c_str(), 35, 0), 0);
    EXPECT_NE(CheckWord(long34.c_str(), 34, 0), 0);
}

TEST_F(SuffixRulesTest, CheckSuffixesLeavesTheWordAsGiven)
{
    ASSERT_EQ(LoadImage(ImageOfRoots({{"cat", kFlagS}})), 0);
    char word[] = "CATS";
    EXPECT_NE(CheckSuffixes(word, 4), 0);
    EXPECT_STREQ(word, "CATS");
    EXPECT_EQ(CheckSuffixes("cats", 3), 0);  // only the given length counts
}

TEST_F(SuffixRulesTest, RulesAskTheRootsTheyName)
{
    std::vector<std::string> asked;
    auto record = [&](const char* root, int length, WORD flag) {
        EXPECT_EQ(static_cast<int>(std::strlen(root)), length);
        asked.push_back(std::string(root) + "/" + std::to_string(flag));
        return RootAnswer::Missing;
    };
    EXPECT_FALSE(CheckSuffixesWith("SKIED", 5, record));
    EXPECT_EQ(asked, (std::vector<std::string>{"skie/128", "sky/128", "ski/128"}));
    asked.clear();
    EXPECT_FALSE(CheckSuffixesWith("multiplications", 15, record));
    EXPECT_EQ(asked, (std::vector<std::string>{"multiplication/2048", "multiplicate/4", "multiply/4"}));
}

}  // namespace
