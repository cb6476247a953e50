// Where a form's values stand on its sheets: a table of places that a form's
// test pins (sheet, left and top in inches, font height) and the check that
// the values of a run stand at exactly those places and nowhere else.
#pragma once

#include <string>
#include <vector>

class RecordingDevice;
struct KitCall;

// One drawn value: its text, the sheet, the left and top of its rectangle in
// inches and the height of its font in printer pixels (as the form selects it).
struct ValuePlace {
    const wchar_t* text;
    int sheet;
    double x;
    double y;
    int size;
};

// Every text a place of the table names is drawn once for each of its
// places, at the place: a value moved by more than 0.005 in., set at another
// size, drawn on another sheet, twice or not at all fails, and the failure
// lists those texts as they were drawn, as rows of a table.
void ExpectValuePlaces(const RecordingDevice& device, const std::vector<ValuePlace>& table);

// The places of one table, then those of the other.
std::vector<ValuePlace> Joined(const std::vector<ValuePlace>& first, const std::vector<ValuePlace>& second);

// A drawn text as a row of a table of places: {L"12 Elm Street", 1, 2.10, 1.55, 38},
std::string PlaceRow(const KitCall& call);
