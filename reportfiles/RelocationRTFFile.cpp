// The relocation writer's protocol operations, its driver and the document
// head it writes before the first page.
#include "reportfiles/RelocationRTFFile.h"

#include "common/ui/ProgressDlg.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/StepTable.h"
#include "reportfiles/RelocationFormTexts.h"
#include "reportfiles/RtfText.h"

CRelocationRTFFile::CRelocationRTFFile()
    : m_pCategories(std::make_unique<CCategoryTable>()), m_pSteps(std::make_unique<CStepTable>())
{
    m_nKind = RTF_KIND_INSPECTION;
}

CRelocationRTFFile::~CRelocationRTFFile() = default;

// The form has no summary prologue, section headers or step rows of the
// shared driver: its pages are written by position.
void CRelocationRTFFile::WriteSummaryPrologue(const CString&)
{
}

void CRelocationRTFFile::WriteSummarySectionHeader(const CString&)
{
}

void CRelocationRTFFile::WriteSectionHeader(const CString&, const CString&)
{
}

void CRelocationRTFFile::WriteStepRow(const CString&, const CString&, const CString&, const CString&, const CString&,
                                      BOOL, BOOL)
{
}

void CRelocationRTFFile::WritePicture(const CString&, const CString&, const CString&)
{
}

void CRelocationRTFFile::SetReportKind(int kind)
{
    m_nOwnKind = kind;
    CReportRTFFile::SetReportKind(kind);
}

BOOL CRelocationRTFFile::OpenReportFile()
{
    return OpenReportFileNamed(L"Relocation1.rtf");
}

void CRelocationRTFFile::WriteReport(CInspectionTable& inspection)
{
    CProgressDlg progress;
    if (!OpenReportFile())
        return;
    m_nInspectionID = inspection.InspectionID;
    ApplyReportOptions();

    // The bar does not move while the pages are written.
    m_pCategories->SelectByInspection(m_nInspectionID);
    ShowExportProgress(progress, m_pCategories->GetRecordCount());

    WriteInstructionsPage();
    WriteExteriorPage();
    WriteStructurePage();
    WriteSystemsPage();
    WriteAmenitiesPage();
    WriteSummaryPage(m_nInspectionID);
    // The one end of the document's root group.
    WriteString(L"\\linex0\\endnhere }");

    if (progress.CheckCancelButton()) {
        DiscardReportFile();
        return;
    }
    CommitReportFile();
}

void CRelocationRTFFile::WritePrologue(const CString&, const CString&)
{
    WriteString(RtfDocumentStart(0));
    WriteTimesFontTable();
    WriteString(
        L"{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
        L"\\red0\\green255\\blue0;\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;");
    WriteString(
        L"\\red255\\green255\\blue255;\\red0\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green128\\blue0;"
        L"\\red128\\green0\\blue128;\\red128\\green0\\blue0;\\red128\\green128\\blue0;\\red128\\green128\\blue128;"
        L"\\red192\\green192\\blue192;}");
    WriteString(L"\\margt360\\margb720\\margl540\\margr360");
    WriteString(L"{\\stylesheet");
    WriteString(L"{\\nowidctlpar\\widctlpar\\adjustright \\fs20\\cgrid \\snext0 Normal;}");
    WriteString(L"{\\*\\cs10 \\additive Default Paragraph Font;}");
    WriteString(L"{\\s15\\nowidctlpar\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\adjustright \\fs20\\cgrid \\sbasedon0 "
                L"\\snext15 header;}");
    WriteString(L"{\\s16\\nowidctlpar\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\adjustright \\fs20\\cgrid \\sbasedon0 "
                L"\\snext16 footer;}");
    WriteString(L"}");

    // The page number at the right, the company's name in the middle.
    WriteString(L"{\\header \\pard\\plain \\s15\\qr\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\fs20\\i {\\cs17 Page }"
                L"{\\field{\\*\\fldinst {\\cs17  PAGE }}{\\fldrslt {\\cs17 1}}}{\\cs17 \\par}\\i0\\pard ");
    WriteString(L"\\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs28 ");
    WriteEscaped(m_OwnerInfo.m_Company);
    WriteString(L"} \\par ");
    WriteString(L"\\pard \\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs24 ");
    WriteString(L"} \\par}");
    WriteString(L" \\pard ");

    WriteString(L"{\\footer \\pard\\plain \\qc\\widctlpar\\tx2070\\tx3240 {\\fs20");
    WriteString(kRelocationFooterLine);
    WriteString(L"\\par }\\pard\\plain\\s16\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 \\par}");

    // The small-print group; the legal page closes it when there is one,
    // else the first page does.
    WriteString(L"\\pard \\s15\\ql\\widctlpar\\tql\\tx1800\\tx3686\\tx5314{\\cs17\\fs18");
    if (m_nColumns > 2) {
        WriteString(L"{\\cs17\\fs20\\par ");
        WriteEscaped(m_Texts.Legal);
        WriteString(L"}\\par}\\page");
    }
}
