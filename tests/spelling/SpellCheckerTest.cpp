// The speller's engine side: which edition folder it loads, the ignore list,
// suggestions in wide text and adding words to the personal word file.
#include <gtest/gtest.h>

#include "spelling/SpellChecker.h"
#include "spelling/SpellEngine.h"
#include "tests/spelling/SpellTestSupport.h"

namespace {

// The edition folders in the order the speller tries them; GetDictionaryFolder answers with the
// position, 0 for Velmora, 1 for Ombrell and 2 for Kestrune, or -1 when none could be loaded.
const char* const kVelmora = "Program Files/Velmora/";
const char* const kOmbrell = "Program Files/Ombrell Moravel v5/";
const char* const kKestrune = "Program Files/Kestrune/";

// Starts each test with a small dictionary image in memory and none on the device. A test installs
// it in the folders it wants before it constructs a CSpellChecker, since the constructor does the
// loading.
class SpellCheckerTest : public SpellingTest {
protected:
    void SetUp() override
    {
        SpellingTest::SetUp();
        m_image = ImageOfWords({"roof", "roofs", "gutter", "caf\xe9", "don't", "the", "tea"});
    }
    // Writes both files of an edition folder; without words the personal list is there but empty.
    void InstallDictionary(const std::string& folder, const std::string& words = "")
    {
        device.WriteFile(folder + "spell.dct", m_image);
        device.WriteFile(folder + "newwords.txt", words);
    }
    std::string m_image;
};

TEST_F(SpellCheckerTest, LoadsTheFirstFolderWithAUsableDictionary)
{
    std::string version2 = m_image;
    // The loader takes the format version from the byte at offset 4, so this one change makes the
    // image unusable, with the message checked below.
    version2[4] = 2;
    device.WriteFile(std::string(kVelmora) + "spell.dct", version2);
    device.WriteFile(std::string(kVelmora) + "newwords.txt", "velmoraword\n");
    InstallDictionary(kOmbrell, "ombrellword\n");
    InstallDictionary(kKestrune, "kestruneword\n");

    testing::internal::CaptureStderr();
    CSpellChecker speller;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ispell: wanted dict version 3, got 2\n");
    EXPECT_EQ(speller.GetDictionaryFolder(), 1);
    EXPECT_TRUE(speller.IsWordOK(L"roof"));
    EXPECT_TRUE(speller.IsWordOK(L"Ombrellword"));
    // A folder whose dictionary fails does not lend its personal words either, and the search ends
    // at the first folder that loads, so Kestrune's words stay unknown too.
    EXPECT_FALSE(speller.IsWordOK(L"velmoraword"));
    EXPECT_FALSE(speller.IsWordOK(L"kestruneword"));
}

TEST_F(SpellCheckerTest, NoDictionaryAcceptsOnlySingleLetters)
{
    CSpellChecker speller;
    EXPECT_EQ(speller.GetDictionaryFolder(), -1);
    EXPECT_TRUE(speller.IsWordOK(L"a"));
    EXPECT_FALSE(speller.IsWordOK(L"roof"));
    EXPECT_EQ(speller.GetSuggestions(L"rof").GetSize(), 0);
}

TEST_F(SpellCheckerTest, WordsAreCheckedAsTypedInTheAnsiCodePage)
{
    InstallDictionary(kVelmora);
    CSpellChecker speller;
    // An apostrophe is good inside a word the dictionary holds, but quotes around a good word make
    // it fail. The empty word fails as well.
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"roof", true},      {L"ROOFS", true}, {L"Roofs", true},  {L"caf\u00e9", true},
        {L"CAF\u00c9", true}, {L"don't", true}, {L"rooof", false}, {L"caf\u0113", false},  // not in Windows-1252
        {L"'roof'", false},   {L"", false},
    };
    for (const auto& [word, good] : cases)
        EXPECT_EQ(speller.IsWordOK(word) != 0, good) << CString(word).ToUtf8();
    EXPECT_FALSE(speller.IsWordOK(CString(L'r', 300)));
}

TEST_F(SpellCheckerTest, IgnoreListIgnoresCase)
{
    InstallDictionary(kVelmora);
    CSpellChecker speller;
    speller.m_ignoreList.Add(L"Teh");
    speller.m_ignoreList.Add(L"\u00e9clat");
    for (const wchar_t* word : {L"teh", L"TEH", L"Teh", L"\u00c9CLAT"})
        EXPECT_TRUE(speller.IsWordOK(word)) << CString(word).ToUtf8();
    EXPECT_FALSE(speller.IsWordOK(L"tehs"));
}

