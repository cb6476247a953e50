#include "reportfiles/MajorSystemsRTFFile.h"

#include "common/PictureTags.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingFlagCache.h"
#include "datastore/StepTable.h"
#include "reportfiles/ReportFileName.h"

namespace {

// "Comments" says nothing, "Data" keeps a blank; any other rating ends
// with a period and one blank.
CString RatingText(const CString& rating)
{
    if (rating == L"Comments")
        return CString();
    if (rating == L"Data")
        return L" ";
    return rating + L". ";
}

}  // namespace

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
    WriteString(L"\\trowd \\trgaph108\\trleft-108\\" + m_strFontSize + L"\\cellx2390\\cellx8748 \\intbl\\ql ");
}

void CMajorSystemsRTFFile::WriteSectionHeader(const CString& title, const CString&)
{
    WriteSummarySectionHeader(title);
}

void CMajorSystemsRTFFile::WriteStepRow(const CString& number, const CString& title, const CString& rating,
                                        const CString&, const CString& comments, BOOL bold, BOOL red)
{
    WriteRowDefinition();
    WriteEscaped(number);
    WriteString(L". ");
    WriteEscaped(title);
    WriteSpacing();
    WriteString(L"\\cell\\ql ");
    if (red)
        WriteString(L"\\cf6 ");
    if (bold)
        WriteString(L"\\b ");
    WriteEscaped(RatingText(rating));
    WriteEscaped(comments);
    if (bold)
        WriteString(L"\\b0");
    if (red)
        WriteString(L"\\cf0");
    WriteSpacing();
    WriteString(L"\\cell\\row ");
}

void CMajorSystemsRTFFile::WritePicture(const CString&, const CString&, const CString&)
{
}

void CMajorSystemsRTFFile::WriteReport(CInspectionTable& inspection)
{
    m_strDocNumber = inspection.InspectionNum;
    RunMajorSystemsDriver(inspection);
}

// A system gets its heading with its first listed step, so a system none of
// whose steps is listed has none.
void CMajorSystemsRTFFile::WriteMajorSystemStep(CStepTable& steps, int)
{
    if (!m_bSystemStarted || steps.MajorSystem != m_strCurrentSystem) {
        m_strCurrentSystem = steps.MajorSystem;
        m_bSystemStarted = true;
        m_bSystemHeadingWritten = false;
    }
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
    if (!m_bHeaderPending)
        return;
    WriteSummaryPrologue(L"NO SUMMARY ITEMS WERE FOUND");
    m_bHeaderPending = FALSE;
}

void CMajorSystemsRTFFile::WriteSpacing()
{
    if (GetOptions()->StepSpacing == 2)
        WriteString(L"\\par");
}
