// A section title of the general report: a rule, the title centred in bold
// between two copies of an optional picture, and a rule below.
#pragma once

#include "platform/text/CString.h"
#include "printing/ReportItem.h"

class CSectionTitleItem : public CReportItem {
public:
    // An empty path: no picture. Scaling in percent.
    CSectionTitleItem(const CString& title, const CString& picturePath, double scaling);

    // Always advances by 0.615 in., whatever the measured height.
    double Print(CPrintPage& page, double y) override;
    // The title's height plus 0.2 in.
    double CalcHeight(CPrintPage& page, double y) override;

    CString title;
    CString picturePath;
    double scaling;
};
