// The opening and the headings the summary and the major-systems reports
// share.
#include "datastore/OptionsTable.h"
#include "common/ReportCaptions.h"
#include "reportfiles/ReportRTFFile.h"
#include "reportfiles/RtfText.h"

namespace {

// Number of blanks before the city line. RTF takes one blank after a control word as its
// delimiter, so the first of the 33 only ends \par and 32 show.
constexpr int kCityLineIndent = 33;

}  // namespace

// Puts the font, colour and style tables before any text, as RTF requires, then the page header,
// the footer, the details and the first heading. Margins and tabs are in twips: on RTF's default
// paper width, 12240 - 1440 - 720 leaves 10080, where the right tab stands.
void CReportRTFFile::WriteSummaryOpening(const wchar_t* reportName, bool french, const CString& heading)
{
    WriteString(RtfDocumentStart(0));
    WriteString(L"{\\fonttbl{\\f0\\froman Times;}}");
    WriteColourTable();
    WriteString(L"\\margr720\\margl1440");
    WriteStylesheet(L"20");
    WriteSummaryPageHeader(reportName);
    WriteString(L"{\\footer \\pard\\plain \\qc\\widctlpar\\tx5040\\tqr\\tx10080 {\\fs20 ");
    WriteEscaped(m_Texts.Footer);
    WriteString(L"\\par }\\pard\\plain\\s15\\qc\\widctlpar\\tqc\\tx5040\\tqr\\tx10080\\par}");
    WriteSummaryDetails(french);
    // WriteSummaryDetails leaves its last group open. With a legal text, the first brace here
    // closes that group and the brace after the text closes the legal one; without it, that later
    // brace closes the details instead.
    if (!m_Texts.Legal.IsEmpty()) {
        WriteString(L"\\par\\par}");
        WriteString(L"{\\cs17\\fs20 ");
        WriteEscaped(m_Texts.Legal);
    }
    WriteString(L"\\par\\par}");
    WriteString(L"\\pard\\s15\\ql\\widctlpar\\tqc\\tx5040\\tqr\\tx10080{\\cs17\\fs24\\b\\ul ");
    WriteEscaped(heading);
    WriteString(L"\\b0\\ul0\\par\\par}\\pard ");
}

// The date, the report's name and the page number, then the owner's
// company, address lines and telephone, whatever the company-info option
// says.
void CReportRTFFile::WriteSummaryPageHeader(const wchar_t* reportName)
{
    const COwnerInfo& owner = m_OwnerInfo;
    // The header group opened here stays open until the last write of this method, so every line
    // between them repeats on each page.
    WriteString(L"\\sectd{\\header \\pard\\plain\\qr\\s15\\widctlpar\\tqc\\tx5040\\tqr\\tx10080");
    WriteString(L"{\\cs17\\b\\fs20 ");
    WriteEscaped(m_Header.DateText);
    WriteString(L"\\fs28\\tab " + CString(reportName) + L"\\b0}{\\cs17\\fs20\\b\\tab Page: }");
    // The reader works out the number from the PAGE field; the 1 is only the stored result to show
    // until it does.
    WriteString(
        L"{\\field{\\*\\fldinst {\\cs17\\fs20\\b  PAGE }}{\\fldrslt {\\cs17 1}}}{\\cs17 \\b0\\par\\par}\\pard ");
    WriteString(L"\\s15\\ql\\widctlpar\\tqc\\tx5040\\tqr\\tx10080");
    WriteString(L"{\\cs17\\b\\fs24\\tab ");
    WriteEscaped(owner.m_Company);
    WriteString(L"\\b0}");
    WriteString(L"\\par");
    WriteString(L"\\pard\\s15\\qc\\widctlpar\\tqc\\tx5040\\tqr\\tx10080");
    WriteString(L"{\\cs17\\b\\fs24 ");
    WriteEscaped(owner.m_Address1);
    WriteString(L"\\b0}\\par");
    // An empty second or third address line is left out with its paragraph, so it leaves no gap in
    // the header.
    if (!owner.m_Address2.IsEmpty()) {
        WriteString(L"\\pard\\s15\\qc\\widctlpar\\tqc\\tx5040\\tqr\\tx10080");
        WriteString(L"{\\cs17\\b\\fs24 ");
        WriteEscaped(owner.m_Address2);
        WriteString(L"\\b0}\\par ");
    }
    if (!owner.m_Address3.IsEmpty()) {
        WriteString(L"\\pard \\s15\\qc\\widctlpar\\tqc\\tx5040\\tqr\\tx10080");
        WriteString(L"{\\cs17\\b\\fs24 ");
        WriteEscaped(owner.m_Address3);
        WriteString(L"\\b0}\\par ");
    }
    WriteString(L"\\pard\\s15\\qc\\widctlpar\\tqc\\tx5040\\tqr\\tx10080");
    WriteString(L"{\\cs17\\b\\fs24 ");
    WriteEscaped(owner.m_Address);
    WriteString(L"\\b0}\\par");
    WriteString(L"{\\cs17\\b\\fs24 ");
    WriteEscaped(owner.m_Phone);
    WriteString(L"\\b0}\\par\\par}\\pard");
}

