// The two-page time-of-sale housing evaluation report of Bloomington and of
// South St. Paul: 57 numbered items in eight sections filled from the
// inspection's categories and steps by position, their comments beside
// them, and the hazard question answered from the codes.
#pragma once

#include "forms/FormReport.h"

struct CityEvalTexts;

class CCityEvalReport : public CFormReport {
public:
    // A city text containing "Bloomington" prints the Bloomington variant;
    // any other text the South St. Paul one.
    CCityEvalReport(PrintOptions& options, CString city);

    bool IsBloomington() const;
    // Whether any code cell of items 1 to 56 holds the code "H".
    bool HazardSeen() const { return m_bHazardSeen; }

    void PrintPage1(CPrintPage& page);
    void PrintPage2(CPrintPage& page);

protected:
    FormJob Job() const override;
    void PrintFormPage(CPrintPage& page, int pageNumber) override;
    void PreparePages() override;
    bool CommentTable(int section, std::vector<CommentItem>& items) const override;

private:
    struct ItemLine {
        const wchar_t* label;
        int step;  // -1: no code cell
    };
    const CityEvalTexts& Texts() const;
    // The step positions of a section's code cells.
    std::vector<int> CodeSteps(int section) const;
    std::vector<ItemLine> Page2Items(int section) const;
    double PrintLines(CPrintPage& page, double y, double x, const std::vector<const wchar_t*>& lines);
    double PrintPage2Section(CPrintPage& page, int section, double y);

    CString m_strCity;
    bool m_bHazardSeen = false;
};
