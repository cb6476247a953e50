/*
 * Builds words one edit away from a misspelt word, keeps those CheckWord accepts and gives them
 * the typed case at the end. MakeSuggestions runs the swaps first and sets them aside, lets the
 * other edits use the room that is left, then appends the swaps again. Every step writes to the
 * same global list, count and room, so one search must finish before another starts.
 */
#include "spelling/Suggestions.h"

#include <cstring>

#include "spelling/SuggestionAlphabet.h"
#include "spelling/WordCheck.h"
#include "spelling/WordTable.h"

char g_szSuggestions[kMaxSuggestions][kSuggestionBytes];
int g_nSuggestions = 0;
int g_nBestSuggestion = 0;

namespace {

// The places the search may fill: fewer than ten while the swapped words
// found first hold the rest.
int g_nSuggestionRoom = kMaxSuggestions;

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}
char ToUpper(char c)
{
    return IsLower(c) ? static_cast<char>(c - 0x20) : c;
}
char ToLower(char c)
{
    return IsUpper(c) ? static_cast<char>(c + 0x20) : c;
}

// Checks a candidate of `length` bytes; true when the list filled up.
bool Offer(const char* candidate, int length)
{
    return CheckWord(candidate, length, 1) && AddSuggestion(candidate);
}

}  // namespace

bool AddSuggestion(const char* candidate)
{
    // Different edits can give one word: deleting either "l" of "hell" gives "hel". A repeat
    // returns false even when the list is full, so it never ends a search by itself.
    for (int i = 0; i < g_nSuggestions; ++i) {
        if (std::strcmp(g_szSuggestions[i], candidate) == 0)
            return false;
    }
    if (g_nSuggestions >= g_nSuggestionRoom)
        return true;
    std::strncpy(g_szSuggestions[g_nSuggestions], candidate, kSuggestionBytes - 1);
    g_szSuggestions[g_nSuggestions][kSuggestionBytes - 1] = 0;
    return ++g_nSuggestions >= g_nSuggestionRoom;
}

bool TryReplace(const char* word, int length)
{
    char work[kSuggestionBytes];
    // The extra byte is the terminator, which LookupWord needs because it measures the candidate
    // itself.
    std::memcpy(work, word, static_cast<size_t>(length) + 1);
    for (int i = 0; i < length; ++i) {
        for (BYTE ch : GetSuggestionAlphabet()) {
            work[i] = static_cast<char>(ch);
            if (Offer(work, length))
                return true;
        }
        // Without putting the letter back, later candidates would be two or more edits away.
        work[i] = word[i];
    }
    return false;
}

bool TryDelete(const char* word, int length)
{
    // Deleting from a two-letter word would leave one letter, and CheckWord accepts any single
    // letter.
    if (length < 3)
        return false;
    char work[kSuggestionBytes];
    for (int i = 0; i < length; ++i) {
        std::memcpy(work, word, static_cast<size_t>(i));
        // The count takes in the terminator: for "cat" and i = 1 it copies "t" and the 0, giving
        // "ct".
        std::memcpy(work + i, word + i + 1, static_cast<size_t>(length - i));
        if (Offer(work, length - 1))
            return true;
    }
    return false;
}

bool TryInsert(const char* word, int length)
{
    char work[kSuggestionBytes];
    // The last round, i == length, puts the new letter after the end of the word.
    for (int i = 0; i <= length; ++i) {
        std::memcpy(work, word, static_cast<size_t>(i));
        std::memcpy(work + i + 1, word + i, static_cast<size_t>(length - i) + 1);
        for (BYTE ch : GetSuggestionAlphabet()) {
            work[i] = static_cast<char>(ch);
            if (Offer(work, length + 1))
                return true;
        }
    }
    return false;
}

bool TrySwap(const char* word, int length)
{
    char work[kSuggestionBytes];
    std::memcpy(work, word, static_cast<size_t>(length) + 1);
    for (int i = 0; i + 1 < length; ++i) {
        std::swap(work[i], work[i + 1]);
        if (Offer(work, length))
            return true;
        // Undo the swap so that the next pair starts from the word as given.
        std::swap(work[i], work[i + 1]);
    }
    return false;
}

void RestoreCase(const char* typed)
{
    // "Teh" gives "The" and "TEH" gives "THE". A lone capital is followed by the terminator, so it
    // counts as a capital first letter only. Letters outside A to Z stay as they are.
    const bool capitalFirst = IsUpper(typed[0]);
    const bool allCapitals = capitalFirst && IsUpper(typed[1]);
    for (int s = 0; s < g_nSuggestions; ++s) {
        char* word = g_szSuggestions[s];
        if (word[0] == 0)
            continue;
        word[0] = capitalFirst ? ToUpper(word[0]) : ToLower(word[0]);
        for (char* p = word + 1; *p != 0; ++p)
            *p = allCapitals ? ToUpper(*p) : ToLower(*p);
    }
}

int MakeSuggestions(const char* word)
{
    g_nSuggestions = 0;
    g_nBestSuggestion = 0;
    const size_t length = std::strlen(word);
    // The limit also keeps the buffers large enough: 35 bytes, one inserted letter and the
    // terminator make 37 of 40.
    if (length > kMaxSuggestedWordBytes)
        return 0;
    char lowered[kSuggestionBytes];
    LowerCopy(lowered, word);
    const int n = static_cast<int>(length);
    // Two neighbouring letters typed the wrong way round is the commonest
    // slip ("teh", "recieve"), so those words are found first and keep their
    // places; the other edits fill the rest, and the list keeps the order of
    // the edit steps, swaps last.
    TrySwap(lowered, n);
    const int swaps = g_nSuggestions;
    char swapped[kMaxSuggestions][kSuggestionBytes];
    // The other edits refill the same slots from 0, so the swapped words must be copied out first.
    std::memcpy(swapped, g_szSuggestions, sizeof swapped);
    g_nSuggestions = 0;
    // Three swaps leave seven places, and the seventh word added then reports the list as full.
    // Ten swaps leave none and the other edits are skipped.
    g_nSuggestionRoom = kMaxSuggestions - swaps;
    if (g_nSuggestionRoom > 0 && !TryReplace(lowered, n) && !TryDelete(lowered, n))
        TryInsert(lowered, n);
    // The full room has to be back before the swaps are added, or AddSuggestion would refuse them.
    g_nSuggestionRoom = kMaxSuggestions;
    for (int i = 0; i < swaps; ++i)
        AddSuggestion(swapped[i]);
    // A slip seldom takes the first letter along: "adn" means "and" rather
    // than "dan".
    int likeliest = 0;
    // For "adn" the swaps were found as "dan", "and", so this stops at 1. If no swap keeps the
    // first letter, the first swap is taken.
    while (likeliest < swaps && swapped[likeliest][0] != lowered[0])
        ++likeliest;
    if (likeliest == swaps)
        likeliest = 0;
    // Searched by text, because a swapped word that another edit also found keeps that earlier
    // slot. This must come before RestoreCase, as the copies are still in lower case.
    for (int i = 0; swaps > 0 && i < g_nSuggestions; ++i) {
        if (std::strcmp(g_szSuggestions[i], swapped[likeliest]) == 0)
            g_nBestSuggestion = i;
    }
    RestoreCase(word);
    return 0;
}
