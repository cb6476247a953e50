// The opening of the full-narrative report: document tables, the page header
// with the franchise name and the inspector's address, the page footer, the
// first page and the start of the second.
#include "datastore/OptionsTable.h"
#include "reportfiles/FullNarrativeRTFFile.h"
#include "common/ReportCaptions.h"

void CFullNarrativeRTFFile::WritePrologue(const CString&, const CString&)
{
    const COptionsTable& options = *GetOptions();
    WriteDocumentTables(options);
    WritePageHeader();
    WriteString(L" \\pard ");
    WriteRuledPageFooter();
    WriteInspectionDetails(ReportCaptionsOf(options));
    WriteHousePhotoParagraph(m_bIncludePictures != 0);
    WriteLegalAndDefinitions(CString());
    WriteSecondPageEnd();
}

void CFullNarrativeRTFFile::WritePageHeader()
{
    WritePageNumberHeader();
    WriteOwnerAddressHeader(L"Brackwell");
}

// The general comment, then an empty centred paragraph; the second page's
// group closes.
void CFullNarrativeRTFFile::WriteSecondPageEnd()
{
    if (m_Header.GeneralComment.GetLength() > 2) {
        WriteString(L"\\b GENERAL INFORMATION");
        WriteString(L"\\b0\\par\\par\\pard\\ql ");
        WriteEscaped(m_Header.GeneralComment);
    }
    WriteString(L"\\par\\par\\fs28\\qc\\b ");
    WriteString(L" \\b0\\par\\ql\\par");
    WriteString(L"}\\pard ");
}
