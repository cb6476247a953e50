// The summary report of the standard writer: its opening, the category
// headings and the two-cell rows of the chosen steps.
#include "datastore/OptionsTable.h"
#include "common/PictureTags.h"
#include "reportfiles/StandardRTFFile.h"
#include "common/ReportText.h"

namespace {

// The comment without picture tags; of a comment with a "---" only what
// follows it.
CString SummaryComment(const CString& comments)
{
    return GetTextAfterDashes(StripAllTags(comments));
}

}  // namespace

void CStandardRTFFile::WriteSummaryPrologue(const CString& text)
{
    WriteSummaryOpening(L"SUMMARY REPORT", m_bFrench != FALSE, text);
}

void CStandardRTFFile::WriteSummarySectionHeader(const CString& text)
{
    WriteSummaryHeading(m_bHeaderPending, text);
}

// The materials are not written in the summary.
void CStandardRTFFile::WriteSummaryRow(const CString& number, const CString& title, const CString& rating,
                                       const CString& comments, BOOL bold, BOOL red)
{
    WriteSummaryRowStart(number, title, m_cells.x[0] > 0);
    WriteEmphasisStart(bold, red);
    if (!GetOptions()->HideRatings)
        WriteEscaped(SummaryRatingText(rating, L".  "));
    WriteEscaped(SummaryComment(comments));
    WriteSummaryRowEnd(bold, red);
}
