// Drop-down heights of combo boxes, given in pixels as the handheld gave
// them; Qt sizes its popup by the number of rows it shows.
#pragma once

class QComboBox;

// Makes the combo's list about `listPixels` tall (at least one row).
void SetDropDownListHeight(QComboBox& combo, int listPixels);
