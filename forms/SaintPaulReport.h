// The four-page Saint Paul truth-in-sale of housing disclosure report: the
// first page with the smoke detectors of item 39, the addresses, the type of
// dwelling, the use restrictions and the rating key; the item pages 2 to 4
// filled from the inspection's categories 1 to 15 by position, with the step
// comments beside the items and the category comments under the
// additional-comments items 19, 62, 81 and 89.
#pragma once

#include "forms/DisclosureReport.h"

class CSaintPaulReport : public CDisclosureReport {
public:
    explicit CSaintPaulReport(PrintOptions& options);

    void PrintPage1(CPrintPage& page) override;
    void PrintPage2(CPrintPage& page) override;
    void PrintPage3(CPrintPage& page) override;
    void PrintPage4(CPrintPage& page) override;

private:
    // The property address with "See page 1 for Rating Key" and the comment
    // column's headings below it; the y below "Comment".
    double PrintAddressHeading(CPrintPage& page, double y, double x0);

    // The blocks of page 1, each returning the y below it.
    double PrintSmokeDetectors(CPrintPage& page);
    void PrintOfficeUse(CPrintPage& page);
    double PrintAddresses(CPrintPage& page, double y);
    double PrintDwellingType(CPrintPage& page, double f0);
    double PrintRestrictions(CPrintPage& page, double g0);
    double PrintRatingKey(CPrintPage& page, double h0);
    double PrintStatements(CPrintPage& page, double y);
    void PrintEvaluatorLine(CPrintPage& page, double y);

    // Page 2: the heating systems' count, the two plants and the notice
    // between them; the bottom of item 18c.
    double PrintHeatingSystems(CPrintPage& page, double y);
    // Page 4: the insulation heading and rows from y; the bottom of the
    // last row's label.
    double PrintInsulation(CPrintPage& page, double y);
    // Page 4: the certification from y, the signature block and the boxed
    // notices.
    void PrintCertification(CPrintPage& page, double y);
};
