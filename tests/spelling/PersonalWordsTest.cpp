// The personal word list: reading "newwords.txt", the table's sizes and
// growth, temporary words, and lookups from the word check.
#include <gtest/gtest.h>

#include "spelling/SpellEngine.h"
#include "spelling/SuggestionAlphabet.h"
#include "tests/spelling/SpellTestSupport.h"

namespace {

using PersonalWordsTest = SpellingTest;

// Puts the text in place of the device's newwords.txt and loads it, handing back the loader's
// answer: 0 for a full load, -1 for one that fails or stops early. The device takes the path
// without a leading slash, the loader with one.
int Load(ScopedTempDevice& device, const std::string& text, int permanent = 1)
{
    device.WriteFile("Program Files/Velmora/newwords.txt", text);
    return LoadPersonalWords("/Program Files/Velmora/newwords.txt", permanent);
}

TEST_F(PersonalWordsTest, NextPrimeValues)
{
    // A prime comes back unchanged (2), other numbers go up to the next prime (9 gives 11). The
    // argument counts modulo 65536, so 65576 acts as 40 and gives 41. Above 65535 the next prime
    // is 65537, too large for 16 bits, and the answer is 0.
    const std::pair<int, int> cases[] = {{40, 41}, {188, 191}, {382, 383}, {9, 11},          {2, 2},
                                         {42, 43}, {240, 241}, {192, 193}, {65536 + 40, 41}, {65535, 0}};
    for (const auto& [n, prime] : cases)
        EXPECT_EQ(NextPrime(n), prime) << n;
}

TEST_F(PersonalWordsTest, LinesCommentsAndWhiteSpace)
{
    // One of the four lines gives a word: the comment and the two blank lines are passed over, and
    // the second line loses its leading blanks and what follows its first word.
    ASSERT_EQ(Load(device, "# my words\n  Word  extra\n\n\t\n"), 0);
    EXPECT_EQ(GetPersonalWordCount(), 1);
    EXPECT_EQ(FindPersonalWord("word", 1), 1);
    EXPECT_EQ(FindPersonalWord("WORD", 0), 1);
    EXPECT_EQ(FindPersonalWord("extra", 1), 0);
    EXPECT_EQ(FindPersonalWord("#", 1), 0);
}

TEST_F(PersonalWordsTest, LongLinesAreReadInPiecesOf39Bytes)
{
    const std::string line(50, 'q');
    ASSERT_EQ(Load(device, line + "\n"), 0);
    EXPECT_EQ(GetPersonalWordCount(), 2);
    EXPECT_EQ(FindPersonalWord(std::string(39, 'q').c_str(), 1), 1);
    EXPECT_EQ(FindPersonalWord(std::string(11, 'q').c_str(), 1), 1);
    EXPECT_EQ(FindPersonalWord(line.c_str(), 1), 0);
}

TEST_F(PersonalWordsTest, ALineOf39LettersGivesOneWord)
{
    // The 39 letters fill one read and leave their line end to the next, which has to count as
    // blank. The 38 letters and the carriage return also make 39 bytes, leaving a lone line feed.
    ASSERT_EQ(Load(device, std::string(39, 'k') + "\r\n" + std::string(38, 'm') + "\r\nlast"), 0);
    EXPECT_EQ(GetPersonalWordCount(), 3);
    EXPECT_EQ(FindPersonalWord("last", 1), 1);
}

TEST_F(PersonalWordsTest, TableSizesFollowTheFile)
{
    // An empty file is a good load that makes no table, so a lookup has to cope with size 0.
    ASSERT_EQ(Load(device, ""), 0);
    EXPECT_EQ(GetPersonalTableSize(), 0);
    EXPECT_EQ(FindPersonalWord("word", 0), 0);

    ClearPersonalWords();
    ASSERT_EQ(Load(device, "soffit\n"), 0);
    EXPECT_EQ(GetPersonalTableSize(), 96);  // 53 + NextPrime(2 * (1 + 20))

    ClearPersonalWords();
    std::string hundred;
    for (int i = 0; i < 100; ++i)
        hundred += "word" + std::to_string(i) + "\n";
    ASSERT_EQ(Load(device, hundred), 0);
    EXPECT_EQ(GetPersonalTableSize(), 294);  // 53 + NextPrime(240)
    EXPECT_EQ(GetPersonalWordCount(), 100);
}

TEST_F(PersonalWordsTest, PiecesOfOneLongLineGrowTheTable)
{
    // One line of 48 pieces: the 96-slot table holds 47 before it grows.
    std::string line;
    // Padding to 39 bytes makes the reader's cuts fall between the pieces, and the number keeps
    // the words distinct.
    for (int i = 0; i < 48; ++i) {
        std::string piece = "w";
        piece += std::to_string(i);
        piece.resize(39, 'x');
        line += piece;
    }
    ASSERT_EQ(Load(device, line + "\n"), 0);
    EXPECT_EQ(GetPersonalWordCount(), 48);
    // 193 is NextPrime(2 * 96). The "w0" piece went in before the growth, so finding it below
    // shows that growing carries the old entries over.
    EXPECT_EQ(GetPersonalTableSize(), 193);
    std::string first = "w0";
    first.resize(39, 'x');
    EXPECT_EQ(FindPersonalWord(first.c_str(), 1), 1);
}

TEST_F(PersonalWordsTest, TemporaryWordsBecomeOrdinary)
{
    // The "!" marks a temporary word and is not stored with it. The plain "rafter" shares the
    // entry of "!Rafter" and "!joist" that of "!Joist", so four lines leave two entries.
    ASSERT_EQ(Load(device, "!Rafter\nrafter\n!Joist\n!joist\n"), 0);
    EXPECT_EQ(GetPersonalWordCount(), 2);
    EXPECT_EQ(FindPersonalWord("rafter", 1), 1);
    EXPECT_EQ(FindPersonalWord("JOIST", 0), 1);

    ClearPersonalWords();
    ASSERT_EQ(Load(device, "purlin\n", 0), 0);  // a temporary load
    EXPECT_EQ(FindPersonalWord("purlin", 1), 1);
    EXPECT_EQ(AddPersonalWord("Purlin", 1, 1), 0);
    EXPECT_EQ(GetPersonalWordCount(), 1);
}

TEST_F(PersonalWordsTest, AddRefusesEmptyWords)
{
    EXPECT_EQ(AddPersonalWord("", 1, 1), -1);
    // The mark alone leaves an empty word, refused like "". A repeated word is no error: the
    // second soffit answers 0 and adds no entry.
    EXPECT_EQ(AddPersonalWord("!", 1, 1), -1);
    EXPECT_EQ(AddPersonalWord("Soffit", 1, 1), 0);
    EXPECT_EQ(AddPersonalWord("soffit", 1, 1), 0);
    EXPECT_EQ(GetPersonalWordCount(), 1);
}

TEST_F(PersonalWordsTest, MissingFileChangesNothing)
{
    EXPECT_EQ(LoadPersonalWords("/Program Files/Velmora/newwords.txt", 1), -1);
    EXPECT_EQ(GetPersonalTableSize(), 0);
}

TEST_F(PersonalWordsTest, ALoadReplacesTheWordsOfTheLoadBefore)
{
    ASSERT_EQ(Load(device, "soffit\nfascia\n!rafter\n"), 0);
    ASSERT_EQ(Load(device, "purlin\n"), 0);
    EXPECT_EQ(GetPersonalWordCount(), 1);
    EXPECT_EQ(GetPersonalTableSize(), 96);  // as made for this file alone
    EXPECT_EQ(FindPersonalWord("purlin", 1), 1);
    for (const char* gone : {"soffit", "fascia", "rafter"})
        EXPECT_EQ(FindPersonalWord(gone, 1), 0) << gone;

    // A file that does not open leaves the words as they were.
    EXPECT_EQ(LoadPersonalWords("/Program Files/Velmora/otherwords.txt", 1), -1);
    EXPECT_EQ(FindPersonalWord("purlin", 1), 1);
}

TEST_F(PersonalWordsTest, AnOverLongListLoadedAgainHoldsTheSameWords)
{
    // Words alike but for their numbers: 39,856 of them outgrow the largest
    // table the 16-bit sizes allow, and the load stops with the words so far.
    std::string list;
    for (int i = 0; i < 39856; ++i)
        list += "term" + std::to_string(i) + "\n";
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        EXPECT_EQ(Load(device, list), -1);
        // A table takes one word fewer than half its slots: 47 of 96, and 28552 of 57107. Twice
        // 57107 is 114214, past 65535, so the table cannot double again and the words from
        // term28552 on are left out.
        EXPECT_EQ(GetPersonalWordCount(), 28552);
        EXPECT_EQ(GetPersonalTableSize(), 57107);
        EXPECT_EQ(FindPersonalWord("term0", 1), 1);
        EXPECT_EQ(FindPersonalWord("term28551", 1), 1);
        EXPECT_EQ(FindPersonalWord("term28552", 1), 0);
    }
}

TEST_F(PersonalWordsTest, WordCheckConsultsTheListLast)
{
    // The dictionary holds just "gutter", so the other words can pass only through the personal
    // list.
    ASSERT_EQ(LoadImage(ImageOfWords({"gutter"})), 0);
    ASSERT_EQ(Load(device, "Zorbly\nqu\xe9nch\n"), 0);
    EXPECT_NE(CheckWord("zorbly", 6, 0), 0);
    EXPECT_NE(CheckWord("ZORBLY", 6, 0), 0);
    EXPECT_NE(CheckWord("zorbly", 6, 1), 0);
    EXPECT_NE(CheckWord("qu\xe9nch", 6, 0), 0);
    EXPECT_EQ(CheckWord("zorbl", 5, 0), 0);
    EXPECT_TRUE(GetSuggestionAlphabet().Contains(0xE9));
}

}  // namespace
