/*
 * Asks the main table, the suffix rules and the personal words in that order and stops at the
 * first yes. The suffix rules reach their roots through AskMainTable, so both steps use the same
 * table.
 */
#include "spelling/WordCheck.h"

#include "spelling/PersonalWords.h"
#include "spelling/SuffixRules.h"
#include "spelling/WordTable.h"

namespace {

constexpr std::array<BYTE, 256> MakeLetterClassTable()
{
    std::array<BYTE, 256> table{};
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = table[c - 0x20] = kClassLetter;
    // The bits add to the letter bit: "a" ends as 8 + 1 = 9, "h" as 8 + 2 = 10.
    for (const char* v = "aeiou"; *v != 0; ++v) {
        table[static_cast<unsigned char>(*v)] |= kClassVowel;
        table[static_cast<unsigned char>(*v - 0x20)] |= kClassVowel;
    }
    for (const char* h = "hsxz"; *h != 0; ++h) {
        table[static_cast<unsigned char>(*h)] |= kClassHsxz;
        table[static_cast<unsigned char>(*h - 0x20)] |= kClassHsxz;
    }
    table['y'] |= kClassY;
    table['Y'] |= kClassY;
    table['\''] = kClassLetter;
    return table;
}

RootAnswer AskMainTable(const char* root, int /*length*/, WORD flag)
{
    const int index = LookupWord(root);
    if (index == 0)
        return RootAnswer::Missing;
    // A root without the flag is kept apart from a missing one, because some rules stop at the
    // first and go on after the second.
    return (GetEntryFlags(index) & flag) ? RootAnswer::WithFlag : RootAnswer::WithoutFlag;
}

}  // namespace

const std::array<BYTE, 256> LetterClassTable = MakeLetterClassTable();

int CheckSuffixes(const char* word, int length)
{
    return CheckSuffixesWith(word, length, AskMainTable) ? 1 : 0;
}

int CheckWord(const char* word, int length, int alreadyLower)
{
    if (length >= kMaxCheckedWordBytes)
        return 0;
    // LookupWord goes by the terminator, so `length` must match it.
    if (length == 1 || LookupWord(word) != 0)
        return 1;
    if (length >= 4 && CheckSuffixes(word, length))
        return 1;
    return FindPersonalWord(word, alreadyLower);
}
