#include "reportfiles/TexasInspectionRTFFile.h"

#include "common/ChoiceList.h"
#include "datastore/CategoryTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingFlagCache.h"
#include "datastore/StepTable.h"
#include "reportfiles/RtfPicture.h"
#include "reportfiles/TexasTexts.h"

namespace {

// The picture row spans the item row, from the row's left indent to its
// last boundary, less the gaps on both sides.
constexpr int kItemRowEnd = 9810;
constexpr int kPictureRoomTwips = kItemRowEnd + 108 - 2 * 108;

}  // namespace

CTexasInspectionRTFFile::CTexasInspectionRTFFile() : CTexasReportRTFFile(TexasLayout::InspectionReport)
{
    SetReportKind(RTF_KIND_INSPECTION);
}

BOOL CTexasInspectionRTFFile::OpenReportFile()
{
    return OpenReportFileNamed(L"TexasInspection1.rtf");
}

void CTexasInspectionRTFFile::WritePrologue(const CString&, const CString&)
{
    WriteCoverPage();
}

// The cover page is the first section; all categories share the second.
// The notice stands once, before the first category's title.
void CTexasInspectionRTFFile::WriteSectionHeader(const CString& title, const CString& comments)
{
    if (m_bHeaderPending) {
        WritePrologue(title, comments);
        WriteString(L"\\pard\\sect\\sectd\\linex0\\endnhere");
        m_bHeaderPending = FALSE;
    } else {
        WriteString(L"\\pard\\linex0\\endnhere");
    }
    WriteItemsHeaderStart();
    WriteItemsHeaderEnd();
    if (m_bFirstSection) {
        WriteString(kTexasItemsNotice);
        WriteString(L"\\par\\par ");
        WriteString(L"\\b\\fs24\\tab\\tab\\tab\\tab ");
        WriteEscaped(title);
        WriteString(L"\\par");
        m_bFirstSection = FALSE;
    } else {
        WriteString(L"\\par");
        WriteLegend();
        WriteColumnHeadingRow();
        WriteString(L"\\pard\\plain\\s15\\nowidctlpar\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\adjustright\\f4");
        WriteString(L"{\\b\\fs24\\tab ");
        WriteEscaped(title);
        WriteString(L"\\par}");
    }
    WriteItemsFooter();
}

// The number and title are bold; the materials and comments only for a
// bold rating. The red flag changes nothing here. The spacer after the row
// keeps the next step's boxes out of its table.
void CTexasInspectionRTFFile::WriteStepRow(const CString& number, const CString& title, const CString& rating,
                                           const CString& materials, const CString& comments, BOOL bold, BOOL)
{
    WriteCheckBoxRow(rating);
    WriteString(FormatString(L"\\trowd \\trgaph108\\trleft-108\\cellx1710\\cellx2160\\cellx4590\\cellx%d"
                             L"\\pard \\nowidctlpar\\widctlpar\\intbl\\adjustright",
                             kItemRowEnd));
    WriteString(L"{\\cell}{\\b ");
    WriteEscaped(number);
    WriteString(L"\\par\\cell\\ql ");
    WriteEscaped(title);
    if (!bold)
        WriteString(L"\\b0");
    WriteString(L"\\par\\cell\\ql ");
    if (!materials.IsEmpty()) {
        WriteEscaped(FormatChoiceList(materials, GetOptions()->MaterialsDelimiter));
        WriteString(L"\\par ");
    }
    WriteEscaped(comments);
    WriteString(L"\\par\\cell\\row}");
    WriteSpacer();
}

// With pictures included, a one-cell row as wide as the item row.
void CTexasInspectionRTFFile::WritePicture(const CString& path, const CString& scaleX, const CString& scaleY)
{
    RtfPicture picture;
    if (!m_bIncludePictures || !LoadNamedPicture(path, kPictureRoomTwips, picture))
        return;
    BeginPicturePlace(picture);
    WriteString(FormatString(L"\\trowd \\trgaph108\\trleft-108\\cellx%d"
                             L"\\pard \\qc\\nowidctlpar\\widctlpar\\intbl\\adjustright ",
                             kItemRowEnd));
    WritePictureGroup(picture, scaleX, scaleY);
    WriteString(L"\\cell\\row ");
    WriteSpacer();
    EndPicturePlace();
}

void CTexasInspectionRTFFile::WriteReport(CInspectionTable& inspection)
{
    RunReportDriver(inspection);
}

// A category's header comes with its first step with content, even when
// every such step is rated "Omit".
void CTexasInspectionRTFFile::WriteCategoryStep(const CCategoryTable& category, const CStepTable& step, int index)
{
    if (index == 0)
        WriteSectionHeader(category.CategoryTitle, category.CategoryComments);
    if (step.InspectResult == L"Omit")
        return;
    WriteStepRow(step.StepNumber, step.StepTitle, step.InspectResult, step.Materials, step.Comments,
                 IsBoldChoice(step.ResultType, step.InspectResult),
                 IsRedFlagChoice(step.ResultType, step.InspectResult));
    WritePicture(step.BitmapPath, L"100", L"100");
}

void CTexasInspectionRTFFile::WriteClosing()
{
    if (!m_bHeaderPending)
        return;
    WritePrologue(CString(), CString());
    m_bHeaderPending = FALSE;
}
