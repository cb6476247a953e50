// The four-page Saint Paul truth-in-sale of housing disclosure report: the
// first page with the smoke detectors of item 39, the addresses, the type of
// dwelling, the use restrictions and the rating key; the item pages filled
// from the inspection's categories 1 to 15 by position.
#pragma once

#include "forms/FormReport.h"

class CSaintPaulReport : public CFormReport {
public:
    explicit CSaintPaulReport(PrintOptions& options);

    void PrintPage1(CPrintPage& page);

protected:
    FormJob Job() const override;
    void PrintFormPage(CPrintPage& page, int pageNumber) override;
    bool CommentTable(int section, std::vector<CommentItem>& items) const override;

private:
    void PrintPageTitle(CPrintPage& page, double y);
    // The blocks of page 1, each returning the y below it.
    double PrintSmokeDetectors(CPrintPage& page);
    void PrintOfficeUse(CPrintPage& page);
    double PrintAddresses(CPrintPage& page, double y);
    double PrintDwellingType(CPrintPage& page, double f0);
    double PrintRestrictions(CPrintPage& page, double g0);
    double PrintRatingKey(CPrintPage& page, double h0);
    double PrintStatements(CPrintPage& page, double y);
    void PrintEvaluatorLine(CPrintPage& page, double y);
};
