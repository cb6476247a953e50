// The Maplewood truth-in-sale of housing disclosure report: four pages with
// 92 numbered items filled from the inspection's categories and steps by
// position (position 0 the type of dwelling, 1 to 16 the form's sections),
// the step comments of sections 1 to 13 beside the items and the category
// comments under the additional-comments items 19, 62 and 81.
#pragma once

#include "forms/DisclosureReport.h"

class CMaplewoodReport : public CDisclosureReport {
public:
    explicit CMaplewoodReport(PrintOptions& options);

    void PrintPage1(CPrintPage& page) override;
    void PrintPage2(CPrintPage& page) override;
    void PrintPage3(CPrintPage& page) override;
    void PrintPage4(CPrintPage& page) override;

private:
    // Page 1: the labelled lines of the dwelling, its owner and the agent;
    // the y below the last label.
    double PrintDwellingLines(CPrintPage& page, double y);
    // Page 1: the type of dwelling and its mark; the y below the choices.
    double PrintDwellingType(CPrintPage& page, double y);
    // Page 4: the insulation rows, storm doors and windows; the bottom of
    // the storm windows' label.
    double PrintEnergyInformation(CPrintPage& page, double y);
    // Pages 3 and 4: the short code legend and the comment headings beside
    // the first items.
    void PrintShortLegend(CPrintPage& page, double mY, double bY, double cY, double headingY);
};
