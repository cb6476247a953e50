// Checks of what the recording printer drew on a sheet, as a reader sees the
// page: no text over another text, no text across a rule or a box edge,
// nothing past the printable area, no text cut by its own rectangle. Texts
// are taken line by line at their inked width (blanks at either end of a line
// do not count) and a line's full height.
//
// Not faults: a rule along the foot of a text's line below its baseline (an
// answer on its blank line), a text standing on underscores of another (a
// value written on a "____" blank), a mark inside its box (it crosses no edge).
#pragma once

#include <string>
#include <vector>

class RecordingDevice;

// Each fault of the sheet as one readable line naming the texts.
std::vector<std::string> LayoutFaults(const RecordingDevice& device, int sheet);
// Of every sheet of the last document, each line led by "sheet N: ".
std::vector<std::string> LayoutFaults(const RecordingDevice& device);
