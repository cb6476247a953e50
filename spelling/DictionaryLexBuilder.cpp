// Choosing the letter and pair codes of a new dictionary.
#include <QChar>
#include <algorithm>
#include <array>

#include "platform/codepage/CodePage.h"
#include "spelling/DictionaryBuilder.h"
#include "spelling/DictionaryFormat.h"

using namespace dictfile;

namespace {

// Decodes through the ANSI code page, so that the case and letter tests below can ask Qt about the
// character and not about the raw byte.
wchar_t CharOf(int byte)
{
    return AnsiToWide(std::string(1, static_cast<char>(byte)))[0];
}

bool IsLetterByte(int byte)
{
    return byte == '\'' || QChar::isLetter(static_cast<char32_t>(CharOf(byte)));
}

// The byte's lower-case form by Windows-1252 case; itself when it has none.
int LowerByte(int byte)
{
    // AnsiByteOf gives a negative result when the lower-case character has no ANSI byte; the byte
    // then counts as its own lower case.
    const int lower = AnsiByteOf(static_cast<wchar_t>(QChar::toLower(static_cast<char32_t>(CharOf(byte)))));
    return lower < 0 ? byte : lower;
}

bool AllLetters(const std::string& word)
{
    return std::all_of(word.begin(), word.end(), [](char c) { return IsLetterByte(static_cast<unsigned char>(c)); });
}

}  // namespace

// Codes are handed out in byte order, so equal word lists give equal tables. With plain English
// words the apostrophe (39) gets code 1, "a" code 2 and "z" code 27, which makes the size 28.
LexTables MakeLexTables(const std::vector<std::string>& words)
{
    std::array<bool, 256> isLetter{};
    for (int c = 'a'; c <= 'z'; ++c)
        isLetter[c] = true;
    isLetter['\''] = true;
    for (const std::string& word : words) {
        // One byte that is no letter rules out the whole word here, though its coded neighbours
        // still count as pairs below.
        if (!AllLetters(word))
            continue;
        for (char c : word)
            isLetter[LowerByte(static_cast<unsigned char>(c))] = true;
    }

    LexTables lex;
    int code = 1;
    for (int byte = 0; byte < 256; ++byte) {
        if (!isLetter[byte])
            continue;
        lex.charCode[byte] = static_cast<BYTE>(code);
        lex.decode[2 * code] = static_cast<BYTE>(byte);
        lex.AddToCharSet(byte);
        ++code;
    }
    lex.size = code;
    // Capitals share the code of their small letter ("A" also gets 2), while decode keeps only the
    // small form. This needs the lower-case codes to be complete.
    for (int byte = 0; byte < 256; ++byte) {
        if (lex.charCode[byte] == 0 && IsLetterByte(byte))
            lex.charCode[byte] = lex.charCode[LowerByte(byte)];
    }

    // Adjacent pairs of the words that are coded; the most frequent first.
    const size_t n = static_cast<size_t>(lex.size);
    std::vector<int> pairCount(n * n, 0);
    for (const std::string& word : words) {
        for (size_t i = 0; i + 1 < word.size(); ++i) {
            // The index is row-major: "at" has codes 2 and 21, so with n = 28 it counts at 2 * 28
            // + 21 = 77.
            const BYTE a = lex.charCode[static_cast<unsigned char>(word[i])];
            const BYTE b = lex.charCode[static_cast<unsigned char>(word[i + 1])];
            if (a != 0 && b != 0)
                ++pairCount[a * n + b];
        }
    }
    std::vector<size_t> ranked;
    for (size_t pair = 0; pair < pairCount.size(); ++pair) {
        if (pairCount[pair] > 0)
            ranked.push_back(pair);
    }
    // Stable, so pairs of equal count stay in index order.
    std::stable_sort(ranked.begin(), ranked.end(), [&](size_t x, size_t y) { return pairCount[x] > pairCount[y]; });

    lex.pairs.assign(n * n, kNoPairCode);
    // Code 0 stands for no letter, so its row and column can never form a pair.
    for (size_t i = 0; i < n; ++i)
        lex.pairs[i] = lex.pairs[i * n] = kForbiddenPair;
    int pairCode = lex.size;
    for (size_t pair : ranked) {
        // Pair codes stop short of kForbiddenPair, which must stay a mark; less frequent pairs are
        // left at kNoPairCode.
        if (pairCode >= kForbiddenPair)
            break;
        lex.pairs[pair] = static_cast<BYTE>(pairCode);
        // Division and remainder by n undo the index: 77 / 28 = 2 and 77 % 28 = 21 give back "a"
        // and "t".
        lex.decode[2 * pairCode] = lex.decode[2 * (pair / n)];
        lex.decode[2 * pairCode + 1] = lex.decode[2 * (pair % n)];
        ++pairCode;
    }
    return lex;
}
