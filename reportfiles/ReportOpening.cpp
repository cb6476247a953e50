// Pieces of the inspection-report openings that the standard and the
// full-narrative writers write alike, and the picture group of every writer.
#include "datastore/OptionsTable.h"
#include "common/ReportCaptions.h"
#include "reportfiles/ReportFileName.h"
#include "reportfiles/ReportRTFFile.h"
#include "reportfiles/RtfPicture.h"
#include "reportfiles/RtfText.h"

// Returns false with nothing written when the picture can't be loaded, so a caller can tie its own
// text to a picture that is there.
bool CReportRTFFile::WritePictureGroup(const CString& path, const CString& scaleX, const CString& scaleY, int roomTwips)
{
    RtfPicture picture;
    if (!LoadReportPicture(path, roomTwips, picture))
        return false;
    WritePictureGroup(picture, scaleX, scaleY);
    return true;
}

void CReportRTFFile::WriteFontTable(const COptionsTable& options, const wchar_t* extraEntries)
{
    WriteString(L"{\\fonttbl");
    WriteString(L"{\\f0\\fswiss Arial;}");
    // The name is escaped because a brace or backslash in it would break the font table's group.
    WriteString(L"{\\f1\\fnil " + EscapeRTF(options.ReportFontName) + L";}");
    // The extra entries go in unescaped, so they must be complete font groups with numbers other
    // than 0 and 1. The last brace closes the table.
    WriteString(CString(extraEntries) + L"}");
}

// Font 0 is Times here but Arial after WriteFontTable, so text using \f0 depends on which table
// was written.
void CReportRTFFile::WriteTimesFontTable()
{
    WriteString(CString(L"{\\fonttbl{\\f0\\froman Times;}") + kRowFontEntry + L"}");
}

void CReportRTFFile::WriteDocumentTables(const COptionsTable& options)
{
    // RTF wants its tables ahead of the text, with the fonts before the colours and those before
    // the styles.
    WriteString(RtfDocumentStart(1));
    WriteFontTable(options);
    WriteColourTable();
    // Margins are in twips, 1440 to the inch: half an inch on the right, one inch on the left.
    WriteString(L"\\margr720\\margl1440");
    WriteStylesheet(L"16");
}

// Leaves the \header group open: WriteOwnerAddressHeader must follow, as its last brace closes it.
// The "1" is only the field's stored result, which a reader replaces with the real page number.
void CReportRTFFile::WritePageNumberHeader()
{
    WriteString(L"{\\header \\pard\\plain \\s15\\qr\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\fs16\\i {\\cs17 Page }"
                L"{\\field{\\*\\fldinst {\\cs17  PAGE }}{\\fldrslt {\\cs17 1}}}{\\cs17 \\par}\\i0\\pard ");
}

void CReportRTFFile::WriteOwnerAddressHeader(const CString& heading)
{
    WriteString(L"\\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs28 ");
    WriteEscaped(heading);
    WriteString(L"} \\par ");
    WriteString(L"\\pard \\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs20 ");
    WriteEscaped(m_OwnerInfo.m_Address1);
    WriteString(L"\\par ");
    WriteEscaped(m_OwnerInfo.m_Address);
    WriteString(L"\\par ");
    WriteEscaped(m_OwnerInfo.m_Phone);
    WriteString(L"\\par ");
    // The border belongs to the empty paragraph that the next \par ends, and so draws a rule
    // across the page.
    WriteString(L"\\brdrt\\brdrs");
    WriteString(L"\\par ");
    WriteString(L"} \\par}");
}

void CReportRTFFile::WriteRuledPageFooter()
{
    WriteString(L"{\\footer \\pard\\plain \\qc\\widctlpar\\tx2070\\tx3240 {\\fs16 ");
    WriteString(L"\\brdrt\\brdrs");
    WriteString(L"\\par ");
    WriteEscaped(m_Texts.Footer);
    WriteString(L"\\par }\\pard\\plain\\s16\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 \\par}");
}

// Opens a group that it doesn't close; the first brace in WriteLegalAndDefinitions does. Captions
// are picked by their position, so reordering them would put labels on the wrong values.
void CReportRTFFile::WriteInspectionDetails(const ReportCaptions& captions)
{
    const ReportHeader& h = m_Header;
    WriteString(L"\\pard \\s15\\ql\\widctlpar\\tql\\tx1800\\tx3686\\tx5314{\\cs17\\fs20\\par " +
                EscapeRTF(captions[6]) + L": \\tab ");
    WriteEscaped(h.DocNumber);
    WriteString(m_bFrench ? L"\\tab Inspecteur: \\tab " : L"\\tab Inspector: \\tab ");
    WriteEscaped(h.OwnerName);
    WriteString(L"\\par\\par " + EscapeRTF(captions[8]) + L": \\tab ");
    WriteEscaped(h.DateText);
    WriteString(m_bFrench ? CString(L"\\par\\par Adresse: \\tab ")
                          : L"\\par\\par " + EscapeRTF(captions[1]) + L": \\tab ");
    WriteEscaped(h.DwellingAddress);
    WriteString(L"\\par\\tab ");
    WriteEscaped(h.DwellingCSZ);
    WriteString(L"\\par\\par " + EscapeRTF(captions[7]) + L": \\tab ");
    WriteEscaped(h.ClientName);
    // ClientCSZ depends on the address: with ClientAddress empty, neither is printed.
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
        // Begins with a tab, not \par, so the company continues the agent's line when there is
        // one.
        WriteString(L"\\tab " + EscapeRTF(captions[5]));
        WriteString(L": \\tab ");
        WriteEscaped(h.RealEstateCompany);
    }
    WriteString(L"\\par\\par");
}

// The house photo is a file in the device's root folder named after the
// document number.
void CReportRTFFile::WriteHousePhotoParagraph(bool includePhoto)
{
    WriteString(L"\\qc ");
    // The number is cleaned as in ReportFileName: "12/A" looks for HousePhoto12A.jpg, so the photo
    // must be saved under the cleaned name.
    const CString photo = L"\\HousePhoto" + FileNameSafeText(m_Header.DocNumber) + L".jpg";
    // With includePhoto false no file is touched. The centred paragraph is written either way,
    // which keeps the spacing below.
    if (includePhoto && WritePictureGroup(photo, L"100", L"100", kPageTextTwips))
        WriteString(L" ");
    WriteString(L" \\par ");
    WriteString(L"\\ql ");
    WriteString(L" \\par ");
}

void CReportRTFFile::WriteLegalAndDefinitions(const CString& definitionsSizeWord)
{
    WriteString(L"\\pard\\ql\\fs16 ");
    WriteEscaped(m_Texts.Legal);
    // This brace closes the group left open by WriteInspectionDetails. The next line opens another
    // that is still open on return, so what follows has to close it.
    WriteString(L"\\par}\\page");
    WriteString(L"\\pard \\s15\\ql\\widctlpar\\tql\\tx2160\\tx3150\\tx4410{\\cs17\\fs24\\par");
    WriteString(L"\\par\\par");
    if (!m_Texts.Definitions.IsEmpty()) {
        WriteString(L"\\b ");
        WriteString(L"DEFINITION OF TERMS");
        WriteString(L" \\b0\\par\\par ");
        // Raw RTF, best ended with a space: definitions that start with a digit would otherwise
        // run into the size number.
        WriteString(definitionsSizeWord);
        WriteEscaped(m_Texts.Definitions);
        WriteString(L"\\par\\par");
    }
    WriteString(L"\\pard\\ql");
}
