// The parts of the Texas reports' item pages: the check-box row, the page
// header with the legend and the column heading, and the page footer.
#include "reportfiles/TexasMarks.h"
#include "reportfiles/TexasReportRTFFile.h"

namespace {

// One bordered cell of a row definition: its borders, then its right edge.
struct BoxCell {
    // One letter for each bordered side: t, l, b or r, which BorderWords adds to the control
    // word's prefix.
    const wchar_t* borders;
    int end;
};

// The four boxes are cells 1, 3, 5 and 7; the cells between them are gaps.
const BoxCell kCheckBoxCells[] = {
    {L"tlb", 159}, {L"lr", 404}, {L"tbr", 678}, {L"lr", 923}, {L"tlbr", 1197}, {L"lr", 1442}, {L"tlbr", 1716},
};

// Five cells, one for each \cell that WriteColumnHeadingRow writes. Only the first has a left
// border and only the last a right one, so the row looks like a single box.
const BoxCell kHeadingCells[] = {{L"tlb", 270}, {L"tb", 810}, {L"tb", 1350}, {L"tb", 2160}, {L"tbr", 10187}};

// Each letter in sides gives one border: the prefix "\clbrdr" with "tl" makes
// "\clbrdrt\brdrs\brdrw10" and then "\clbrdrl\brdrs\brdrw10", each followed by after.
CString BorderWords(const wchar_t* prefix, const wchar_t* sides, const wchar_t* after)
{
    CString words;
    for (const wchar_t* side = sides; *side; ++side)
        words += CString(prefix) + CString(*side, 1) + L"\\brdrs\\brdrw10" + after;
    return words;
}

// The row's own borders: top, left, bottom, right, inside horizontal and
// vertical.
CString RowBorders(const wchar_t* after)
{
    return BorderWords(L"\\trbrdr", L"tlbrhv", after);
}

// \cellx closes the definition of a cell, so the cell's borders and text flow must come before it.
// The edges are in twips and rise from cell to cell.
CString CellDefinitions(const BoxCell* cells, size_t count, const wchar_t* after, const wchar_t* beforeEdge)
{
    CString words;
    for (size_t i = 0; i < count; ++i)
        words += L"\\clvertalt" + BorderWords(L"\\clbrdr", cells[i].borders, after) +
                 FormatString(L"\\cltxlrtb%s\\cellx%d", beforeEdge, cells[i].end);
    return words;
}

}  // namespace

CTexasReportRTFFile::CTexasReportRTFFile(TexasLayout layout) : m_layout(layout)
{
}

void CTexasReportRTFFile::WriteSummaryPrologue(const CString&)
{
}

void CTexasReportRTFFile::WriteSummarySectionHeader(const CString&)
{
}

void CTexasReportRTFFile::SetReportKind(int kind)
{
    m_nReportKind = kind;
    CReportRTFFile::SetReportKind(kind);
}

void CTexasReportRTFFile::WriteRowDefinition()
{
    WriteString(L"\\trowd\\trleft-115" + RowBorders(L" ") +
                CellDefinitions(kCheckBoxCells, std::size(kCheckBoxCells), L" ", L" "));
    // No blank ends \cgrid here, so what is written next must begin with a character that ends it,
    // as the "{" of WriteCheckBoxRow does.
    WriteString(L"\\pard \\s16\\qc\\nowidctlpar\\widctlpar\\intbl\\adjustright\\f4\\fs20\\cgrid");
}

// Writes seven \cell marks, one for each entry of kCheckBoxCells: four boxes with three gaps
// between them. A rating that begins "R " puts an X in the first and the seventh cell; one that
// marks nothing leaves all four boxes empty.
void CTexasReportRTFFile::WriteCheckBoxRow(const CString& rating)
{
    const TexasMarks marks = MarksOfRating(rating);
    auto box = [this](bool marked) { WriteString(marked ? L"X\\cell " : L"\\cell "); };
    const wchar_t gap[] = L"\\cell ";
    WriteRowDefinition();
    WriteString(L"{");
    box(marks.inspected);
    WriteString(gap);
    box(marks.notInspected);
    WriteString(gap);
    WriteString(marks.notPresent ? L"X\\cell" : L"\\cell ");
    WriteString(gap);
    box(marks.repair);
    WriteString(L"}\\pard \\nowidctlpar\\widctlpar\\intbl\\adjustright {\\row }");
    WriteSpacer();
}

