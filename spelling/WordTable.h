// The main word table of the spelling engine: one per process, loaded from a
// dictionary file, holding each word as a string of letter and pair codes in
// a chained hash table. Words are 0-terminated 8-bit text in the ANSI code page.
#pragma once

#include <array>
#include <vector>

#include "platform/text/WinTypes.h"
#include "spelling/LexTables.h"

// Room for a word's codes on the stack; words that reach a lookup are
// shorter than 35 bytes.
constexpr int kWordBufferBytes = 40;

// Each byte's lower-case form as the engine lower-cases words.
extern const std::array<BYTE, 256> LowerCaseTable;

// The bytes up to the first 0 (a word or a code string), hashed in pairs.
// A value from 0 to 0x7fff.
int HashWord(const char* bytes);
inline int HashWord(const BYTE* codes)
{
    return HashWord(reinterpret_cast<const char*>(codes));
}

// Codes the first `length` bytes of `word` into `codes` (which must hold
// length + 2 bytes), followed by two 0 bytes. The number of codes, 0 when the
// word cannot be coded.
int EncodeWord(const char* word, int length, BYTE* codes);

// The index of the entry holding exactly these codes; 0 when none does.
int FindCodes(const BYTE* codes, int count);

// The entry index of a 0-terminated word, 0 when the main table does not hold it.
int LookupWord(const char* word);

WORD GetEntryFlags(int index);

// Copies a 0-terminated word through LowerCaseTable; dest may be src.
void LowerCopy(char* dest, const char* src);

// The loaded table, as the loader builds it.
struct MainWordTable {
    LexTables lex;
    std::vector<BYTE> entries;  // entryCount entries of 8 bytes
    std::vector<WORD> flags;    // one flag word per entry
    std::vector<BYTE> strings;  // the codes of the long words
    WORD entryCount = 0;        // 0 until a dictionary loads
};

// Replaces the main table by a completely loaded one.
void InstallMainTable(MainWordTable table);
const MainWordTable& GetMainTable();
// Back to the state before any dictionary loaded.
void ClearMainTable();
