// The franchise writer's rows: the rating rows, the heading and title rows,
// the logo header, the description row, the NOTE box, the supplemental
// table and the pictures.
#include <cwchar>
#include <iterator>

#include "common/ChoiceList.h"
#include "common/Conversions.h"
#include "common/EditionFolders.h"
#include "common/ReportText.h"
#include "datastore/OptionsTable.h"
#include "reportfiles/FranchiseRTFFile.h"
#include "reportfiles/RtfPicture.h"
#include "reportfiles/RtfText.h"

namespace {

// A cell with single borders on all four sides, ended by its boundary.
const wchar_t kBorderedCell[] =
    L"\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 "
    L"\\cltxlrtb \\cellx";
// Row borders after "\trbrdrt".
const wchar_t kRowBorders[] =
    L"\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 \\trbrdrh"
    L"\\brdrs\\brdrw10 \\trbrdrv\\brdrs\\brdrw10";
const wchar_t kCellParagraph[] = L"\\pard \\s16\\qc\\nowidctlpar\\widctlpar\\intbl\\adjustright\\f4\\fs20\\cgrid";

// Room across the page between the half-inch margins.
constexpr int kFranchiseTextTwips = 10800;

// The rating columns, in order, with the rating words that mark them.
struct RatingColumn {
    const wchar_t* word;
};
const RatingColumn kRatingColumns[] = {
    {L"Satisfactory"}, {L"Fair"}, {L"Poor/Defective"}, {L"Not Applicable"}, {L"Not Inspected"},
};

bool StartsWith(const CString& text, const wchar_t* prefix)
{
    return text.Left(static_cast<int>(wcslen(prefix))) == prefix;
}

// Ratings beginning "R " or "C " count as Satisfactory.
bool MarksColumn(const CString& rating, size_t column)
{
    if (column == 0 && (StartsWith(rating, L"R ") || StartsWith(rating, L"C ")))
        return true;
    return StartsWith(rating, kRatingColumns[column].word);
}

constexpr int kSupplementalPairs = 5;
const int kSupplementalBoundaries[] = {150, 2150, 2300, 4300, 4450, 6450, 6600, 8600, 8750, 10750};

bool IsChosen(const CString& item, const CStringArray& chosen)
{
    // The stored list ends with ";": its last piece is what follows it.
    for (int i = 0; i + 1 < chosen.GetSize(); ++i) {
        if (chosen[i] == item)
            return true;
    }
    return false;
}

}  // namespace

void CFranchiseRTFFile::WriteRowDefinition()
{
    WriteString(L"\\trowd");
    WriteString(L"\\trleft22");
    WriteString(CString(L"\\trbrdrt") + kRowBorders);
    const int boundaries[] = {270, 490, 724, 958, 1192};
    WriteString(L" ");
    for (int boundary : boundaries)
        WriteString(CString(L"\\clvertalt") + kBorderedCell + IntToString(boundary));
    WriteString(CString(L"\\clvertalc") + kBorderedCell + L"10800");
    WriteString(kCellParagraph);
}

CString CFranchiseRTFFile::MaterialsText(const CString& materials) const
{
    CString rest = materials;
    rest.Replace(L"Description;", L"");
    if (rest.IsEmpty())
        return CString();
    return EscapeRTF(FormatChoiceList(rest, GetOptions()->MaterialsDelimiter));
}

