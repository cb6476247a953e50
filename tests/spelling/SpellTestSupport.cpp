/*
 * Builds small dictionary images in memory and loads them into the spelling engine for the tests.
 * Words go through the dictionary builder, while roots with flags go through lex tables that are
 * either derived from the words or made by hand with one code per letter. Both ways empty the
 * engine after building, so a test has to load the returned image itself. The engine is shared by
 * the whole process, which is why the fixture empties it before and after each test.
 */
#include "tests/spelling/SpellTestSupport.h"

#include <fstream>
#include <iterator>

#include "spelling/DictionaryBuilder.h"
#include "spelling/DictionaryFormat.h"
#include "spelling/DictionaryLoader.h"
#include "spelling/SpellEngine.h"
#include "spelling/WordListFile.h"

std::string ImageOfLexAndRoots(const LexTables& lex, const std::vector<DictionaryRoot>& roots)
{
    std::string image;
    CString error;
    // A failure is recorded without leaving the function, since gtest's ASSERT macros cannot be
    // used where a value is returned.
    EXPECT_TRUE(MakeDictionaryImage(lex, roots, image, error)) << error.ToUtf8();
    ResetSpellingEngine();
    return image;
}

std::string ImageOfRoots(const std::vector<DictionaryRoot>& roots)
{
    std::vector<std::string> words;
    for (const DictionaryRoot& root : roots)
        words.push_back(root.word);
    return ImageOfLexAndRoots(MakeLexTables(words), roots);
}

std::string ImageOfWords(const std::vector<std::string>& words)
{
    CDictionaryBuilder builder(words);
    std::string image;
    CString error;
    EXPECT_TRUE(builder.Build(image, error)) << error.ToUtf8();
    ResetSpellingEngine();
    return image;
}

LexTables LettersOnlyLex(const std::string& letters)
{
    LexTables lex;
    // Code 0 stands for no letter, so "ab" gets the codes 1 and 2 and a size of 3.
    lex.size = static_cast<int>(letters.size()) + 1;
    for (size_t i = 0; i < letters.size(); ++i) {
        const auto letter = static_cast<unsigned char>(letters[i]);
        const auto code = static_cast<BYTE>(i + 1);
        lex.charCode[letter] = code;
        // Only a to z have their capital 0x20 lower; an accented letter is coded under its own
        // byte alone.
        if (letter >= 'a' && letter <= 'z')
            lex.charCode[letter - 0x20] = code;
        lex.decode[2 * code] = letter;
        lex.AddToCharSet(letter);
    }
    const size_t n = static_cast<size_t>(lex.size);
    lex.pairs.assign(n * n, dictfile::kNoPairCode);
    // Row 0 and column 0 belong to code 0, which may not stand in a pair. With two letters,
    // entries 0, 1, 2, 3 and 6 of the nine are forbidden.
    for (size_t i = 0; i < n; ++i)
        lex.pairs[i] = lex.pairs[i * n] = dictfile::kForbiddenPair;
    return lex;
}

int LoadImage(const std::string& image)
{
    return LoadDictionaryImage(reinterpret_cast<const BYTE*>(image.data()), image.size());
}

std::string ReadDataFile(const std::string& name)
{
    std::ifstream in(std::string(MORAVEL_SPELLING_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing test data " << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ReadDataWords(const std::string& name)
{
    std::vector<std::string> words;
    CString error;
    EXPECT_TRUE(ReadWordList(std::string(MORAVEL_SPELLING_TEST_DATA) + "/" + name, words, error)) << error.ToUtf8();
    return words;
}

void SpellingTest::SetUp()
{
    ResetSpellingEngine();
}
void SpellingTest::TearDown()
{
    ResetSpellingEngine();
}
