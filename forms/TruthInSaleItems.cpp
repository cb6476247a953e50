#include "forms/TruthInSaleItems.h"

const TruthInSaleItems& SharedItemLines()
{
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
    };
    return items;
}