// The title is bold and italic; for a bold rating choice the materials and
// the remark are bold too. The step number and the red flag are not shown.
void CFranchiseRTFFile::WriteStepRow(const CString&, const CString& title, const CString& rating,
                                     const CString& materials, const CString& comments, BOOL bold, BOOL)
{
    WriteRowDefinition();
    WriteString(L"{");
    for (size_t column = 0; column < std::size(kRatingColumns); ++column)
        WriteString(MarksColumn(rating, column) ? L"\\fs36 \u2022\\cell\\fs16 " : L"\\cell ");
    WriteString(L"\\b \\ql ");
    WriteString(L"\\i ");
    WriteString(L" " + EscapeRTF(title));
    WriteString(L"\\i0 ");
    if (!bold)
        WriteString(L" \\b0 ");
    WriteString(L" \\ql ");
    const CString materialsText = MaterialsText(materials);
    if (!materialsText.IsEmpty())
        WriteString(L" - " + materialsText);
    if (!comments.IsEmpty())
        WriteString(L" - " + EscapeRTF(GetTextAfterDashes(comments)));
    if (bold)
        WriteString(L" \\b0 ");
    WriteString(L"\\cell ");
    WriteString(L"\\row}");
}

void CFranchiseRTFFile::WritePicture(const CString& path, const CString& scaleX, const CString& scaleY)
{
    if (WritePictureGroup(path, scaleX, scaleY, kFranchiseTextTwips))
        WriteString(L" ");
}

void CFranchiseRTFFile::WriteStepPicture(const CString& path)
{
    RtfPicture picture;
    if (!LoadNamedPicture(path, kFranchiseTextTwips, picture))
        return;
    BeginPicturePlace(picture);
    WriteString(kRtfAfterRow);
    WritePictureGroup(picture, L"100", L"100");
    WriteString(L" \\par ");
    EndPicturePlace();
}

void CFranchiseRTFFile::WriteOneCellRow(const CString& rowStart, const CString& text)
{
    WriteString(rowStart);
    WriteString(kRowBorders);
    WriteString(CString(L" \\clvertalt") + kBorderedCell + L"10800");
    WriteString(kCellParagraph);
    WriteString(L"{");
    WriteString(L"\\ql ");
    WriteString(L" \\fs28\\b ");
    WriteString(text);
    WriteString(L"\\b0");
    WriteString(L" ");
    WriteString(L"\\cell ");
    WriteString(L"\\row}");
    WriteString(kRtfAfterRow);
}

void CFranchiseRTFFile::WriteHeadingRow(const CString& text)
{
    WriteOneCellRow(L"\\trowd\\trleft22\\trbrdrt", text);
}

// The title cell is shaded: a forward-diagonal pattern of colour 1 over
// the light grey colour 17 at 50 percent.
void CFranchiseRTFFile::WriteCategoryTitleRow(const CString& title)
{
    WriteOneCellRow(L"\\trowd\\trleft22 \\clbgfdiag\\clcfpat1\\clcbpat17\\clshdng50 \\trbrdrt", EscapeRTF(title));
    WritePicture(FirstEditionFile(L"Logos\\Logo3.jpg"), L"33", L"33");
    WriteString(L" \\par ");
}

void CFranchiseRTFFile::WriteLogoHeader()
{
    WriteString(L"\\fs2 ");
    WritePicture(FirstEditionFile(L"Logos\\Logo1.jpg"), L"50", L"50");
    WriteString(L" \\tab\\tab\\tab\\tab\\tab ");
    WritePicture(FirstEditionFile(L"Logos\\Logo2.jpg"), L"100", L"100");
    WriteString(L" \\par ");
    WriteString(L" \\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab ");
    WriteString(L"\\fs16 ");
    WriteString(L"              Report Number: " + EscapeRTF(m_Header.DocNumber) + L" ");
    WriteString(L" \\par\\par ");
}

