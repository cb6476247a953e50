// The standard inspection report's body: category headings, the column
// header rows, the step rows of each layout and the category texts of the
// "Full Narrative" layout.
#include "datastore/OptionsTable.h"
#include "reportfiles/StandardRTFFile.h"

namespace {

// Only the 2-column header rows have French texts.
struct HeaderRowTexts {
    const wchar_t* english;
    const wchar_t* french;
};

const HeaderRowTexts kFourColumnHeader{
    L"\\b Step #\\cell Item\\cell Materials\\par\\cell Rating\\cell Remarks\\cell\\b0\\row", nullptr};
const HeaderRowTexts kThreeColumnHeader{L"\\b Step #\\cell Component\\par\\cell Rating\\cell Comments\\cell\\b0\\row",
                                        nullptr};
const HeaderRowTexts kTwoColumnHeader{L"\\b Step #\\cell Component\\par\\cell Comments\\cell\\b0\\row",
                                      L"\\b Etape\\cell Composante\\par\\cell Commentaires\\cell\\b0\\row"};
const HeaderRowTexts kTwoColumnHeaderWithoutNumbers{L"\\b \\cell Component\\par\\cell Comments\\cell\\b0\\row",
                                                    L"\\b \\cell Composante\\par\\cell Commentaires\\cell\\b0\\row"};

// "\cellx" and the first n boundaries.
CString CellList(const CellBoundaries& cells, int n)
{
    CString list;
    for (int i = 1; i <= n; ++i)
        list.AppendFormat(L"\\cellx%d", cells.At(i));
    return list;
}

// The 2-column layout leaves out the ratings that say nothing by themselves.
CString TwoColumnRatingText(const CString& rating)
{
    if (rating.IsEmpty() || rating == L"Comments" || rating == L"Data")
        return CString();
    return rating + L". ";
}

bool HidesRatings()
{
    return GetOptions()->HideRatings != 0;
}

}  // namespace

// The first category comes with the opening. Its heading is the opening's
// own in the narrow layouts (the narrative's first title, "GENERAL
// CONDITIONS" in 2 columns); with 3 or 4 columns it gets its heading and
// column header row as every later category. Every category's comments
// follow its heading.
void CStandardRTFFile::WriteSectionHeader(const CString& title, const CString& comments)
{
    if (m_nKind != RTF_KIND_INSPECTION) {
        WriteSummarySectionHeader(title);
        return;
    }
    const bool first = m_bHeaderPending != 0;
    if (first) {
        WritePrologue(title, comments);
        m_bHeaderPending = FALSE;
    }
    if (m_nColumns == 1) {
        if (!first)
            WriteNarrativeHeading(title);
        WriteNarrativeComments(comments);
        return;
    }
    const bool ownHeading = !first || m_nColumns >= 3;
    if (ownHeading)
        WriteTableHeading(title);
    WriteTableComments(comments);
    if (ownHeading)
        WriteColumnHeaderRow();
}

void CStandardRTFFile::WriteNarrativeHeading(const CString& title)
{
    WriteString(L"\\par\\par {\\cs17\\b\\fs20 ");
    WriteString(L"\\qc");
    WriteString(L"\\fs28 ");
    WriteEscaped(title);
    WriteString(L"\\fs20");
    WriteString(L"\\par\\par}\\pard ");
}

void CStandardRTFFile::WriteNarrativeComments(const CString& comments)
{
    if (comments.IsEmpty())
        return;
    WriteString(L"\\ql ");
    WriteString(EscapeRTF(comments) + L"\\par ");
    WriteString(L"\\par ");
}

// A new section or an empty paragraph, then the title centred.
void CStandardRTFFile::WriteTableHeading(const CString& title)
{
    WriteString(L"\\pard ");
    if (GetOptions()->SectionBreakBetweenCategories) {
        WriteString(L"\\sect \\sectd \\linex0\\endnhere ");
        WritePageNumberHeader();
        WriteString(L"\\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs28 ");
        WriteEscaped(m_strReportTitle);
        WriteString(L"} \\par }");
    } else {
        WriteString(L" \\par ");
    }
    WriteString(L"\\pard \\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs28 ");
    WriteEscaped(title);
    WriteString(L"\\par}");
}

void CStandardRTFFile::WriteTableComments(const CString& comments)
{
    WriteString(L" \\pard \\s15\\ql\\widctlpar\\tqc {\\cs17\\" + m_strFontSize + L"\\par ");
    WriteEscaped(comments);
    WriteString(comments.GetLength() > 2 ? L"\\par\\par}\\pard" : L"}\\pard");
}

