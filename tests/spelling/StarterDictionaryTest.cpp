// The dictionary the build makes from the American English word list and the
// words of the starter template texts, loaded from the device folder the way
// the speller loads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "spelling/SpellChecker.h"
#include "spelling/SpellEngine.h"
#include "spelling/TemplateWords.h"
#include "spelling/WordListFile.h"
#include "tests/spelling/SpellTestSupport.h"

namespace {

// Runs the speller on the dictionary the build made, copied to the device as the Velmora
// edition's. No newwords.txt goes with it, so a word passes on the strength of the dictionary
// alone.
class StarterDictionaryTest : public SpellingTest {
protected:
    void SetUp() override
    {
        SpellingTest::SetUp();
        // Skipping in SetUp also keeps the test body from running, so no test meets the m_speller
        // that is still null here.
        if (!std::filesystem::exists(MORAVEL_STARTER_DICTIONARY))
            GTEST_SKIP() << "the starter dictionary " << MORAVEL_STARTER_DICTIONARY << " has not been built";
        std::filesystem::create_directories(device.HostPath("Program Files/Velmora"));
        std::filesystem::copy_file(MORAVEL_STARTER_DICTIONARY, device.HostPath("Program Files/Velmora/spell.dct"));
        m_speller = std::make_unique<CSpellChecker>();
        // Folder 0 is the one just filled. A fatal failure here stops the test before its body,
        // which would otherwise report every word as misspelt.
        ASSERT_EQ(m_speller->GetDictionaryFolder(), 0);
    }
    // Returns a copy, because GetSuggestions hands out a reference to the speller's own list and
    // refills that list at the next call.
    std::vector<CString> Suggestions(const wchar_t* word)
    {
        const CStringArray& list = m_speller->GetSuggestions(word);
        return std::vector<CString>(list.begin(), list.end());
    }
    std::unique_ptr<CSpellChecker> m_speller;
};

TEST_F(StarterDictionaryTest, RealWordsPass)
{
    for (const wchar_t* word : {L"The",         L"inspection", L"inspections",   L"inspector's",
                                L"roof",        L"roofing",    L"gutters",       L"foundation",
                                L"cracked",     L"leaking",    L"electrical",    L"plumbing",
                                L"furnace",     L"chimneys",   L"windows",       L"basement",
                                L"moisture",    L"damaged",    L"replaced",      L"recommended",
                                L"contractor",  L"evaluation", L"shingles",      L"flashing",
                                L"ventilation", L"attic",      L"insulation",    L"deteriorated",
                                L"don't",       L"it's",       L"Minnesota",     L"TEXAS",
                                L"caf\u00e9",   L"quickly",    L"happiness",     L"twentieth",
                                L"a",           L"downspouts", L"soffit",        L"Fascia",
                                L"subfloor",    L"firebox",    L"efflorescence", L"weatherstripping",
                                L"graspable",   L"vermiculite"})
        EXPECT_TRUE(m_speller->IsWordOK(word)) << CString(word).ToUtf8();
}

TEST_F(StarterDictionaryTest, EveryHundredthWordOfTheListPasses)
{
    const std::filesystem::path list = "/usr/share/dict/american-english";
    if (!std::filesystem::exists(list))
        GTEST_SKIP() << "no word list at " << list;
    std::vector<std::string> words;
    CString error;
    ASSERT_TRUE(ReadWordList(list, words, error)) << error.ToUtf8();
    // Guards against a list that was cut short, which would let the loop pass on a handful of
    // words. More than 90000 words give at least 901 checks.
    ASSERT_GT(words.size(), 90000u);
    for (size_t i = 0; i < words.size(); i += 100) {
        const std::string& word = words[i];
        // Asks the engine directly with the bytes ReadWordList gave, without the conversion from
        // wide text. The speller made in SetUp has already loaded the dictionary the engine
        // answers from.
        EXPECT_NE(CheckWord(word.c_str(), static_cast<int>(word.size()), 0), 0) << word;
    }
}

TEST_F(StarterDictionaryTest, EveryWordOfTheStarterTextsPasses)
{
    // The words are read from a copy on the device, so the built template file itself is not
    // opened by the test.
    std::filesystem::copy_file(MORAVEL_STARTER_TEMPLATES, device.HostPath("Template_Data.cdb"));
    std::vector<CString> words;
    CString error;
    ASSERT_TRUE(ReadTemplateWords(device.HostPath("Template_Data.cdb"), words, error)) << error.ToUtf8();
    ASSERT_GT(words.size(), 500u);
    // The failing words are gathered first, so that one run names them all.
    std::vector<std::string> flagged;
    for (const CString& word : words)
        if (!m_speller->IsWordOK(word))
            flagged.push_back(word.ToUtf8());
    EXPECT_TRUE(flagged.empty()) << ::testing::PrintToString(flagged);
}

TEST_F(StarterDictionaryTest, MisspellingsFail)
{
    // The last two are good English but not single words to the speller: a digit and a hyphen are
    // not word characters, so a caller is expected to split the text there before asking.
    for (const wchar_t* word : {L"recieve", L"seperate", L"occured", L"teh", L"gutterz", L"foundtion", L"electricle",
                                L"plumbng", L"definately", L"accomodate", L"wierd", L"untill", L"begining", L"recomend",
                                L"inspektion", L"roofs's", L"2nd", L"x-ray"})
        EXPECT_FALSE(m_speller->IsWordOK(word)) << CString(word).ToUtf8();
}

TEST_F(StarterDictionaryTest, SuggestionsOfferTheIntendedWord)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* intended;
    };
    // The last two cases also check the capitals: a first capital and a word all in capitals are
    // both carried over to the suggestion.
    const Case cases[] = {
        {L"recieve", L"receive"},    // a swap, the last step
        {L"seperate", L"separate"},  // a replacement
        {L"occured", L"occurred"},   // an insertion
        {L"Recieve", L"Receive"},   {L"SEPERATE", L"SEPARATE"},
    };
    for (const Case& c : cases) {
        const std::vector<CString> list = Suggestions(c.typed);
        EXPECT_LE(list.size(), 10u);
        EXPECT_NE(std::find(list.begin(), list.end(), CString(c.intended)), list.end())
            << CString(c.typed).ToUtf8() << " lacks " << CString(c.intended).ToUtf8();
        // A suggestion has to pass the check itself, or accepting it would leave the text still
        // marked as misspelt.
        for (const CString& s : list)
            EXPECT_TRUE(m_speller->IsWordOK(s)) << s.ToUtf8();
    }
    // "seperate" becomes "separate" by replacing its fourth letter; the
    // earlier positions give no word, so it comes first.
    EXPECT_EQ(Suggestions(L"seperate").front(), CString(L"separate"));
    // A swap is tried after the other edits, so the word it finds closes the list.
    EXPECT_EQ(Suggestions(L"recieve").back(), CString(L"receive"));
}

