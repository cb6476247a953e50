// The pictures that picture tags in a step's comments name, printed at
// x 3.0 in. below the row's texts. Every occurrence of a tag counts once.
#pragma once

#include <functional>

#include "platform/text/CString.h"

class CPrintPage;

// Calls found with the file and the scaling of each tag's picture, in the
// order of the text; says "Unknown embedded tag found." for a tag of another
// kind and passes over it.
void ForEachTaggedPicture(const CString& text, const std::function<void(const CString&, int)>& found);

// The room the tagged pictures take, one above the other.
double MeasureTaggedPictures(CPrintPage& page, const CString& text);
// Draws them one below the other from top (inches), in the order of the text.
void PrintTaggedPictures(CPrintPage& page, const CString& text, double top);
