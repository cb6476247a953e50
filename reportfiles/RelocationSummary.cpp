// The relocation form's summary page: every step with comments rated with a
// summary choice, under that choice's heading, with its section code, item
// number, remark and estimated cost, and the total of the costs.
#include <algorithm>
#include <vector>

#include "datastore/CategoryTable.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/StepTable.h"
#include "reportfiles/RelocationFormTexts.h"
#include "reportfiles/RelocationRTFFile.h"
#include "reportfiles/RelocationSummaryText.h"

namespace {

const wchar_t kCostTabs[] = L"\\tab\\tab\\tab\\tab\\tab\\tab\\tab ";

// The summary choice names, each once in the order they first come. Steps
// are matched by their rating without regard to case, so names differing
// only in case are one heading too.
std::vector<CString> SummaryChoiceNames()
{
    CRatingChoicesTable choices;
    choices.SelectSummary();
    std::vector<CString> names;
    for (int i = 0, count = choices.GetRecordCount(); i < count; ++i) {
        choices.GetRow(i);
        const CString& name = choices.ChoiceName;
        const bool seen =
            std::any_of(names.begin(), names.end(), [&name](const CString& n) { return n.CompareNoCase(name) == 0; });
        if (!seen)
            names.push_back(name);
    }
    return names;
}

}  // namespace

void CRelocationRTFFile::WriteSummaryPage(int inspectionID)
{
    WriteString(L"\\fs48\\qc\\b Relocation Home Inspection Report \\b0\\par ");
    WriteString(L"\\fs44\\qc Summary Page \\par ");
    WriteString(CString(L"\\fs24\\ql ") + kRelocationSummaryInstruction + L" \\par ");
    WriteBoxedLine(L"20", L" SECTION\\tab REMARKS\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab ESTIMATED\\par"
                          L"\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab COST");

    double total = 0.0;
    CCategoryTable category;
    // The step record holds no section's steps from here on.
    m_nSectionSteps = -1;
    for (const CString& name : SummaryChoiceNames()) {
        WriteBoxedLine(CString(), L" \\b " + EscapeRTF(name) + L"\\b0");
        m_pSteps->SelectWithCommentsRated(inspectionID, name);
        for (int i = 0, count = m_pSteps->GetRecordCount(); i < count; ++i) {
            m_pSteps->GetRow(i);
            category.SelectByID(m_pSteps->CategoryID);
            CString code = L"(**)";
            if (category.GetRecordCount() > 0) {
                category.GetRow(0);
                code = SectionCode(category.CategoryTitle);
            }
            const CString item = m_pSteps->StepNumber.Right(2);
            const CString cost = CostText(m_pSteps->Comments);
            total += CostValue(cost);
            CString remark = m_pSteps->Comments;
            if (!cost.IsEmpty())
                remark.Replace(cost, L"");
            WriteBoxedLine(L"20", L" " + EscapeRTF(code) + L"-" + EscapeRTF(item) + L"\\tab\\tab " + EscapeRTF(remark) +
                                      kCostTabs + EscapeRTF(cost));
        }
    }
    // The last page: no section break follows it, which would add an empty
    // page, and the driver's end closes the document's root group.
    WriteBoxedLine(L"20", L" Total Estimated Cost\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab " +
                              FormatTotal(total));
}
