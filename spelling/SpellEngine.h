// The spelling engine as a whole: the main word table, the word check with
// its suffix rules, suggestions and the personal word list, all process-wide.
#pragma once

#include "spelling/DictionaryLoader.h"
#include "spelling/PersonalWords.h"
#include "spelling/Suggestions.h"
#include "spelling/WordCheck.h"
#include "spelling/WordTable.h"

// Back to the state before any dictionary or personal word loaded: empty
// tables, an empty suggestion alphabet and suggestion list.
void ResetSpellingEngine();
