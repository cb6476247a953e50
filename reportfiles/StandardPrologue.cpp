// The opening of the standard inspection report: document tables, page
// header and footer, the inspection details, the house photo, the legal and
// definitions page and the general information.
#include "common/EditionFolders.h"
#include "common/PictureTags.h"
#include "datastore/OptionsTable.h"
#include "reportfiles/ReportCaptions.h"
#include "reportfiles/ReportFileName.h"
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
    if (options.PrintCompanyInfo) WriteCompanyPageHeader();
    WritePageFooter();
    WriteInspectionDetails(ReportCaptionsOf(options));
    WriteHousePhotoParagraph();
    if (m_nColumns >= 3)
        WriteTableLayoutPages();
    else
        WriteNarrowLayoutPages(title);
}

// Font 1, the options' font, is the default font.
void CStandardRTFFile::WriteDocumentTables(const COptionsTable& options)
{
    WriteString(L"{\\rtf1\\ansi\\deff1");
    WriteString(L"{\\fonttbl");
    WriteString(L"{\\f0\\fswiss Arial;}");
    WriteString(L"{\\f1\\fnil " + EscapeRTF(options.ReportFontName) + L";}");
    WriteString(L"}");
    WriteColourTable();
    WriteString(L"\\margr720\\margl1440");
    WriteStylesheet(L"16");
}

void CStandardRTFFile::WriteCompanyPageHeader()
{
    WriteString(L"{\\header \\pard\\plain \\s15\\qr\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\fs16\\i {\\cs17 Page }"
                L"{\\field{\\*\\fldinst {\\cs17  PAGE }}");
    WriteString(L"{\\fldrslt {\\cs17 1}}}");
    WriteString(L"{\\cs17 \\par} ");
    WriteString(L"\\i0\\pard ");
    WriteLogo();
    WriteString(L"\\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs28 ");
    WriteEscaped(m_OwnerInfo.m_Company);
    WriteString(L"} \\par ");
    WriteString(L"\\pard \\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs20 ");
    WriteEscaped(m_OwnerInfo.m_Address1);
    WriteString(L"\\par ");
    WriteEscaped(m_OwnerInfo.m_Address);
    WriteString(L"\\par ");
    WriteEscaped(m_OwnerInfo.m_Phone);
    WriteString(L"\\par ");
    WriteString(L"\\brdrt\\brdrs");
    WriteString(L"\\par ");
    WriteString(L"} \\par}");
    WriteString(L" \\pard ");
}

// The first logo file of the edition folders that can be read.
void CStandardRTFFile::WriteLogo()
{
    const CString path = FirstEditionFile(L"Logos\\logo1.jpg");
    if (path.IsEmpty()) return;
    WriteScaledPicture(path, L"100", L"100");
    WriteString(L"{\\cs17 \\par} ");
}

void CStandardRTFFile::WritePageFooter()
{
    WriteString(L"{\\footer \\pard\\plain \\qc\\widctlpar\\tx2070\\tx3240 {\\fs16 ");
    WriteString(L"\\brdrt\\brdrs");
    WriteString(L"\\par ");
    WriteEscaped(m_Texts.Footer);
    WriteString(L"\\par }\\pard\\plain\\s16\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 \\par}");
}

void CStandardRTFFile::WriteInspectionDetails(const ReportCaptions& captions)
{
    const ReportHeader& h = m_Header;
    WriteString(L"\\pard \\s15\\ql\\widctlpar\\tql\\tx1800\\tx3686\\tx5314{\\cs17\\fs20\\par " + EscapeRTF(captions[6]) +
                L": \\tab ");
    WriteEscaped(h.DocNumber);
    WriteString(m_bFrench ? L"\\tab Inspecteur: \\tab " : L"\\tab Inspector: \\tab ");
    WriteEscaped(h.OwnerName);
    WriteString(L"\\par\\par " + EscapeRTF(captions[8]) + L": \\tab ");
    WriteEscaped(h.DateText);
    WriteString(m_bFrench ? CString(L"\\par\\par Adresse: \\tab ") : L"\\par\\par " + EscapeRTF(captions[1]) + L": \\tab ");
    WriteEscaped(h.DwellingAddress);
    WriteString(L"\\par\\tab ");
    WriteEscaped(h.DwellingCSZ);
    WriteString(L"\\par\\par " + EscapeRTF(captions[7]) + L": \\tab ");
    WriteEscaped(h.ClientName);
    if (!h.ClientAddress.IsEmpty()) {
        WriteString(L"\\par\\tab ");
        WriteEscaped(h.ClientAddress);
        WriteString(L"\\par\\tab ");
        WriteEscaped(h.ClientCSZ);
    }
    if (!h.ClientsAgent.IsEmpty()) {
        WriteString(L"\\par\\par " + EscapeRTF(captions[3]));
        WriteString(L": \\tab ");
        WriteEscaped(h.ClientsAgent);
    }
    if (!h.RealEstateCompany.IsEmpty()) {
        WriteString(L"\\tab " + EscapeRTF(captions[5]));
        WriteString(L": \\tab ");
        WriteEscaped(h.RealEstateCompany);
    }
    WriteString(L"\\par\\par");
}

// The house photo is a file in the device's root folder named after the
// document number.
void CStandardRTFFile::WriteHousePhotoParagraph()
{
    WriteString(L"\\qc ");
    WriteHousePhoto(L"\\HousePhoto" + FileNameSafeText(m_Header.DocNumber) + L".jpg");
    WriteString(L" \\par ");
    WriteString(L"\\ql ");
    WriteString(L" \\par ");
}

void CStandardRTFFile::WriteFirstPictureTag()
{
    const CString tag = GetFirstTag(m_Header.GeneralComment);
    if (tag.IsEmpty()) return;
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
    WriteString(L"\\pard\\ql\\fs16 ");
    WriteEscaped(m_Texts.Legal);
    WriteString(L"\\par}\\page");
    WriteString(L"\\pard \\s15\\ql\\widctlpar\\tql\\tx2160\\tx3150\\tx4410{\\cs17\\fs24\\par");
    WriteString(L"\\par\\par");
    if (!m_Texts.Definitions.IsEmpty()) {
        WriteString(L"\\b ");
        WriteString(L"DEFINITION OF TERMS");
        WriteString(L" \\b0\\par\\par ");
        WriteString(L"\\" + m_strFontSize + L" ");
        WriteEscaped(m_Texts.Definitions);
        WriteString(L"\\par\\par");
    }
    WriteString(L"\\pard\\ql");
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
    const CString heading = m_nColumns == 1 ? title : CString(m_bFrench ? L"CONDITIONS GENERALES" : L"GENERAL CONDITIONS");
    if (!heading.IsEmpty()) {
        WriteString(L"\\par\\par\\fs28\\qc\\b ");
        WriteEscaped(heading);
        WriteString(L" \\b0\\par\\ql\\par");
    }
    WriteString(L"}\\pard ");
}

// Opens a page header that shows the page number; the caller closes it.
void CStandardRTFFile::WritePageNumberHeader()
{
    WriteString(L"{\\header \\pard\\plain \\s15\\qr\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\fs16\\i {\\cs17 Page }"
                L"{\\field{\\*\\fldinst {\\cs17  PAGE }}{\\fldrslt {\\cs17 1}}}{\\cs17 \\par}\\i0\\pard ");
}
