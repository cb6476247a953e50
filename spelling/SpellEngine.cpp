/*
 * Empties each store in turn; old suggestion text stays behind the zeroed count.
 */
#include "spelling/SpellEngine.h"

#include "spelling/SuggestionAlphabet.h"

void ResetSpellingEngine()
{
    ClearMainTable();
    ClearPersonalWords();
    GetSuggestionAlphabet() = CSuggestionAlphabet();
    g_nSuggestions = 0;
    g_nBestSuggestion = 0;
}