void CTexasReportRTFFile::WriteSpacer()
{
    // \pard without \intbl takes the paragraph out of the table. \fs counts half points, so 8 is 4
    // points, and the braces keep that size from the text that follows.
    WriteString(L"\\pard\\nowidctlpar\\widctlpar\\adjustright{\\fs8\\cgrid0\\par}");
}

void CTexasReportRTFFile::WriteItemsHeaderStart()
{
    // This brace opens the header group and stays open on return, so that more paragraphs can be
    // added; the last "}" of WriteItemsHeaderEnd closes it. Without that call, the body text would
    // land in the page header.
    WriteString(L"{\\header \\pard\\plain \\s15\\nowidctlpar\\widctlpar\\tqc\\tx8190\\tqr\\tx9720\\adjustright\\f4");
    WriteString(L"{\\b\\fs20 Report Identification }");
    WriteString(L"{\\fs20\\ul ");
    WriteEscaped(m_Header.DwellingAddress);
    WriteString(L"\\tab Doc# ");
    WriteEscaped(m_Header.DocNumber);
    WriteString(L"}{\\b\\fs20\\tab Page }");
    WriteString(L"{\\field{\\*\\fldinst {\\b\\fs20 PAGE }}{\\fldrslt {\\cs17 1}}}{\\b\\fs20 \\par}"
                L"\\pard\\s15\\nowidctlpar\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\adjustright");
    WriteString(L"{\\fs20");
    WriteString(L"\\par}");
}

void CTexasReportRTFFile::WriteItemsHeaderEnd()
{
    WriteLegend();
    WriteColumnHeadingRow();
    WriteString(L"\\pard\\plain\\s15\\nowidctlpar\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\adjustright\\f4");
    WriteString(L"{\\b\\fs24\\tab ");
    WriteString(L"\\par}");
    WriteString(L"}");
}

void CTexasReportRTFFile::WriteLegend()
{
    WriteString(L"{\\fs20\\b I = Inspected     NI = Not Inspected    NP = Not Present    "
                L"R = Not Functioning or in Need of Repair\\par}");
}

void CTexasReportRTFFile::WriteColumnHeadingRow()
{
    WriteString(L"\\trowd\\trgaph108\\trleft-108" + RowBorders(L"") +
                CellDefinitions(kHeadingCells, std::size(kHeadingCells), L"", L""));
    WriteString(L"\\pard\\s15\\nowidctlpar\\widctlpar\\intbl\\tqc\\tx4320\\tqr\\tx8640\\adjustright");
    // Blanks place the captions inside the last cell. The first blank after \cell only ends the
    // control word, so 38 of the 39 are printed.
    if (IsItemList())
        WriteString(L"{\\b\\fs20 I\\cell  NI\\cell NP\\cell R\\cell" + CString(L' ', 39) + L"Inspection Item\\cell }");
    else
        WriteString(L"{\\b\\fs20 I\\cell  NI\\cell NP\\cell R\\cell Inspection Item" + CString(L' ', 22) +
                    L"Comments\\cell }");
    WriteString(L"\\pard\\plain\\nowidctlpar\\widctlpar\\intbl\\adjustright\\f4\\fs20\\cgrid");
    WriteString(L"{\\b\\row }");
}

void CTexasReportRTFFile::WriteItemsFooter()
{
    WriteString(L"\\par");
    WriteItemsFooterGroup();
}

void CTexasReportRTFFile::WriteItemsFooterGroup()
{
    WriteString(L"{\\footer \\pard\\plain \\qc\\widctlpar\\brdrt\\brdrs\\brdrw10\\brsp20\\tx2070\\tx3240 {\\fs18 ");
    WriteEscaped(m_Texts.Footer);
    WriteString(L"\\par }\\pard\\plain\\s16\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 \\par}");
}
