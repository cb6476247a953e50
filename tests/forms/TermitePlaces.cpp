// The places of the termite forms' values, their comments included.
#include "tests/forms/FormPlaces.h"

// Where the wood destroying insect form prints its values.
const std::vector<ValuePlace> kWdiPlaces = {
    // Sheet 1
    {L"Birch Inspections", 1, 0.25, 0.59, -37},
    {L"9 Birch Lane", 1, 0.25, 0.83, -37},
    {L"(612) 555-0199", 1, 0.25, 0.96, -37},
    {L"Sam Agent", 1, 4.02, 0.45, -37},
    {L"3/5/2024", 1, 6.02, 0.45, -37},
    {L"12 Elm Street", 1, 4.02, 0.81, -37},
    {L"Springfield, IL 62701", 1, 4.02, 0.93, -37},
    {L"Pat Evaluator", 1, 0.25, 1.59, -37},
    {L"4 Oak Road", 1, 3.52, 1.48, -41},
    {L"Shelbyville, IL 62565", 1, 3.52, 1.61, -41},
    {L"<C0.1>", 1, 0.64, 3.10, -37},
    {L"<C0.2>", 1, 0.64, 3.48, -41},
    {L"<C0.3>", 1, 0.64, 3.86, -37},
    {L"<C0.4>", 1, 0.52, 4.97, -41},
    {L"<C4.0>", 1, 0.25, 8.62, -37},
    {L"<C4.1>", 1, 1.25, 8.75, -37},
    {L"X", 1, 4.50, 8.87, -37},
};

// Where the Florida wood-destroying organisms form prints its values.
const std::vector<ValuePlace> kFloridaWdoPlaces = {
    // Sheet 1
    {L"A-77", 1, 1.10, 0.63, -41},
    {L"Sam Agent", 1, 6.15, 0.63, -41},
    {L"4 Oak Road Shelbyville, IL 62565", 1, 1.30, 0.87, -41},
    {L"Pat Evaluator", 1, 0.90, 1.10, -41},
    {L"3/5/2024", 1, 3.99, 1.10, -41},
    {L"Main Street Realty", 1, 6.52, 1.10, -41},
    {L"Dana Client", 1, 1.10, 1.34, -41},
    {L"12 Elm Street, Springfield, IL 62701", 1, 1.42, 1.60, -41},
    {L"<C0.0>", 1, 2.15, 1.85, -41},
    {L"<C0.1>", 1, 2.62, 2.09, -41},
    {L"<C0.2>", 1, 2.55, 2.33, -41},
    {L"<C0.3>", 1, 1.55, 2.56, -41},
    {L"<C1.0>", 1, 4.66, 5.41, -41},
    {L"<C1.1>", 1, 0.75, 5.63, -41},
    {L"<C1.2>", 1, 3.77, 5.85, -41},
    {L"<C1.3>", 1, 0.75, 6.06, -41},
    {L"<C1.4>", 1, 2.75, 6.28, -41},
    {L"<C1.5>", 1, 0.75, 6.50, -41},
    {L"<C1.6>", 1, 0.70, 6.92, -41},
    {L"<C1.8>", 1, 0.20, 7.46, -41},
    {L"<C1.9>", 1, 4.20, 7.46, -41},
    {L"<C1.10>", 1, 5.49, 7.80, -41},
    {L"<C1.11>", 1, 0.20, 8.01, -41},
    {L"<C1.12>", 1, 4.20, 8.01, -41},
    {L"<C1.14>", 1, 5.28, 8.35, -41},
    {L"<C1.15>", 1, 0.20, 8.69, -41},
    {L"<C1.16>", 1, 4.50, 9.24, -41},
    {L"3/5/2024", 1, 6.60, 9.43, -37},
};
