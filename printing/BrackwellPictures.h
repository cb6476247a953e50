// The picture routines of the franchise full-narrative report, through its
// own kit unit. Mode "Print" draws, any other mode measures; a drawn picture
// has its bottom at y for the anchor word "LowerLeft", else its top. Both
// return the y below the picture (y itself for a drawn "LowerLeft" picture),
// and y when the file cannot be read. A picture is drawn at scale percent of 300
// of its pixels an inch, whatever the printer's resolution, and made smaller,
// keeping its shape, to fit the place of the report's pictures.
#pragma once

#include "platform/text/CString.h"

class CPrintPage;

// The widest and tallest a category's picture is drawn, in inches: from its
// left edge at 3.0 in. to the texts' right edge, and low enough to leave a
// page room for its category's title and a few lines.
constexpr double kBrackwellPictureWidth = 4.0;
constexpr double kBrackwellPictureHeight = 6.0;

// By the type of the file (ImageType): a JPEG through PrintJpegFile, a
// Windows bitmap decoded for the printer; nothing for any other file. A
// missing file is noted as left out.
double PrintPictureByType(CPrintPage& page, const CString& path, double x, double y, const CString& anchor, int scale,
                          const CString& mode);
// A JPEG file through the kit object of the report's unit.
double PrintJpegFile(CPrintPage& page, const CString& path, double x, double y, const CString& anchor, int scale,
                     const CString& mode);
