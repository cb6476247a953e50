// The pictures that picture tags in a step's comments name, printed at
// x 3.0 in. below the row's texts. Every occurrence of a tag counts once.
#pragma once

#include "platform/text/CString.h"

class CPrintPage;

// The room the tagged pictures take, one above the other.
double MeasureTaggedPictures(CPrintPage& page, const CString& text);
// Draws them one below the other from top (inches), in the order of the text.
void PrintTaggedPictures(CPrintPage& page, const CString& text, double top);
