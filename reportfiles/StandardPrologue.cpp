// The opening of the standard inspection report: document tables, page
// header and footer, the inspection details, the house photo, the legal and
// definitions page and the general information.
#include "common/EditionFolders.h"
#include "common/PictureTags.h"
#include "datastore/OptionsTable.h"
#include "common/ReportCaptions.h"
#include "reportfiles/StandardRTFFile.h"

namespace {

// Written when the options hold no definitions of their own.
const wchar_t kBuiltInDefinitions[] =
    L"\\b Functional\\b0\\tab The item is performing its function and its condition is appropriate for its age "
    L"and use.\\par\\par "
    L"\\b Lacks Maintenance\\b0\\tab The item is functional but in need of normal maintenance.\\par\\par "
    L"\\b Marginal\\b0\\tab The item is performing some or all of its functions, but not properly; repair or "
    L"maintenance is needed.\\par\\par "
    L"\\b Non-Functional\\b0\\tab The item is not performing its function or is not appropriate; replacement or "
    L"extensive repair is required.\\par\\par "
    L"\\b Hazardous\\b0\\tab The item is an imminent threat to life, health and safety; do not use it until the "
    L"hazard is removed.\\par\\par "
    L"\\b Comments\\b0\\tab Other terms do not apply, or more explanation is needed.\\par\\par "
    L"\\b N/A\\b0\\tab Not applicable: the item is excluded from the inspection or does not exist.\\par\\par "
    L"\\b NV\\b0\\tab Not visible: the item could not be seen at the time of the inspection.";

}  // namespace

void CStandardRTFFile::WritePrologue(const CString& title, const CString&)
{
    const COptionsTable& options = *GetOptions();
    WriteDocumentTables(options);
    if (options.PrintCompanyInfo)
        WriteCompanyPageHeader();
    WriteRuledPageFooter();
    WriteInspectionDetails(ReportCaptionsOf(options));
    WriteHousePhotoParagraph(m_bIncludePictures != 0);
    if (m_nColumns >= 3)
        WriteTableLayoutPages();
    else
        WriteNarrowLayoutPages(title);
}

void CStandardRTFFile::WriteCompanyPageHeader()
{
    WriteString(L"{\\header \\pard\\plain \\s15\\qr\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\fs16\\i {\\cs17 Page }"
                L"{\\field{\\*\\fldinst {\\cs17  PAGE }}");
    WriteString(L"{\\fldrslt {\\cs17 1}}}");
    WriteString(L"{\\cs17 \\par} ");
    WriteString(L"\\i0\\pard ");
    WriteLogo();
    WriteOwnerAddressHeader(m_OwnerInfo.m_Company);
    WriteString(L" \\pard ");
}

// The first logo file of the edition folders that can be read.
void CStandardRTFFile::WriteLogo()
{
    const CString path = FirstEditionFile(L"Logos\\logo1.jpg");
    if (path.IsEmpty())
        return;
    WriteScaledPicture(path, L"100", L"100");
    WriteString(L"{\\cs17 \\par} ");
}

void CStandardRTFFile::WriteFirstPictureTag()
{
    const CString tag = GetFirstTag(m_Header.GeneralComment);
    if (tag.IsEmpty())
        return;
    WriteEscaped(tag);
    WriteString(L"\\par\\par ");
}

// 3 and 4 columns: the legal text ends the first page; the definitions and
// the general information (picture tags kept) fill the second.
void CStandardRTFFile::WriteTableLayoutPages()
{
    WriteString(L"{\\cs17\\fs20\\par ");
    WriteFirstPictureTag();
    WriteEscaped(m_Texts.Legal);
    WriteString(L"}\\par}\\page");
    WriteString(L"\\pard \\s15\\ql\\widctlpar\\tql\\tx2160\\tx3150\\tx4410{\\cs17\\fs24\\par ");
    if (!m_Texts.Definitions.IsEmpty())
        WriteEscaped(m_Texts.Definitions);
    else
        WriteString(kBuiltInDefinitions);
    WriteString(L"\\par\\par");
    if (m_Header.GeneralComment.GetLength() > 2) {
        WriteString(L"\\b GENERAL INFORMATION \\b0\\par\\par\\par ");
        WriteEscaped(m_Header.GeneralComment);
        WriteString(L"\\par");
    }
    WriteString(L"\\par}\\pard ");
}

// 2 columns and the narratives: the legal text ends the first page; the
// definitions and the general information (without picture tags) follow,
// then a new section whose header holds only the page number, and the
// heading of the first section.
void CStandardRTFFile::WriteNarrowLayoutPages(const CString& title)
{
    WriteFirstPictureTag();
    WriteLegalAndDefinitions(L"\\" + m_strFontSize + L" ");
    if (m_Header.GeneralComment.GetLength() > 2) {
        WriteString(L"\\fs24");
        WriteString(m_bFrench ? L"\\b INFORMATION GENERALE" : L"\\b GENERAL INFORMATION");
        WriteString(L"\\b0\\par\\par\\pard\\ql ");
        WriteString(L"\\" + m_strFontSize + L" ");
        WriteEscaped(StripAllTags(m_Header.GeneralComment));
    }
    WriteString(L"\\sect \\sectd \\linex0\\endnhere ");
    WritePageNumberHeader();
    WriteString(L"\\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs28 ");
    WriteString(L"} \\par }");
    // The narratives are headed by the first category's title; the "Full
    // Narrative" layout passes none, its category texts carry their titles.
    const CString heading =
        m_nColumns == 1 ? title : CString(m_bFrench ? L"CONDITIONS GENERALES" : L"GENERAL CONDITIONS");
    if (!heading.IsEmpty()) {
        WriteString(L"\\par\\par\\fs28\\qc\\b ");
        WriteEscaped(heading);
        WriteString(L" \\b0\\par\\ql\\par");
    }
    WriteString(L"}\\pard ");
}
