// The two-page NPMA-33 wood destroying insect infestation report: the
// company, property and findings of page 1 from the owner information, the
// inspection and its categories at positions 0, 1, 3 and 4; the consumer
// information of page 2. The form always prints whole, once.
#pragma once

#include "forms/TermiteForm.h"

class CFormPen;

class CWdiReport : public CTermiteForm {
public:
    explicit CWdiReport(PrintOptions& options);

protected:
    FormJob Job() const override;
    void PrintFormPage(CPrintPage& page, int pageNumber) override;

private:
    double PrintTitle(CFormPen& pen, double y);
    double PrintGeneralInformation(CFormPen& pen, double y);
    double PrintInspectionFindings(CFormPen& pen, double y);
    double PrintRecommendations(CFormPen& pen, double y);
    double PrintObstructions(CFormPen& pen, double y);
    double PrintAdditionalComments(CFormPen& pen, double y);
    double PrintSellerAcknowledgement(CFormPen& pen, double y);
    double PrintConsumerInformation(CFormPen& pen, double y);
    // The y below the page number.
    double PrintFooter(CFormPen& pen, double y, int pageNumber);

    // An answer box of Sections III and IV with its mark.
    void PrintCheckBox(CFormPen& pen, double y, double x, bool marked, int markSize = 9);
};
