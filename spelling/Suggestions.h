// Suggestions for a misspelt word: every single-letter edit of it (replace,
// delete, insert, swap) that the word check accepts, at most ten, in the
// order of the edit steps, given the case pattern of the word as typed. The
// words one swap of neighbouring letters away always keep their places among
// the ten; the other edits fill the rest in the order found.
#pragma once

constexpr int kMaxSuggestions = 10;
constexpr int kSuggestionBytes = 40;
// Longer words get no suggestions.
constexpr int kMaxSuggestedWordBytes = 35;

extern char g_szSuggestions[kMaxSuggestions][kSuggestionBytes];
extern int g_nSuggestions;
// The slot of the likeliest word: of the words one swap away the first that
// keeps the first letter, else the first of them; without any, the first
// found; 0 when the list is empty.
extern int g_nBestSuggestion;

// Refills the list for a 0-terminated word in any case. Always 0.
int MakeSuggestions(const char* word);

// Adds a candidate unless the list has it. True when the list is now full
// (the places the swapped words leave, during the other edit steps), which
// ends the search.
bool AddSuggestion(const char* candidate);

// The edit steps on a lower-case word of `length` bytes; each checks its
// candidates and returns true when the list filled up.
bool TryReplace(const char* word, int length);
bool TryDelete(const char* word, int length);
bool TryInsert(const char* word, int length);
bool TrySwap(const char* word, int length);

// Gives every suggestion the case pattern of the word as typed: a capital
// first letter, and all capitals when the first two letters are capitals.
void RestoreCase(const char* typed);
