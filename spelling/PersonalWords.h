// The personal word list: the user's own words from "newwords.txt", kept
// lower case in an open-addressing hash table that grows before it is half
// full. A stored word that begins with "!" is temporary.
#pragma once

// Reads a personal word file (a handheld path, 8-bit) into the table, in
// place of the words it held: one word per line, "#" lines are comments,
// lines are read in pieces of at most 39 bytes. `permanent` 1 stores ordinary
// words, 0 temporary ones. 0 when the file was read to its end, -1 when it
// does not open (the table is left as it was) or a word cannot be added.
int LoadPersonalWords(const char* fileName, int permanent);

// copyMode 1 stores a lower-cased copy (prefixed with "!" when temporary);
// copyMode 0 stores the word exactly as given. 0 when stored or already
// there, -1 when the word is empty or the table cannot grow.
int AddPersonalWord(const char* word, int copyMode, int permanent);

// 1 when the table holds the word (compared lower case), 0 when not.
int FindPersonalWord(const char* word, int alreadyLower);

// The table size that follows n (see the growth of the table).
int NextPrime(int n);

// Adds the word's unusual characters (128 and above, "$*+-/_~") to the
// suggestion alphabet.
void NoteWordChars(const char* word);

// The table's slot count and stored word count.
int GetPersonalTableSize();
int GetPersonalWordCount();
// Empties the table and restarts its growth sizes.
void ClearPersonalWords();