// The document number, the client, the dwelling address, the inspector and
// the dwelling's city, state and zip.
void CReportRTFFile::WriteSummaryDetails(bool french)
{
    const ReportCaptions captions = ReportCaptionsOf(*GetOptions());
    const ReportHeader& h = m_Header;
    WriteString(L"\\pard \\s15\\ql\\widctlpar\\tqc\\tx5040\\tql\\tx5846");
    // The flag switches only this label and the inspector's; the client and address labels come
    // from the captions, which are escaped like other variable text.
    WriteString(french ? CString(L"{\\cs17\\fs24 No d'inspection: ")
                       : L"{\\cs17\\fs24 " + EscapeRTF(captions[6]) + L": ");
    WriteEscaped(h.DocNumber);
    WriteString(L"}");
    if (!h.ClientName.IsEmpty()) {
        WriteString(L"{\\cs17\\fs24\\tab\\tab ");
        WriteString(EscapeRTF(captions[7]) + L": ");
        WriteEscaped(h.ClientName);
        WriteString(L"}");
    }
    WriteString(L"\\par ");
    // The group opened here is not closed in this method; WriteSummaryOpening closes it.
    WriteString(L"\\pard \\s15\\ql\\widctlpar\\tqc\\tx5040\\tql\\tx5846{\\cs17\\fs24 " + EscapeRTF(captions[1]) +
                L":  ");
    WriteEscaped(h.DwellingAddress);
    WriteString(french ? L"\\tab\\tab Inspecteur:  " : L"\\tab\\tab Inspector:  ");
    WriteEscaped(h.OwnerName);
    WriteString(L"\\par" + CString(L' ', kCityLineIndent));
    WriteEscaped(h.DwellingCSZ);
}

void CReportRTFFile::WriteSummaryHeading(int& headerPending, const CString& text)
{
    // The first heading goes out as part of the prologue, so it must not be written again below.
    // Clearing the caller's flag sends later headings down the other path.
    if (headerPending) {
        WriteSummaryPrologue(text);
        headerPending = FALSE;
        return;
    }
    WriteString(L"\\pard ");
    WriteString(L"\\par");
    // Uses the same style, size and tabs as the heading in WriteSummaryOpening; change both
    // together or the first heading will look different from the rest.
    WriteString(L"\\pard \\s15\\ql\\widctlpar\\tqc\\tx5040\\tqr\\tx10080 {\\cs17\\fs24\\b\\ul ");
    WriteEscaped(text);
    WriteString(L"\\b0\\ul0\\par\\par}");
    WriteString(L"\\pard");
}
