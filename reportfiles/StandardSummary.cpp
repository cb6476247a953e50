// The summary report of the standard writer: its opening, the category
// headings and the two-cell rows of the chosen steps.
#include "datastore/OptionsTable.h"
#include "common/PictureTags.h"
#include "reportfiles/ReportCaptions.h"
#include "reportfiles/StandardRTFFile.h"
#include "common/ReportText.h"

namespace {

// "Comments" says nothing, "Data" keeps a blank; any other rating ends
// with a period.
CString SummaryRatingText(const CString& rating)
{
    if (rating == L"Comments") return CString();
    if (rating == L"Data") return L" ";
    return rating + L".  ";
}

// The comment without picture tags; of a comment with a "---" only what
// follows it.
CString SummaryComment(const CString& comments)
{
    return GetTextAfterDashes(StripAllTags(comments));
}

}  // namespace

void CStandardRTFFile::WriteSummaryPrologue(const CString& text)
{
    WriteSummaryDocumentTables();
    WriteSummaryPageHeader();
    WriteString(L"{\\footer \\pard\\plain \\qc\\widctlpar\\tx5040\\tqr\\tx10080 {\\fs20 ");
    WriteEscaped(m_Texts.Footer);
    WriteString(L"\\par }\\pard\\plain\\s15\\qc\\widctlpar\\tqc\\tx5040\\tqr\\tx10080\\par}");
    WriteSummaryDetails(ReportCaptionsOf(*GetOptions()));
    if (!m_Texts.Legal.IsEmpty()) {
        WriteString(L"\\par\\par}");
        WriteString(L"{\\cs17\\fs20 ");
        WriteEscaped(m_Texts.Legal);
    }
    WriteString(L"\\par\\par}");
    WriteString(L"\\pard\\s15\\ql\\widctlpar\\tqc\\tx5040\\tqr\\tx10080{\\cs17\\fs24\\b\\ul ");
    WriteEscaped(text);
    WriteString(L"\\b0\\ul0\\par\\par}\\pard ");
}

void CStandardRTFFile::WriteSummaryDocumentTables()
{
    WriteString(L"{\\rtf1\\ansi\\deff0");
    WriteString(L"{\\fonttbl{\\f0\\froman Times;}}");
    WriteColourTable();
    WriteString(L"\\margr720\\margl1440");
    WriteStylesheet(L"20");
}

// The date, "SUMMARY REPORT" and the page number, then the owner's company,
// address lines and telephone, whatever the company-info option says.
void CStandardRTFFile::WriteSummaryPageHeader()
{
    const COwnerInfo& owner = m_OwnerInfo;
    WriteString(L"\\sectd{\\header \\pard\\plain\\qr\\s15\\widctlpar\\tqc\\tx5040\\tqr\\tx10080");
    WriteString(L"{\\cs17\\b\\fs20 ");
    WriteEscaped(m_Header.DateText);
    WriteString(L"\\fs28\\tab SUMMARY REPORT\\b0}{\\cs17\\fs20\\b\\tab Page: }");
    WriteString(L"{\\field{\\*\\fldinst {\\cs17\\fs20\\b  PAGE }}{\\fldrslt {\\cs17 1}}}{\\cs17 \\b0\\par\\par}\\pard ");
    WriteString(L"\\s15\\ql\\widctlpar\\tqc\\tx5040\\tqr\\tx10080");
    WriteString(L"{\\cs17\\b\\fs24\\tab ");
    WriteEscaped(owner.m_Company);
    WriteString(L"\\b0}");
    WriteString(L"\\par");
    WriteString(L"\\pard\\s15\\qc\\widctlpar\\tqc\\tx5040\\tqr\\tx10080");
    WriteString(L"{\\cs17\\b\\fs24 ");
    WriteEscaped(owner.m_Address1);
    WriteString(L"\\b0}\\par");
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

void CStandardRTFFile::WriteSummaryDetails(const ReportCaptions& captions)
{
    const ReportHeader& h = m_Header;
    WriteString(L"\\pard \\s15\\ql\\widctlpar\\tqc\\tx5040\\tql\\tx5846");
    WriteString(m_bFrench ? CString(L"{\\cs17\\fs24 No d'inspection: ")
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
    WriteString(L"\\pard \\s15\\ql\\widctlpar\\tqc\\tx5040\\tql\\tx5846{\\cs17\\fs24 " + EscapeRTF(captions[1]) + L":  ");
    WriteEscaped(h.DwellingAddress);
    WriteString(m_bFrench ? L"\\tab\\tab Inspecteur:  " : L"\\tab\\tab Inspector:  ");
    WriteEscaped(h.OwnerName);
    WriteString(L"\\par" + CString(L' ', 33));
    WriteEscaped(h.DwellingCSZ);
}

void CStandardRTFFile::WriteSummarySectionHeader(const CString& text)
{
    // The first category's title is the opening's heading.
    if (m_bHeaderPending) {
        WriteSummaryPrologue(text);
        m_bHeaderPending = FALSE;
        return;
    }
    WriteString(L"\\pard ");
    WriteString(L"\\par");
    WriteString(L"\\pard \\s15\\ql\\widctlpar\\tqc\\tx5040\\tqr\\tx10080 {\\cs17\\fs24\\b\\ul ");
    WriteEscaped(text);
    WriteString(L"\\b0\\ul0\\par\\par}");
    WriteString(L"\\pard");
}

// The materials are not written in the summary.
void CStandardRTFFile::WriteSummaryRow(const CString& number, const CString& title, const CString& rating,
                                       const CString& comments, BOOL bold, BOOL red)
{
    WriteRowDefinition();
    if (m_cells.x[0] > 0) {
        WriteEscaped(number);
        WriteString(L". ");
    }
    WriteEscaped(title);
    WriteSpacing();
    WriteString(L"\\cell\\ql ");
    if (bold) WriteString(L"\\b ");
    if (red) WriteString(L"\\cf6 ");
    if (!GetOptions()->HideRatings) WriteEscaped(SummaryRatingText(rating));
    WriteEscaped(SummaryComment(comments));
    if (bold) WriteString(L"\\b0");
    if (red) WriteString(L"\\cf0");
    WriteSpacing();
    WriteString(L"\\cell\\row ");
}
