// starter_words: writes the words of a template database's texts as a plain
// word list (UTF-8, one word per line) for the dictionary builder.
//
//   starter_words <template database> <output word list>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "spelling/TemplateWords.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: starter_words <template database> <output word list>\n");
        return 2;
    }
    CString error;
    std::vector<CString> words;
    if (!ReadTemplateWords(argv[1], words, error)) {
        std::fprintf(stderr, "starter_words: %s: %s\n", argv[1], error.ToUtf8().c_str());
        return 1;
    }
    std::string list;
    for (const CString& word : words)
        list += DictionaryFormOf(word).ToUtf8() + '\n';
    if (!WriteFileAtomically(argv[2], list, &error)) {
        std::fprintf(stderr, "starter_words: %s\n", error.ToUtf8().c_str());
        return 1;
    }
    std::printf("starter_words: %zu words\n", words.size());
    return 0;
}
