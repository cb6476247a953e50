#include "spelling/PersonalWords.h"

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage/CodePage.h"
#include "platform/files/CFile.h"
#include "spelling/SuggestionAlphabet.h"
#include "spelling/WordTable.h"

namespace {

constexpr int kFirstGrowthSize = 53;
// A file is read in pieces of one line or the next 39 bytes of a longer one.
constexpr size_t kPieceBytes = 39;

struct PersonalTable {
    std::vector<std::string> slots;  // an empty string is an empty slot
    int size = 0;
    int used = 0;
    int threshold = 0;
    int nextSize = kFirstGrowthSize;
};

PersonalTable g_personal;

// Lookups compare the text after a temporary word's "!".
const char* KeyOf(const std::string& stored)
{
    return stored.c_str() + (stored[0] == '!' ? 1 : 0);
}

// Where the walk for a key starts. Not the dictionary's HashWord: its 15 bits
// reach only the first 32,768 slots of a larger table, and words alike but
// for a few letters share long runs of slots, so loading a long list took
// time growing with the square of its length.
size_t HomeSlot(const char* key)
{
    return std::hash<std::string_view>{}(std::string_view(key)) % g_personal.slots.size();
}

// The prefix, then the word in lower case.
std::string Lowered(const char* word, std::string_view prefix = {})
{
    std::string copy(prefix);
    copy += word;
    char* lowered = copy.data() + prefix.size();
    LowerCopy(lowered, lowered);
    return copy;
}

// Puts a stored word in the first empty slot of its walk, unless the walk
// meets the same key: a temporary word there becomes ordinary when an
// ordinary one is added, and nothing else changes.
void Place(std::string stored)
{
    const char* key = KeyOf(stored);
    for (size_t i = HomeSlot(key);; i = (i + 1) % g_personal.slots.size()) {
        std::string& slot = g_personal.slots[i];
        if (slot.empty()) {
            slot = std::move(stored);
            ++g_personal.used;
            NoteWordChars(slot.c_str());
            return;
        }
        if (std::strcmp(KeyOf(slot), key) == 0) {
            if (slot[0] == '!' && stored[0] != '!')
                slot.erase(0, 1);
            return;
        }
    }
}

// Moves the words into a table of the next size. A size that does not grow
// (the 16-bit size computation wrapped) fails and keeps the table as it was.
bool Grow()
{
    const int newSize = g_personal.nextSize;
    if (newSize <= g_personal.size)
        return false;
    std::vector<std::string> old = std::move(g_personal.slots);
    g_personal.slots.assign(static_cast<size_t>(newSize), std::string());
    g_personal.size = newSize;
    g_personal.used = 0;
    g_personal.threshold = newSize / 2;
    for (std::string& stored : old) {
        if (!stored.empty())
            Place(std::move(stored));
    }
    g_personal.nextSize = NextPrime((2 * newSize) % 65536);
    return true;
}

bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The word of one piece of a line, lower case; empty for a comment.
std::string WordOfPiece(const char* piece)
{
    if (piece[0] == '#')
        return std::string();
    std::string lowered = Lowered(piece);
    size_t first = 0;
    while (first < lowered.size() && IsWhite(lowered[first]))
        ++first;
    size_t last = first;
    while (last < lowered.size() && !IsWhite(lowered[last]))
        ++last;
    return lowered.substr(first, last - first);
}

}  // namespace

int NextPrime(int n)
{
    n &= 0xffff;
    if (n == 2)
        return 2;
    if (n % 2 == 0)
        ++n;
    for (;;) {
        bool divisible = false;
        for (int d = 3; d < n / 2 && !divisible; d += 2)
            divisible = n % d == 0;
        if (!divisible)
            return n;
        n = (n + 2) & 0xffff;
        if (n == 1)
            return 0;
    }
}

void NoteWordChars(const char* word)
{
    CSuggestionAlphabet& alphabet = GetSuggestionAlphabet();
    for (const char* p = word; *p != 0; ++p) {
        const auto ch = static_cast<unsigned char>(*p);
        if (ch >= 128 || std::strchr("$*+-/_~", ch) != nullptr)
            alphabet.Add(ch);
    }
}

int AddPersonalWord(const char* word, int copyMode, int permanent)
{
    if (word == nullptr || word[0] == 0 || (word[0] == '!' && word[1] == 0))
        return -1;
    if (g_personal.used + 1 >= g_personal.threshold && !Grow())
        return -1;
    std::string stored;
    if (copyMode == 0)
        stored = word;
    else if (word[0] == '!')
        stored = Lowered(word + 1, "!");
    else
        stored = Lowered(word, permanent ? "" : "!");
    Place(std::move(stored));
    return 0;
}

int FindPersonalWord(const char* word, int alreadyLower)
{
    if (g_personal.size == 0)
        return 0;
    std::string lowered;
    const char* key = word;
    if (!alreadyLower) {
        lowered = Lowered(word);
        key = lowered.c_str();
    }
    for (size_t i = HomeSlot(key);; i = (i + 1) % g_personal.slots.size()) {
        const std::string& slot = g_personal.slots[i];
        if (slot.empty())
            return 0;
        if (std::strcmp(KeyOf(slot), key) == 0)
            return 1;
    }
}

int LoadPersonalWords(const char* fileName, int permanent)
{
    CFile file;
    if (!file.Open(CString(AnsiToWide(fileName)), CFile::modeRead))
        return -1;
    std::string text(file.GetLength(), '\0');
    text.resize(file.Read(text.data(), static_cast<UINT>(text.size())));
    file.Close();

    // The list's words replace those of any earlier load.
    g_personal = PersonalTable();
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    g_personal.nextSize += NextPrime(2 * (lines + 20));

    for (size_t start = 0; start < text.size();) {
        size_t end = start;
        while (end < text.size() && end - start < kPieceBytes && text[end] != '\n')
            ++end;
        if (end < text.size() && end - start < kPieceBytes)
            ++end;  // the line feed ends the piece
        const std::string piece = text.substr(start, end - start);
        start = end;
        const std::string word = WordOfPiece(piece.c_str());
        if (word.empty())
            continue;
        NoteWordChars(word.c_str());
        if (AddPersonalWord(word.c_str(), 1, permanent) != 0)
            return -1;
    }
    return 0;
}

int GetPersonalTableSize()
{
    return g_personal.size;
}
int GetPersonalWordCount()
{
    return g_personal.used;
}
void ClearPersonalWords()
{
    g_personal = PersonalTable();
}
