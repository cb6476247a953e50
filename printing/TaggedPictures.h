// The pictures that picture tags in a text name, printed at x 3.0 in. one
// below the other under the text they belong to. Every occurrence of a tag
// counts once.
#pragma once

#include <functional>

#include "platform/text/CString.h"

class CPrintPage;

// Calls found with the file and the scaling of each tag's picture, in the
// order of the text; says "Unknown embedded tag found." for a tag of another
// kind, unless silent, and passes over it.
void ForEachTaggedPicture(const CString& text, const std::function<void(const CString&, int)>& found,
                          bool silent = false);

// How a report draws (mode "Print") or measures (any other mode) one picture
// file at x and y in inches, through its own kit unit; the y below the
// picture, as PrintPictureFile gives it.
using PictureRoutine = std::function<double(CPrintPage& page, const CString& path, double x, double y,
                                            const CString& anchor, int scaling, const CString& mode)>;

// The general report's routine: PrintPictureFile through its unit; a
// missing file is noted as left out.
double InspectionReportPicture(CPrintPage& page, const CString& path, double x, double y, const CString& anchor,
                               int scaling, const CString& mode);

// The room the tagged pictures take, one above the other. Tags of an unknown
// kind are reported unless silent.
double MeasureTaggedPictures(CPrintPage& page, const CString& text,
                             const PictureRoutine& picture = InspectionReportPicture, bool silent = false);
// Draws them one below the other from top (inches), in the order of the text.
void PrintTaggedPictures(CPrintPage& page, const CString& text, double top,
                         const PictureRoutine& picture = InspectionReportPicture);
