// Whether one word is spelled correctly: in the main table, a single letter,
// derived from a flagged root by a suffix rule, or in the personal word list.
#pragma once

// Words of this many bytes or more are never good.
constexpr int kMaxCheckedWordBytes = 35;

// `word` is 0-terminated and `length` its byte count; `alreadyLower` tells the
// personal word list that the word is lower case. Non-zero when good.
int CheckWord(const char* word, int length, int alreadyLower);

// Non-zero when a suffix rule leads to a root of the main table that carries
// the suffix's flag. The caller's word is left unchanged.
int CheckSuffixes(const char* word, int length);