// The word a slip meant is the one the speller takes as the best of the list.
TEST_F(StarterDictionaryTest, TheBestSuggestionOfACommonSlipIsTheWordMeant)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Teh", L"The"}, {L"adn", L"and"}, {L"recieve", L"receive"}, {L"seperate", L"separate"}};
    for (const auto& [typed, meant] : cases) {
        const std::vector<CString> list = Suggestions(typed);
        // The best suggestion is a position in the list made last, so it is read after
        // Suggestions. The check comes before the indexing below; an empty list fails it, as no
        // position is less than 0. The position matters because the word meant can stand at either
        // end: first for "seperate", last for "recieve".
        ASSERT_LT(m_speller->GetBestSuggestion(), static_cast<int>(list.size())) << CString(typed).ToUtf8();
        EXPECT_EQ(list[static_cast<size_t>(m_speller->GetBestSuggestion())], CString(meant)) << CString(typed).ToUtf8();
    }
}

}  // namespace

namespace {

// A slip as typed and the word it stands for, with the capitals the suggestion should have.
struct SlipCase {
    const wchar_t* typed;
    const wchar_t* meant;
};

// Common slips: the word meant is among the ten suggestions, whatever the
// other edits of the slip find.
TEST_F(StarterDictionaryTest, TheWordMeantByACommonSlipIsSuggested)
{
    // The slips cover different edits: "wich" lacks a letter, "untill" has one too many, and
    // "becuase" and "adn" have two neighbours swapped. Swaps come last, so these show that earlier
    // finds do not fill the ten places before the word meant is reached.
    const SlipCase cases[] = {
        {L"Teh", L"The"},    {L"teh", L"the"},         {L"adn", L"and"},      {L"recieve", L"receive"},
        {L"wich", L"which"}, {L"becuase", L"because"}, {L"untill", L"until"}, {L"Adn", L"And"},
    };
    for (const SlipCase& c : cases) {
        const std::vector<CString> suggestions = Suggestions(c.typed);
        // Joins the suggestions into one line, so that a failure shows what was offered instead.
        std::string shown;
        for (const CString& s : suggestions)
            shown += s.ToUtf8() + " ";
        EXPECT_LE(suggestions.size(), 10u);
        EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), CString(c.meant)), suggestions.end())
            << CString(c.typed).ToUtf8() << ": " << shown;
    }
}

}  // namespace
