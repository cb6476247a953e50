// What an inspection type's report style makes of an RTF report.
#pragma once

#include "platform/text/CString.h"

struct ReportLayout {
    int columns = 2;  // 4, 3, 2, or 1 for the narrative styles
    CString style;    // "Full Narrative", "Narrative" or empty
    bool french = false;
};

// Styles compare as whole texts without regard to case; anything unknown
// (an empty style too) is the 2-column table.
ReportLayout LayoutOfReportStyle(const CString& reportStyle);
