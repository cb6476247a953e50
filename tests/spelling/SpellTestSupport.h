// Small dictionaries for the spelling tests, made by the dictionary builder,
// and a fixture that starts each test with an empty engine on a fresh device.
#pragma once

#include <string>
#include <vector>

#include "spelling/DictionaryImageWriter.h"
#include "spelling/LexTables.h"
#include "tests/support/TempDevice.h"

// The lex tables of the builder for these words, and their roots with the
// flags given.
std::string ImageOfRoots(const std::vector<DictionaryRoot>& roots);
// The builder's dictionary for a word list; fails the test when it cannot be made.
std::string ImageOfWords(const std::vector<std::string>& words);
// Lex tables with one code per letter of `letters` (upper case coded as
// lower) and no pair codes, so each letter is one code.
LexTables LettersOnlyLex(const std::string& letters);
std::string ImageOfLexAndRoots(const LexTables& lex, const std::vector<DictionaryRoot>& roots);

// Loads an image into the engine; 0 or -1 as the loader answers.
int LoadImage(const std::string& image);

std::string ReadDataFile(const std::string& name);
std::vector<std::string> ReadDataWords(const std::string& name);

class SpellingTest : public TempDeviceTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
