/*
 * Holds the item lines that the truth-in-sale forms share, as tables of label, dotted width and
 * step. The step counts from 0 within the item's own section and has to agree with the comment
 * bindings of that section.
 */
#include "forms/TruthInSaleItems.h"

const TruthInSaleItems& SharedItemLines()
{
    // Built on the first call and shared by reference after that. The groups are matched to the
    // struct's members by position, so their order counts. Item 8 is step 3 because the two
    // comments of item 7 take steps 1 and 2; likewise 18 a is step 8.
    static const TruthInSaleItems items{
        {
            {L"1. Stairs and Handrails", 46, 0},
            {L"2. Basement/cellar floor", 44, 1},
            {L"3. Foundation", 60, 2},
            {L"4. Evidence of dampness or staining", 23, 3},
            {L"5. First floor, floor system", 40, 4},
            {L"6. Beams and columns", 46, 5},
        },
        {
            {L"8. Electrical service installation/grounding", 16, 3},
            {L"9. Electrical wiring, outlets, and fixtures", 20, 4},
        },
        {
            {L"   a. Installation and visible condition", 24, 8},
            {L"   b. Viewed in operation", 44, 9},
            {L"   c. Combustion venting", 44, 10},
        },
        {
            {L"75. Roof structure and covering", 32, 0},
            {L"76. Wall structure and covering", 32, 1},
            {L"77. Slab condition", 53, 2},
            {L"78. Garage door(s)", 52, 3},
            {L"79. Garage opener(s) - (see important notice #6)", 4, 4},
            {L"80. Electrical wiring, outlets and fixtures", 16, 5},
        },
    };
    return items;
}

// Builds a new list on each call, as the wording of item 71 comes from the caller.
DisclosureItems ExteriorItemLines(const wchar_t* item71)
{
    return {
        {L"63. Foundation", 58, 0},
        {L"64. Basement/cellar windows", 35, 1},
        {L"65. Drainage (grade)", 49, 2},
        {L"66. Exterior walls", 54, 3},
        {L"67. Doors (frames/storms/screens)", 27, 4},
        {L"68. Windows (frames/storms/screens)", 21, 5},
        {L"69. Open porches, stairways and decks", 19, 6},
        {L"70. Cornice and trim", 50, 7},
        {item71, 32, 8},
        {L"72. Gutters and downspouts", 37, 9},
        {L"73. Chimneys", 60, 10},
        {L"74. Outlets, fixtures and service entrance", 16, 11},
    };
}
