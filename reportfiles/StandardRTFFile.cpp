// The standard writer's driver steps: which categories and steps it writes,
// in which layout.
#include "reportfiles/StandardRTFFile.h"

#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingFlagCache.h"
#include "datastore/StepTable.h"
#include "common/ui/RatingFilterCombo.h"
#include "reportfiles/ReportFileName.h"
#include "common/ChoiceList.h"

namespace {

const wchar_t kOmit[] = L"Omit";

}  // namespace

CStandardRTFFile::CStandardRTFFile()
{
    m_nKind = RTF_KIND_INSPECTION;
}

void CStandardRTFFile::SetReportTitle(const CString& title)
{
    m_strReportTitle = title;
}

BOOL CStandardRTFFile::OpenReportFile()
{
    const wchar_t* prefix = m_nKind == RTF_KIND_INSPECTION ? L"Inspection_" : L"Summary_";
    return OpenReportFileNamed(ReportFileName(prefix, m_strDocNumber));
}

void CStandardRTFFile::WriteReport(CInspectionTable& inspection)
{
    m_strDocNumber = inspection.InspectionNum;
    RunReportDriver(inspection);
}

void CStandardRTFFile::OnReportFileOpened()
{
    if (m_strReportTitle.IsEmpty())
        m_strReportTitle = m_Header.DocType;
}

bool CStandardRTFFile::WritesCategory(const CCategoryTable& category)
{
    return category.NotPresentFlag == 0;
}

void CStandardRTFFile::BeginCategory(const CCategoryTable&)
{
    m_strCategoryText.Empty();
    m_bCategoryHeadingWritten = false;
}

void CStandardRTFFile::WriteCategoryStep(const CCategoryTable& category, const CStepTable& step, int index)
{
    // The style is asked before the kind: a "Full Narrative" summary holds
    // the category texts too.
    if (IsFullNarrative()) {
        if (index > 0)
            m_strCategoryText += L' ';
        m_strCategoryText += step.Comments;
    } else if (m_nKind == RTF_KIND_INSPECTION) {
        WriteInspectionStep(category, step, index);
    } else {
        WriteSummaryStep(category, step);
    }
}

void CStandardRTFFile::EndCategory(const CCategoryTable& category)
{
    if (IsFullNarrative())
        WriteHeader(category.CategoryTitle, m_strCategoryText);
    m_strCategoryText.Empty();
}

void CStandardRTFFile::WriteClosing()
{
    if (!m_bHeaderPending)
        return;
    WriteSummaryPrologue(L"NO SUMMARY ITEMS WERE FOUND");
    m_bHeaderPending = FALSE;
}

// A category's heading comes with its first step with content, even when
// every such step is rated "Omit"; "Omit" steps write neither row nor
// picture.
void CStandardRTFFile::WriteInspectionStep(const CCategoryTable& category, const CStepTable& step, int index)
{
    if (index == 0)
        WriteSectionHeader(category.CategoryTitle, category.CategoryComments);
    if (step.InspectResult == kOmit)
        return;
    m_bRowKeepsWithPicture = m_bIncludePictures && !step.BitmapPath.IsEmpty();
    WriteStepRow(step.StepNumber, step.StepTitle, step.InspectResult, step.Materials, step.Comments,
                 IsBoldChoice(step.ResultType, step.InspectResult),
                 IsRedFlagChoice(step.ResultType, step.InspectResult));
    // The keep ends with the row: the picture row is not kept with the next.
    if (m_bRowKeepsWithPicture && m_nColumns > 1)
        WriteString(L"\\pard ");
    m_bRowKeepsWithPicture = false;
    WritePicture(step.BitmapPath, L"100", L"100");
}

bool CStandardRTFFile::IsSummaryStep(const CStepTable& step) const
{
    if (m_strRatingFilter == kAllRatings)
        return IsSummaryChoice(step.ResultType, step.InspectResult) != FALSE;
    return step.InspectResult == m_strRatingFilter;
}

// A category of the summary is written only when one of its steps is chosen.
void CStandardRTFFile::WriteSummaryStep(const CCategoryTable& category, const CStepTable& step)
{
    if (!IsSummaryStep(step) || step.InspectResult == kOmit)
        return;
    if (!m_bCategoryHeadingWritten) {
        WriteSectionHeader(category.CategoryTitle, category.CategoryComments);
        m_bCategoryHeadingWritten = true;
    }
    WriteStepRow(step.StepNumber, step.StepTitle, step.InspectResult, step.Materials, step.Comments,
                 IsBoldChoice(step.ResultType, step.InspectResult),
                 IsRedFlagChoice(step.ResultType, step.InspectResult));
}

CString CStandardRTFFile::FormatMaterials(const CString& materials) const
{
    return FormatChoiceList(materials, GetOptions()->MaterialsDelimiter);
}

void CStandardRTFFile::WriteEmphasisStart(BOOL bold, BOOL red)
{
    if (bold)
        WriteString(L"\\b ");
    if (red)
        WriteString(L"\\cf6 ");
}
