/*
 * Builds one read-only table of the form's fixed wording and hands out a reference to it, so that
 * callers take the texts from the same object and copy nothing.
 */
#include "forms/FloridaWdoTexts.h"

// The table is built on the first call and later calls return the same object. The reference and
// the pointers in it stay good until the program ends, since the pointers lead to string literals.
const FloridaWdoTexts& FloridaTexts()
{
    // The values are matched to the struct's members by position alone. Several neighbours have
    // the same type, so swapping two of them, or moving a member in the struct, still compiles and
    // prints the wrong text in a place. Keep both orders in step. In the lists, each string is a
    // line of its own: the comma between two strings matters, because without it the compiler
    // joins them into one long line.
    static const FloridaWdoTexts texts{
        {L"This report covers wood-destroying organisms: the insects and fungi that damage seasoned wood in a structure and can infest it again, for example,",
         L"drywood or subterranean termites, wood-decay fungi"},
        L"THIS INSPECTION COVERS ONLY THE AREAS OF THE STRUCTURE(S) THAT WERE VISIBLE AND ACCESSIBLE ON",
        L"the day of the inspection, and",
        {L"It does not cover areas that were hidden or could not be reached, such as the inside of walls, spaces behind fixed coverings, or areas beneath floors, insulation",
         L"or roofs, nor areas that could be reached only by removing furniture, stored goods, appliances or finished surfaces"},
        L"THIS IS NOT A STRUCTURAL DAMAGE REPORT.",
        L"The licensee does not judge the strength of any part of the structure(s) or the cost of any repair.",
        L"Damage that was not visible may be present; where visible damage is reported, its full extent can only be known after opening up those areas.",
        L"PLEASE NOTE ALSO:",
        {L"WHERE DAMAGE IS REPORTED, A QUALIFIED BUILDING PROFESSIONAL SHOULD EXAMINE THE STRUCTURE(S) BEFORE THE SALE IS CLOSED",
         L"TO LEARN HOW FAR THE DAMAGE EXTENDS AND WHAT REPAIRS ARE NEEDED, SINCE HIDDEN DAMAGE MAY BE PRESENT."},
        L"Mold notices:",
        {L"This inspection does not cover mold, mildew or fungi other than the wood-decay fungi, and it makes no finding about the quality of indoor air",
         L"The licensee is not trained or licensed to judge whether mold or other organisms in the structure(s) may affect the health of the occupants.",
         L"Any buyer who wants such an assessment should engage a qualified professional in that field before the sale, at the buyer's own charge.",
         L"The licensee makes no statement on any fungi, mold or air quality beyond the wood-decay fungi that are reported in the findings below."},
        {L"THIS REPORT IS NOT A GUARANTEE OR WARRANTY THAT NO WOOD-DESTROYING ORGANISMS OR DAMAGE ARE PRESENT IN THE BUILDING",
         L"OR THAT NONE WILL BE FOUND LATER; IT REPORTS ONLY WHAT WAS VISIBLE ON THE DATE OF INSPECTION."},
        {L"Neither the licensee nor the inspector has any financial interest in the property inspected, and neither is associated with a party to its sale",
         L"or financing, except as the licensee states in writing below it."},
    };
    return texts;
}
