// The cover page of the Texas reports: the inspector's company in the page
// header, the commission's promulgation line in the footer, the "Prepared
// For:" table, the legal text or the notice to the client, and the general
// comment. The item list writes its company lines and fields at 10 points,
// with the logo above them.
#include "common/EditionFolders.h"
#include "datastore/OptionsTable.h"
#include "reportfiles/RtfPicture.h"
#include "reportfiles/RtfText.h"
#include "reportfiles/TexasReportRTFFile.h"
#include "reportfiles/TexasTexts.h"

namespace {

// Right cell boundaries in twips. Rows start at -108, so the caption cell is 1710 + 108 = 1818
// wide and the field cell 10188 - 1710 = 8478.
constexpr int kCaptionCellEnd = 1710;
constexpr int kFieldCellEnd = 10188;

}  // namespace

// Both Texas reports call this from their prologue, and IsItemList picks the variant inside each
// part. The tables of the document head must come first, then the page header and footer, then the
// body. It leaves the general comment's paragraph open for the caller's next output.
void CTexasReportRTFFile::WriteCoverPage()
{
    WriteString(RtfDocumentStart(0));
    WriteTimesFontTable();
    WriteColourTable();
    WriteString(L"\\margr720\\margl1440");
    WriteStylesheet(L"20");
    WriteCoverHeader();
    WriteString(L" \\pard ");
    WriteCoverFooter();
    WritePreparedForTable();
    WriteCoverTexts();
}

void CTexasReportRTFFile::WriteCoverHeader()
{
    // RTF counts font sizes in half points, so 20 is 10 points and 24 is 12.
    const wchar_t* size = IsItemList() ? L"\\fs20 " : L"\\fs24 ";
    // Opens the header group, which the last brace of this method closes; the logo and company
    // lines must stay between them.
    WriteString(
        L"{\\header \\pard\\plain \\s15\\qr\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\fs20\\i {\\cs17 \\par}\\i0\\pard ");
    if (IsItemList()) {
        const CString logo = FirstEditionFile(L"Logos\\logo1.jpg");
        RtfPicture picture;
        // The picture is fitted to the width of the page text. A logo that is not found or does
        // not load is skipped and the cover goes on without it.
        if (!logo.IsEmpty() && LoadReportPicture(logo, kPageTextTwips, picture)) {
            BeginPicturePlace(picture);
            WritePictureGroup(picture, L"100", L"100");
            WriteString(L" ");
            EndPicturePlace();
        }
        // Depends on the file having been found, not on its having loaded, so the blank paragraph
        // can stand without a picture.
        if (!logo.IsEmpty())
            WriteString(L"{\\par} ");
    }
    WriteString(L"\\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b" + CString(size));
    WriteEscaped(m_OwnerInfo.m_Company);
    WriteString(L"} \\par ");
    WriteString(L"\\pard \\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b" + CString(size));
    WriteEscaped(m_OwnerInfo.m_Address1);
    WriteString(L"\\par ");
    WriteEscaped(m_OwnerInfo.m_Address);
    WriteString(L"\\par ");
    WriteEscaped(m_OwnerInfo.m_Phone);
    WriteString(L"\\par");
    WriteString(L"\\par");
    // The first tab centres the title at 4320 and the second sets the file number against the
    // right stop at 8640. The border belongs to the paragraph, so it runs under both.
    WriteString(L"\\fs28\\brdrb\\brdrs\\brdrw10\\brsp20\\tab PROPERTY INSPECTION REPORT\\tab");
    WriteString(IsItemList() ? L"\\fs20 File #:" : L"\\fs24 File #:");
    WriteEscaped(m_Header.DocNumber);
    WriteString(L"} \\par}");
}

void CTexasReportRTFFile::WriteCoverFooter()
{
    WriteString(L"{\\footer \\pard\\plain \\qc\\widctlpar\\brdrt\\brdrs\\brdrw10\\brsp20\\tx2070\\tx3240 {\\fs18 ");
    // The fixed Texas texts go out unescaped, so they must already be valid RTF. Text from the
    // options, the owner or the report header goes through WriteEscaped instead.
    WriteString(kTexasPromulgation);
    WriteString(L"\\par\\pard ");
    WriteString(kTexasFormLine);
    // The page number is plain text, not a field, and the total is a blank to fill in.
    WriteString(L"\\par }\\pard\\plain \\qc\\widctlpar{\\fs20\\b\\qc\\par\\par Page 1 of ___");
    // The blank before the brace only ends the control word, so both variants look the same.
    WriteString(IsItemList() ? L"\\b0 }" : L"\\b0}");
    WriteString(L"\\pard\\plain\\s16\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 \\par}");
}

