/*
 * Writes the major-systems report by filling in the hooks of the shared RTF report class.
 * WriteReport notes the document number and starts the driver; WriteMajorSystemStep then filters
 * each step, and writes a system's heading just before its first listed step. The pending-header
 * flag links the headings with WriteClosing, which uses it to tell whether the opening is still
 * owed.
 */
#include "reportfiles/MajorSystemsRTFFile.h"

#include "common/PictureTags.h"
#include "datastore/InspectionTable.h"
#include "datastore/RatingFlagCache.h"
#include "datastore/StepTable.h"
#include "reportfiles/ReportFileName.h"

CMajorSystemsRTFFile::CMajorSystemsRTFFile()
{
    m_nKind = RTF_KIND_MAJOR_SYSTEMS;
}

void CMajorSystemsRTFFile::WriteSummaryPrologue(const CString& title)
{
    WriteSummaryOpening(L"MAJOR SYSTEMS REPORT", false, title);
}

// The first system's name is the opening's heading.
void CMajorSystemsRTFFile::WriteSummarySectionHeader(const CString& title)
{
    WriteSummaryHeading(m_bHeaderPending, title);
}

BOOL CMajorSystemsRTFFile::OpenReportFile()
{
    return OpenReportFileNamed(ReportFileName(L"MajorSystems_", m_strDocNumber));
}

void CMajorSystemsRTFFile::WritePrologue(const CString&, const CString&)
{
}

void CMajorSystemsRTFFile::WriteRowDefinition()
{
    WriteSummaryRowDefinition();
}

void CMajorSystemsRTFFile::WriteSectionHeader(const CString& title, const CString&)
{
    WriteSummarySectionHeader(title);
}

void CMajorSystemsRTFFile::WriteStepRow(const CString& number, const CString& title, const CString& rating,
                                        const CString&, const CString& comments, BOOL bold, BOOL red)
{
    WriteSummaryRowStart(number, title, true);
    // Red, then bold, in this report.
    if (red)
        WriteString(L"\\cf6 ");
    if (bold)
        WriteString(L"\\b ");
    // Text from the inspection goes through WriteEscaped, while the control words above go out
    // raw.
    WriteEscaped(SummaryRatingText(rating, L". "));
    WriteEscaped(comments);
    WriteSummaryRowEnd(bold, red);
}

void CMajorSystemsRTFFile::WritePicture(const CString&, const CString&, const CString&)
{
}

void CMajorSystemsRTFFile::WriteReport(CInspectionTable& inspection)
{
    // Must be set before the driver runs, since OpenReportFile builds the file name from it.
    m_strDocNumber = inspection.InspectionNum;
    RunMajorSystemsDriver(inspection);
}

// A system gets its heading with its first listed step, so a system none of
// whose steps is listed has none.
void CMajorSystemsRTFFile::WriteMajorSystemStep(CStepTable& steps, int)
{
    // Only the previous step's system is remembered, so steps must arrive grouped by system; a
    // system that came back after another would get a second heading.
    if (!m_bSystemStarted || steps.MajorSystem != m_strCurrentSystem) {
        m_strCurrentSystem = steps.MajorSystem;
        m_bSystemStarted = true;
        m_bSystemHeadingWritten = false;
    }
    // This test follows the change of system above, so skipped steps still move the current system
    // on.
    if (!IsSummaryChoice(steps.ResultType, steps.InspectResult) || steps.InspectResult == L"Omit")
        return;
    if (!m_bSystemHeadingWritten) {
        WriteSectionHeader(m_strCurrentSystem, CString());
        m_bSystemHeadingWritten = true;
    }
    WriteStepRow(steps.StepNumber, steps.StepTitle, steps.InspectResult, steps.Materials, StripAllTags(steps.Comments),
                 IsBoldChoice(steps.ResultType, steps.InspectResult),
                 IsRedFlagChoice(steps.ResultType, steps.InspectResult));
}

void CMajorSystemsRTFFile::WriteClosing()
{
    // A cleared flag means the opening is already in the file, and a second one must not follow
    // the listed steps.
    if (!m_bHeaderPending)
        return;
    WriteSummaryPrologue(L"NO SUMMARY ITEMS WERE FOUND");
    m_bHeaderPending = FALSE;
}
