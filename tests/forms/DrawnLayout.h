// Checks of what the recording printer drew on a sheet, as a reader sees the
// page: no text over another text, no text across a rule or a box edge,
// nothing past the printable area, no text cut by its own rectangle. Texts
// are taken run by run at their inked width (blanks at either end do not
// count) and as tall as their letters, measured with the device's fonts: use
// UsePrinterFonts for a page as it prints.
//
// Not faults: a rule along the foot of a text's line below its baseline (an
// answer on its blank line), a text standing on underscores of another (a
// value written on a "____" blank), a mark inside its box (it crosses no edge).
#pragma once

#include <string>
#include <vector>

class RecordingDevice;

// Each fault of the sheet as one readable line naming the texts.
std::vector<std::string> LayoutFaults(RecordingDevice& device, int sheet);
// Of every sheet of the last document, each line led by "sheet N: ".
std::vector<std::string> LayoutFaults(RecordingDevice& device);

// The recording device measures with the fonts the printer draws with
// (Liberation), so what covers what is as on the printed page.
void UsePrinterFonts(RecordingDevice& device);