// A part "label: value" keeps everything after its first ":" as the value;
// the "§" that joins a step title to its description reads as ":".
void CFranchiseRTFFile::WriteDescriptionRow(const CStringArray& items)
{
    WriteRowDefinition();
    WriteString(L"{");
    for (int i = 0; i < 5; ++i)
        WriteString(L"\\cell ");
    WriteString(L" \\ql");
    WriteString(L"\\i ");
    for (int i = 0; i < items.GetSize(); ++i) {
        CStringArray parts;
        SplitAtDelimiter(items[i], parts, L";");
        if (parts.GetSize() == 0)
            parts.Add(items[i]);
        for (int p = 0; p < parts.GetSize(); ++p) {
            const CString& part = parts[p];
            const int colon = part.Find(L':');
            CString label = colon < 0 ? part : part.Left(colon);
            label.Replace(L'\u00A7', L':');
            if (colon < 0)
                WriteEscaped(label);
            else
                WriteString(L"\\b " + EscapeRTF(label) + L":\\b0 " + EscapeRTF(part.Mid(colon + 1)));
        }
        if (i + 1 < items.GetSize())
            WriteString(L" \\par ");
    }
    WriteString(L" \\i0 ");
    WriteString(L"\\cell ");
    WriteString(L"\\row}");
}

void CFranchiseRTFFile::WriteNoteRow(const CString& comments)
{
    WriteString(L" \\pard ");
    WriteString(L" \\par");
    WriteString(L"\\trowd \\trqc\\trgaph108\\trrh280\\trleft-880");
    WriteString(L"\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\clbrdrr\\brdrs ");
    WriteString(L"\\cellx9900\\pard\\qj\\fs16\\b NOTE:\\b0 ");
    WriteEscaped(comments);
    WriteString(L" \\fs20 \\intbl \\cell \\pard \\intbl \\row ");
    WriteString(kRtfAfterRow);
}

void CFranchiseRTFFile::WriteSupplementalTable(const CString& choices, const CString& chosen)
{
    WriteString(L" \\pard ");
    WriteString(L"\\fs15");
    WriteString(L"\\i ");
    WriteString(L"SUPPLEMENTAL INFORMATION - Review details related to the following items in Appendix:");
    WriteString(L"\\i0 ");
    WriteString(L"\\fs14");
    WriteString(L" \\pard ");
    WriteString(L" \\par \\pard ");
    WriteString(L" \\par ");

    CStringArray items;
    SplitAtDelimiter(choices, items, L";");
    if (items.GetSize() > 0 && items[items.GetUpperBound()].IsEmpty())
        items.RemoveAt(items.GetUpperBound());
    // A table without items has no row definition either: a definition
    // without a row makes word processors run the sections after it together.
    if (items.GetSize() > 0) {
        WriteSupplementalRowDefinition();
        WriteSupplementalRows(items, chosen);
    }
    WriteString(kRtfAfterRow);
}

void CFranchiseRTFFile::WriteSupplementalRowDefinition()
{
    // Rows at least 220 twips high and marks without blanks around them: an
    // exact height or a blank in the narrow mark cells hides the marks.
    WriteString(CString(L"\\trowd\\trleft-115\\trrh220\\trbrdrt") + kRowBorders + L" ");
    for (int boundary : kSupplementalBoundaries)
        WriteString(L"\\clvertalb \\cltxlrtb \\cellx" + IntToString(boundary));
    WriteString(L"\\pard \\s14\\ql\\nowidctlpar\\widctlpar\\intbl\\adjustright\\f4\\fs14\\cgrid ");
}

// Five pairs of a mark and an item to a row, the last row filled with
// empty pairs.
void CFranchiseRTFFile::WriteSupplementalRows(const CStringArray& items, const CString& chosen)
{
    CStringArray chosenItems;
    SplitAtDelimiter(chosen, chosenItems, L";");
    for (int first = 0; first < items.GetSize(); first += kSupplementalPairs) {
        for (int i = first; i < first + kSupplementalPairs; ++i) {
            if (i >= items.GetSize()) {
                WriteString(L" \\cell \\cell ");
                continue;
            }
            WriteString(IsChosen(items[i], chosenItems) ? L"\\fs28 \u2022\\fs14 \\cell " : L"O\\cell ");
            WriteString(L" " + EscapeRTF(items[i]) + L"\\cell ");
        }
        WriteString(L"\\row ");
    }
}
