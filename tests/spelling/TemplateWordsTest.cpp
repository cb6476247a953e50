// The words of the template texts: split as the speller's walk splits them,
// and kept in the case a dictionary needs.
#include <gtest/gtest.h>

#include "spelling/TemplateWords.h"

namespace {

TEST(TemplateWordsTest, WordsAreRunsOfLettersAndApostrophes)
{
    struct Case {
        const wchar_t* text;
        std::vector<CString> words;
    };
    // Digits and punctuation only separate words, so "2nd" leaves "nd" and "Scaling=100" leaves
    // "Scaling", while an accented letter stays inside its word.
    const Case cases[] = {
        {L"", {}},
        {L"Roof", {L"Roof"}},
        {L"The inspector's 2nd look; re-check.", {L"The", L"inspector's", L"nd", L"look", L"re", L"check"}},
        {L"^(wet,too steep)^ ***Picture-3;Scaling=100***", {L"wet", L"too", L"steep", L"Picture", L"Scaling"}},
        {L"caf\u00e9\r\nsoffit", {L"caf\u00e9", L"soffit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(SpellingWordsOf(c.text), c.words);
    }
}

TEST(TemplateWordsTest, ACapitalOnlyAtTheStartIsKeptInLowerCase)
{
    // A capital after the first letter keeps the word as it stands: the "K" does so for
    // "McKinley". "A" has no later letter, so it counts as a capital at the start and becomes "a".
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Soffit", L"soffit"},     {L"soffit", L"soffit"}, {L"HVAC", L"HVAC"},
        {L"McKinley", L"McKinley"}, {L"A", L"a"},           {L"Inspector's", L"inspector's"},
    };
    for (const auto& [word, kept] : cases)
        EXPECT_EQ(DictionaryFormOf(word), CString(kept)) << CString(word).ToUtf8();
}

}  // namespace
