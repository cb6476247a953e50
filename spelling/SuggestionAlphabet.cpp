/*
 * Builds the shared alphabet on first use, whatever the initialisation order elsewhere.
 */
#include "spelling/SuggestionAlphabet.h"

CSuggestionAlphabet& GetSuggestionAlphabet()
{
    static CSuggestionAlphabet alphabet;
    return alphabet;
}
