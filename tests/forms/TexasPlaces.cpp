// The places of both Texas reports' setup values and marks.
#include "tests/forms/FormPlaces.h"

// Where the property inspection report prints its values.
const std::vector<ValuePlace> kTexasInspectionPlaces = {
    // Sheet 1
    {L"Birch Inspections", 1, 1.00, 0.09, -50},
    {L"9 Birch Lane", 1, 1.00, 0.50, -50},
    {L"(612) 555-0199", 1, 1.00, 0.69, -50},
    {L"A-77", 1, 7.15, 0.89, -50},
    {L"Dana Client", 1, 2.15, 1.26, -50},
    {L"12 Elm Street, Springfield, IL 62701", 1, 2.15, 1.85, -50},
    {L"3/5/2024", 1, 7.00, 2.27, -50},
    {L"Pat Evaluator", 1, 2.15, 2.27, -50},
    // Sheet 2
    {L"12 Elm Street, Springfield, IL 62701", 2, 3.00, 0.00, -50},
    {L"Doc# A-77", 2, 6.25, 0.00, -50},
    {L"X", 2, 1.06, 1.86, -50},
    // Sheet 3
    {L"12 Elm Street, Springfield, IL 62701", 3, 3.00, 0.00, -50},
    {L"Doc# A-77", 3, 6.25, 0.00, -50},
    {L"X", 3, 1.06, 1.86, -50},
};

// Where the major systems report prints its values.
const std::vector<ValuePlace> kTexasMajorSystemsPlaces = {
    // Sheet 1
    {L"Birch Inspections", 1, 0.50, 0.09, -41},
    {L"9 Birch Lane", 1, 0.50, 0.44, -41},
    {L"(612) 555-0199", 1, 0.50, 0.60, -41},
    {L"A-77", 1, 6.65, 0.76, -41},
    {L"Dana Client", 1, 1.65, 1.11, -41},
    {L"12 Elm Street, Springfield, IL 62701", 1, 1.65, 1.49, -41},
    {L"3/5/2024", 1, 6.50, 1.87, -41},
    {L"Pat Evaluator", 1, 1.65, 1.87, -41},
    // Sheet 2
    {L"12 Elm Street, Springfield, IL 62701", 2, 2.50, 0.50, -41},
    {L"Doc# A-77", 2, 5.75, 0.50, -41},
    {L"X", 2, 0.56, 1.25, -41},
    // Sheet 3
    {L"12 Elm Street, Springfield, IL 62701", 3, 2.50, 0.50, -41},
    {L"Doc# A-77", 3, 5.75, 0.50, -41},
    {L"X", 3, 0.56, 1.82, -41},
};