TEST_F(SpellCheckerTest, SuggestionsComeBackAsWideText)
{
    InstallDictionary(kVelmora);
    CSpellChecker speller;
    // The reference is to the speller's own m_suggestions, which the next call refills, so its
    // contents have to be checked before "Teh" is looked up. The capital of the typed word is
    // carried over to the suggestion.
    const CStringArray& suggestions = speller.GetSuggestions(L"Caff");
    ASSERT_EQ(suggestions.GetSize(), 1);
    EXPECT_EQ(suggestions[0], CString(L"Caf\u00e9"));
    EXPECT_EQ(&suggestions, &speller.m_suggestions);
    // Replacing the h gives "Tea" and swapping the last two letters gives "The"; swaps are tried
    // last, so "The" stands second.
    EXPECT_EQ(speller.GetSuggestions(L"Teh").GetSize(), 2);
    EXPECT_EQ(speller.m_suggestions[1], CString(L"The"));
}

TEST_F(SpellCheckerTest, AddedWordGoesToTheLoadedFolderAndCountsAtTheNextStart)
{
    std::string version2 = m_image;
    version2[4] = 2;
    device.WriteFile(std::string(kVelmora) + "spell.dct", version2);
    device.WriteFile(std::string(kVelmora) + "newwords.txt", "");
    InstallDictionary(kKestrune, "soffit\n");
    {
        testing::internal::CaptureStderr();
        CSpellChecker speller;
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(speller.GetDictionaryFolder(), 2);
        EXPECT_FALSE(speller.IsWordOK(L"Fascia"));
        // The word goes to the end of the loaded folder's file with its capital kept, and onto the
        // ignore list, which is what lets it pass for the rest of this run.
        speller.AddWord(L"Fascia");
        EXPECT_TRUE(speller.IsWordOK(L"fascia"));
        ASSERT_EQ(speller.m_ignoreList.GetSize(), 1);
    }
    EXPECT_EQ(device.ReadFile(std::string(kKestrune) + "newwords.txt"), "soffit\nFascia\n");
    EXPECT_EQ(device.ReadFile(std::string(kVelmora) + "newwords.txt"), "");

    // The engine's state outlives a speller object, so it is emptied here to stand for a new start
    // of the program. With the ignore list empty, FASCIA can then pass only through the file.
    ResetSpellingEngine();
    testing::internal::CaptureStderr();
    CSpellChecker nextRun;
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(nextRun.IsWordOK(L"FASCIA"));
    EXPECT_TRUE(nextRun.m_ignoreList.IsEmpty());
}

TEST_F(SpellCheckerTest, AddWithoutADictionaryMakesTheFirstFolder)
{
    CSpellChecker speller;
    speller.AddWord(L"Soffit");
    EXPECT_EQ(device.ReadFile(std::string(kVelmora) + "newwords.txt"), "Soffit\n");
    EXPECT_TRUE(speller.IsWordOK(L"soffit"));
}

TEST_F(SpellCheckerTest, AddThatCannotWriteIgnoresNothing)
{
    // A folder where the file should be: the file cannot be opened.
    device.MakeFolder(std::string(kVelmora) + "newwords.txt");
    CSpellChecker speller;
    speller.AddWord(L"Soffit");
    // The word joins the ignore list only once it has been written, so a failed write leaves it
    // misspelt.
    EXPECT_TRUE(speller.m_ignoreList.IsEmpty());
    EXPECT_FALSE(speller.IsWordOK(L"soffit"));
}

TEST_F(SpellCheckerTest, WordCharactersAreLettersOfAnyScriptAndTheApostrophe)
{
    // The Cyrillic letter counts although Windows-1252 lacks it: such a word is taken whole and
    // then fails the check, and is not cut into pieces.
    for (wchar_t ch : {L'a', L'Z', L'\u00e9', L'\u00c9', L'\u00df', L'\u0416', L'\''})
        EXPECT_TRUE(IsSpellingWordChar(ch)) << int(ch);
    for (wchar_t ch : {L'2', L' ', L'-', L'.', L'\u2019', L'\r', L'\0'})
        EXPECT_FALSE(IsSpellingWordChar(ch)) << int(ch);
}

}  // namespace
