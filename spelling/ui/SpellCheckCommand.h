// The main window's Spell Check: every step comment of the current inspection
// through the one speller of the process.
#pragma once

class CSpellChecker;

// The process's speller, made on the first call (which loads the dictionary)
// and kept to the end of the run.
CSpellChecker& GetSpellChecker();

// Hands the inspection's steps with comments, by step number, to the speller
// until it stops; when it did not stop, says "Spell checking is complete.".
// Without a dictionary it says why and walks nothing; a personal word list
// that loaded only in part is said first, once in the run.
void SpellCheckInspection(CSpellChecker& speller, int inspectionID);
