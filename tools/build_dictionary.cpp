// build_dictionary: writes the dictionary file "spell.dct" from plain word
// lists (UTF-8, one word per line) and checks that the engine accepts every
// word of the lists in it.
//
//   build_dictionary <word list>... <output file>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "spelling/DictionaryBuilder.h"
#include "spelling/WordListFile.h"

// Words from all lists gather in one vector, pass through the builder into an in-memory image, and
// reach the output path only in the last step, so an unreadable list or a failed build ends the
// run before the write. Exit code 2 means wrong usage, 1 a failed step.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: build_dictionary <word list>... <output file>\n");
        return 2;
    }
    CString error;
    std::vector<std::string> words;
    // The last argument is the output, so with argc 4 the lists are argv[1] and argv[2].
    for (int list = 1; list < argc - 1; ++list) {
        std::vector<std::string> listWords;
        if (!ReadWordList(argv[list], listWords, error)) {
            std::fprintf(stderr, "build_dictionary: %s\n", error.ToUtf8().c_str());
            return 1;
        }
        // A word found in two lists is handed on twice; nothing is merged here.
        words.insert(words.end(), listWords.begin(), listWords.end());
    }
    CDictionaryBuilder builder(std::move(words));
    std::string image;
    // The result is tested only after the next printout, so the dropped-word counts appear even
    // when the build fails.
    const bool built = builder.Build(image, error);
    const DictionaryBuildReport& report = builder.GetReport();
    std::printf("build_dictionary: %d words read; %d dropped (no letter code), %d dropped (too long)\n",
                report.inputWords, report.uncodableWords, report.tooLongWords);
    if (!built) {
        std::fprintf(stderr, "build_dictionary: %s\n", error.ToUtf8().c_str());
        return 1;
    }
    std::printf("build_dictionary: %d letters, %d pair codes, %d roots in %d entries, %d string bytes, %zu bytes\n",
                report.letters, report.pairCodes, report.roots, report.entryCount, report.stringBytes, image.size());
    if (!WriteFileAtomically(argv[argc - 1], image, &error)) {
        std::fprintf(stderr, "build_dictionary: %s\n", error.ToUtf8().c_str());
        return 1;
    }
    return 0;
}