void CStandardRTFFile::WriteColumnHeaderRow()
{
    const int cellCount = m_nColumns + 1;
    WriteString(L"\\trowd\\trgaph108\\trleft-108\\trhdr\\" + m_strFontSize + CellList(m_cells, cellCount) + L"\\intbl");
    const HeaderRowTexts* texts = &kTwoColumnHeaderWithoutNumbers;
    if (m_nColumns == 4)
        texts = &kFourColumnHeader;
    else if (m_nColumns == 3)
        texts = &kThreeColumnHeader;
    else if (m_cells.x[0] > 0)
        texts = &kTwoColumnHeader;
    WriteString(m_bFrench && texts->french ? texts->french : texts->english);
}

void CStandardRTFFile::WriteRowDefinition()
{
    if (m_nKind != RTF_KIND_INSPECTION) {
        WriteSummaryRowDefinition();
        return;
    }
    if (m_nColumns < 2)
        return;
    WriteString(L"\\trowd\\trgaph108\\trleft-108\\" + m_strFontSize + L"\\trhdr" + CellList(m_cells, m_nColumns + 1) +
                (m_bRowKeepsWithPicture ? L"\\intbl\\keepn\\ql " : L"\\intbl\\ql "));
}

void CStandardRTFFile::WriteStepRow(const CString& number, const CString& title, const CString& rating,
                                    const CString& materials, const CString& comments, BOOL bold, BOOL red)
{
    if (m_nKind != RTF_KIND_INSPECTION) {
        WriteSummaryRow(number, title, rating, comments, bold, red);
        return;
    }
    if (m_nColumns == 1) {
        WriteNarrativeStep(title, rating, materials, comments, bold, red);
        return;
    }
    const bool hide = HidesRatings();
    WriteRowDefinition();
    if (m_cells.x[0] > 0) {
        WriteEscaped(number);
        WriteStepSpacing();
    }
    WriteString(L"\\cell\\ql ");
    WriteEscaped(title);
    WriteStepSpacing();
    WriteString(L"\\cell\\ql ");
    if (m_nColumns == 4) {
        WriteEscaped(FormatMaterials(materials));
        WriteStepSpacing();
        WriteString(L"\\cell ");
    }
    if (m_nColumns == 4 || m_nColumns == 3) {
        // The rating in a cell of its own; the comments (in 3 columns after
        // the materials) in the rating's emphasis.
        WriteEmphasisStart(bold, red);
        if (!hide)
            WriteEscaped(rating);
        WriteStepSpacing();
        WriteString(L"\\cell\\ql ");
        if (m_nColumns == 3 && !materials.IsEmpty())
            WriteEscaped(FormatMaterials(materials));
        WriteEscaped(comments);
        if (bold)
            WriteString(L"\\b0");
        if (red)
            WriteString(L"\\cf0 ");
    } else {
        WriteEmphasisStart(bold, red);
        if (!hide)
            WriteEscaped(TwoColumnRatingText(rating));
        if (!materials.IsEmpty())
            WriteEscaped(FormatMaterials(materials));
        WriteEscaped(comments);
        if (bold)
            WriteString(L"\\b0 ");
        if (red)
            WriteString(L"\\cf0 ");
    }
    WriteStepSpacing();
    WriteString(L"\\cell\\row ");
}

// "Narrative": one group of paragraphs per step, 10 point whatever the
// options' font size.
void CStandardRTFFile::WriteNarrativeStep(const CString& title, const CString& rating, const CString& materials,
                                          const CString& comments, BOOL bold, BOOL red)
{
    WriteString(L"\\par\\par");
    WriteString(L"\\fs20 ");
    WriteString(L"\\b ");
    WriteEscaped(title);
    WriteString(L"\\b0");
    WriteString(L"\\fs20 ");
    WriteString(L"\\par ");
    if (!HidesRatings()) {
        WriteString(L"\\i ");
        WriteEscaped(rating);
        WriteString(L"\\i0 ");
        WriteString(L"\\par ");
    }
    if (materials.IsEmpty() && comments.IsEmpty())
        return;
    WriteEmphasisStart(bold, red);
    if (!materials.IsEmpty()) {
        const CString formatted = FormatMaterials(materials);
        if (!formatted.IsEmpty())
            WriteString(EscapeRTF(formatted) + L" ");
    }
    if (!comments.IsEmpty())
        WriteEscaped(comments);
    if (bold)
        WriteString(L"\\b0 ");
    if (red)
        WriteString(L"\\cf0 ");
}

// The first category text comes after the opening, which carries no
// heading in this layout; the text keeps its picture tags.
void CStandardRTFFile::WriteHeader(const CString& title, const CString& text)
{
    if (m_bHeaderPending) {
        WritePrologue(CString(), CString());
        m_bHeaderPending = FALSE;
    } else {
        WriteString(L"\\par\\par ");
        WriteString(L"\\pard ");
    }
    WriteString(L" \\qc ");
    WriteString(L"\\fs32 ");
    WriteString(L"\\b ");
    WriteEscaped(title);
    WriteString(L"\\b0");
    WriteString(L"\\par");
    WriteString(L" \\fs24 ");
    WriteString(L"\\ql ");
    WriteString(L"\\par ");
    WriteEscaped(text);
}
