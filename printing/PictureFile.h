// The pictures of the narrative reports: JPEG files printed or measured
// through a report unit's kit object at a point in inches, and the scaling
// written in a picture tag.
#pragma once

#include "platform/text/CString.h"
#include "printing/PrinterCE.h"

class CPrintPage;

// Mode "Print" draws, any other mode measures. Returns the y below the
// picture (y itself for a drawn "LowerLeft" picture); y when the file cannot
// be opened. Without a place the picture fits between x and the pictures'
// right end, clear of the border, and is never taller than a body page allows.
double PrintPictureFile(CPrinterCEUnit& unit, CPrintPage& page, const CString& path, double x, double y,
                        const CString& anchor, int scaling, const CString& mode);
double PrintPictureFile(CPrinterCEUnit& unit, CPrintPage& page, const CString& path, double x, double y,
                        const CString& anchor, int scaling, const CString& mode, const PicturePlace& place);

// A category's picture on both sides of its title, at one scale: its copies
// at 0.45 and 7.45 in. stand on bottom, each fitted into the room right of
// the second copy and up to top.
void PrintPicturesBesideTitle(CPrinterCEUnit& unit, CPrintPage& page, const CString& path, int scaling, double top,
                              double bottom);

// Whether the file can be opened for reading.
bool PictureFileOpens(const CString& path);
// The same, noting a file that cannot be opened among the pictures the run
// leaves out.
bool PictureOpensOrNoted(const CString& path);

// The picture file a picture tag names and its scaling: the tag's path for a
// known picture, the n-th JPEG of the options' picture-card folder for a
// generic one. False, with nothing set, for a tag of another kind.
bool TaggedPictureFile(const CString& tag, CString& path, int& scaling);

// The picture the first tag of the text names and its scaling; empty, with
// the scaling untouched, when the text has no tag. A tag of another kind shows
// unknownMessage (without one, the tag's kind and text) and names no picture.
CString FirstTagPicture(const CString& text, double& scaling, const CString& unknownMessage);

// The percent after ";Scaling=" in the tag; 100 when it has none, 0 when it
// does not start with a number.
int ParseScaling(const CString& tag);
