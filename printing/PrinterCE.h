// How a report unit reaches the printing kit's object for its pictures, rules
// and boxes. Each unit keeps its own object, made by the first print run that
// needs it and kept for the rest of the program; a failed creation leaves it
// empty, so the next run tries again.
#pragma once

#include <memory>

#include "platform/printkit/PrintKitObject.h"
#include "platform/text/CString.h"

class CPrintPage;

struct CPrinterCEUnit {
    std::shared_ptr<CPrintKitObject> spPrinterCE;
};

// The unit of the general and rated inspection reports.
CPrinterCEUnit& InspectionReportUnit();
// The unit of the major systems report.
CPrinterCEUnit& MajorSystemsReportUnit();
// The unit of the franchise full-narrative report.
CPrinterCEUnit& BrackwellReportUnit();

// Where a picture may stand, in inches; a side of 0 has no bound. A picture
// larger than its place is drawn smaller, keeping its shape.
struct PicturePlace {
    double width = 0.0;
    double height = 0.0;
};

// The factor (never above 1) that brings a picture of that size into the place.
double PictureFitFactor(double width, double height, const PicturePlace& place);

// Makes the unit's object when it has none; says so when it cannot be made
// or is too old (an old object is kept and used all the same).
void uPPC_InitPrinterCE(CPrinterCEUnit& unit);

// Draws (mode "Print") or measures (any other mode) the picture file with its
// left edge at x and its top (anchor "UpperLeft") or bottom ("LowerLeft") at
// y, at scale percent of the size the kit reports, fitted into the place.
// Returns the y below the picture: y itself for a drawn "LowerLeft" picture.
// Without the unit's object it says so and returns y.
double uPPC_PrintJPEG(CPrinterCEUnit& unit, CPrintPage& page, const CString& path, double x, double y,
                      const CString& anchor, int scale, const CString& mode, const PicturePlace& place = {});

// A box with a white fill through the kit object; returns 0.0.
double uPPC_PrintBox(CPrinterCEUnit& unit, CPrintPage& page, double top, double left, double bottom, double right);

// A rule from (x1, y1) to (x2, y2) in inches, width in inches, through the kit
// object; on the canvas when the unit has no object.
void uPPC_PrintRule(CPrinterCEUnit& unit, CPrintPage& page, double x1, double y1, double x2, double y2, double width);
