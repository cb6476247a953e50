/*
 * Writes an inspection as running RTF text through hooks around each category. BeginCategory
 * empties a shared buffer, WriteCategoryStep adds comments to it, and EndCategory writes the
 * title, the joined text and then the tagged pictures, so the three have to run in that order. The
 * opening is held back until the first category is written, or until the closing if none was. In
 * other report styles the step and end hooks return at once, leaving just the opening.
 */
#include "reportfiles/FullNarrativeRTFFile.h"

#include "common/Conversions.h"
#include "common/PictureFiles.h"
#include "common/PictureTags.h"
#include "common/ui/Messages.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/StepTable.h"
#include "reportfiles/ReportFileName.h"
#include "reportfiles/RtfPicture.h"

CFullNarrativeRTFFile::CFullNarrativeRTFFile()
{
    m_nKind = RTF_KIND_INSPECTION;
}

void CFullNarrativeRTFFile::WriteSummaryPrologue(const CString&)
{
}

void CFullNarrativeRTFFile::WriteSummarySectionHeader(const CString&)
{
}

void CFullNarrativeRTFFile::SetReportTitle(const CString& title)
{
    m_strReportTitle = title;
}

BOOL CFullNarrativeRTFFile::OpenReportFile()
{
    return OpenReportFileNamed(ReportFileName(L"Inspection_", m_strDocNumber));
}

void CFullNarrativeRTFFile::WriteReport(CInspectionTable& inspection)
{
    // Has to be set before the driver runs, because OpenReportFile builds the file name from it.
    m_strDocNumber = inspection.InspectionNum;
    RunReportDriver(inspection);
}

void CFullNarrativeRTFFile::OnReportFileOpened()
{
    if (m_strReportTitle.IsEmpty())
        m_strReportTitle = m_Header.DocType;
}

bool CFullNarrativeRTFFile::WritesCategory(const CCategoryTable& category)
{
    return category.NotPresentFlag == 0;
}

void CFullNarrativeRTFFile::BeginCategory(const CCategoryTable&)
{
    m_strCategoryText.Empty();
}

// The comments of the steps with content, one blank between them; a step
// without comments still adds its blank.
void CFullNarrativeRTFFile::WriteCategoryStep(const CCategoryTable&, const CStepTable& step, int index)
{
    if (!IsFullNarrative())
        return;
    if (index > 0)
        m_strCategoryText += L' ';
    m_strCategoryText += step.Comments;
}

void CFullNarrativeRTFFile::EndCategory(const CCategoryTable& category)
{
    if (!IsFullNarrative())
        return;
    // The tags are stripped only from the printed copy; the buffer keeps them, since
    // WriteCommentPictures finds its pictures by them.
    WriteHeader(category.CategoryTitle, StripAllTags(m_strCategoryText));
    WriteCommentPictures(m_strCategoryText);
    m_strCategoryText.Empty();
}

void CFullNarrativeRTFFile::WriteClosing()
{
    WriteOpeningOnce();
}

void CFullNarrativeRTFFile::WriteOpeningOnce()
{
    if (!m_bHeaderPending)
        return;
    WritePrologue(CString(), CString());
    m_bHeaderPending = FALSE;
}

// The first category follows the opening directly; each later one stands
// two empty paragraphs below the one before.
void CFullNarrativeRTFFile::WriteHeader(const CString& title, const CString& text)
{
    if (m_bHeaderPending) {
        WriteOpeningOnce();
    } else {
        // \pard resets the paragraph formatting for a later category. The opening needs no such
        // reset, as it ends with its own \pard.
        WriteString(L"\\par\\par ");
        WriteString(L"\\pard ");
    }
    WriteString(L"\\b ");
    WriteEscaped(title);
    WriteString(L"\\b0");
    WriteString(L"\\par");
    WriteString(L"\\par ");
    WriteEscaped(text);
}

void CFullNarrativeRTFFile::WriteCommentPictures(const CString& text)
{
    for (const TaggedPicture& picture : PicturesOfTags(text, GetOptions()->DefaultPictCardPath)) {
        // An unknown tag raises a message but does not stop the loop: its paragraph is still begun
        // and its picture still tried.
        if (!picture.known)
            Alert(L"Unknown embedded tag found.");
        const CString scale = IntToString(picture.scaling);
        WriteString(L"\\par ");
        WriteScaledPicture(picture.path, scale, scale);
    }
}

void CFullNarrativeRTFFile::WriteScaledPicture(const CString& path, const CString& scaleX, const CString& scaleY)
{
    RtfPicture picture;
    // With pictures switched off or a picture that does not load, nothing is written here; the
    // paragraph mark from WriteCommentPictures remains.
    if (!m_bIncludePictures || !LoadNamedPicture(path, kPageTextTwips, picture))
        return;
    WritePictureGroup(picture, scaleX, scaleY);
    WriteString(L" ");
}