// Eight rows of a caption cell and a field cell; a ruled cell has a heavy
// line under it.
void CTexasReportRTFFile::WritePreparedForTable()
{
    // Empty outside the item list, where the text keeps the size already in force.
    const CString fieldSize = IsItemList() ? L"\\fs20" : L"";
    // Starts a row: its definition, then the paragraph settings for its cells. The caller must
    // then write exactly two \cell marks, one for each boundary defined here, before calling end.
    auto start = [this](int row, bool ruleCaption, bool ruleField) {
        WriteString(row == 2 ? L"\\trowd \\trgaph108\\trrh170\\trleft-108 " : L"\\trowd \\trgaph108\\trleft-108 ");
        const std::pair<bool, int> cells[] = {{ruleCaption, kCaptionCellEnd}, {ruleField, kFieldCellEnd}};
        // \cellx closes a cell's definition, so the alignment and the rule must be written before
        // it.
        for (const auto& [ruled, end] : cells) {
            WriteString(L"\\clvertalt");
            if (ruled)
                WriteString(L"\\clbrdrb\\brdrs\\brdrw45 ");
            WriteString(FormatString(L"\\cltxlrtb \\cellx%d", end));
        }
        // From row 2 on, \plain clears the 10-point size that end leaves behind; without it these
        // rows would inherit that size. Row 1 resets only the paragraph.
        WriteString(
            row == 1
                ? L"\\pard \\s15\\nowidctlpar\\widctlpar\\intbl\\tx1800\\tx3686\\tx5314\\adjustright"
                : L"\\pard\\plain \\s15\\nowidctlpar\\widctlpar\\intbl\\tx1800\\tx3686\\tx5314\\adjustright \\f4 ");
    };
    auto end = [this] {
        WriteString(L"\\pard\\plain \\nowidctlpar\\widctlpar\\intbl\\adjustright \\f4\\fs20\\cgrid ");
        WriteString(L"{\\row }");
    };
    const wchar_t centred[] = L"\\pard \\s15\\qc\\nowidctlpar\\widctlpar\\intbl";
    // Rows 5 and 6 share this centred stop at 7002, which puts the date directly above its
    // "(Date)" caption.
    const wchar_t tabbed[] = L"\\s15\\nowidctlpar\\widctlpar\\intbl\\tqc\\tx7002\\adjustright ";

    start(1, false, true);
    WriteString(fieldSize + L"{\\b Prepared For:}{\\cell ");
    WriteEscaped(m_Header.ClientName);
    WriteString(L"\\cell }");
    end();

    start(2, false, false);
    WriteString(L"{\\cell}");
    WriteString(CString(centred) + L"\\tx1800\\tx3686\\tx5314\\adjustright " + fieldSize +
                L"{(Name of Client)\\cell }");
    end();

    start(3, false, true);
    WriteString(fieldSize + L"{\\b Concerning:}{\\cell ");
    WriteEscaped(m_Header.DwellingAddress);
    if (IsItemList()) {
        WriteString(L"  ");
        WriteEscaped(m_Header.DwellingCSZ);
    }
    WriteString(L"\\cell }");
    end();

    start(4, false, false);
    WriteString(L"{\\cell }");
    WriteString(CString(centred) + L"\\tx1800\\tx3686\\tx5314\\adjustright" + fieldSize +
                L"{(Address or Other Identification of Inspected Property)\\cell }");
    end();

    start(5, false, true);
    WriteString(fieldSize + L"{\\b By:}{\\cell }");
    WriteString(L"\\pard " + CString(tabbed) + L"{");
    WriteEscaped(m_Header.OwnerName);
    WriteString(L"\\tab ");
    WriteEscaped(m_Header.DateText);
    WriteString(L"\\cell }");
    end();

    start(6, false, false);
    WriteString(L"{\\cell }");
    WriteString(L"\\pard" + CString(tabbed) + fieldSize +
                L"{(Name and License Number of Inspector)\\tab (Date)\\cell }");
    end();

    // An empty ruled line, filled in by hand; the next row holds its caption.
    start(7, false, true);
    WriteString(fieldSize + L"{\\cell \\cell }");
    end();

    start(8, true, true);
    WriteString(fieldSize +
                L"{\\cell (Name, License Number and Signature of Sponsoring Inspector, if required)\\cell }");
    end();
}

// The legal text (the item list: the notice to the client) over a heavy
// rule, then the general comment, which the first items section ends.
void CTexasReportRTFFile::WriteCoverTexts()
{
    WriteString(L"\\pard\\plain \\s15\\nowidctlpar\\widctlpar\\brdrb\\brdrs\\brdrw45\\brsp20 "
                L"\\tx1800\\tx3686\\tx5314\\adjustright \\f4 ");
    WriteString(L"{");
    if (IsItemList()) {
        WriteString(L"\\fs20 ");
        WriteString(kTexasClientNotice);
    } else {
        // The legal text is free text from the options, so braces and backslashes in it must be
        // escaped.
        WriteEscaped(GetOptions()->LegalText);
    }
    WriteString(L"\\par}");
    // \pard drops the heavy bottom border, which would otherwise carry on under the comment.
    WriteString(L"\\pard \\s15\\nowidctlpar\\widctlpar\\tx1800\\tx3686\\tx5314\\adjustright ");
    // Written outside the braces, so the size also holds for the general comment and for the
    // general information that the item list adds after it.
    if (IsItemList())
        WriteString(L"\\fs20");
    WriteString(L"{\\tab ADDITIONAL INFORMATION PROVIDED BY INSPECTOR\\par \\par}");
    WriteEscaped(m_Header.GeneralComment);
    // The section break ends the comment's paragraph; a reader that ignores
    // section breaks would run its last word into the text after it.
    WriteString(L" ");
    if (IsItemList())
        WriteString(L"\\pard");
}
