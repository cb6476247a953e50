// The relocation form's rows and answer texts, and how the form reads a step
// by its position.
#include "common/ChoiceList.h"
#include "datastore/CategoryTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/StepTable.h"
#include "reportfiles/RelocationRTFFile.h"
#include "reportfiles/RtfText.h"

namespace {

// The four boxes of an item, in their order, with the rating's first words
// that mark them. The third box's end has no blank after "\cell".
struct Box {
    // Compared with the start of the rating, so text after these words does not matter.
    const wchar_t* prefix;
    // Holds the mark together with the \cell that ends its cell, so a marked box still fills
    // exactly one cell.
    const wchar_t* marked;
};

// The order must match the [1] to [4] of the column caption. No prefix begins another, so a rating
// marks at most one box, and an empty or unknown rating marks none.
const Box kBoxes[] = {
    {L"Acceptable", L"X\\cell "},
    {L"Not Present", L"X\\cell "},
    {L"Not Inspected", L"X\\cell"},
    {L"Defective", L"X\\cell "},
};

// Searching backwards from position 0 can match only at the very start. The comparison is
// case-sensitive.
bool BeginsWith(const CString& text, const wchar_t* prefix)
{
    return text.str().rfind(prefix, 0) == 0;
}

}  // namespace

// Makes a section current for StepAt and the answer methods, which all read through
// m_nSectionSteps and the step table.
void CRelocationRTFFile::SelectSection(int category)
{
    // Reset first, so that a missing category does not leave the previous section's step count in
    // force.
    m_nSectionSteps = -1;
    if (category < 0 || category >= m_pCategories->GetRecordCount())
        return;
    // The row must be loaded before its CategoryID is used to select the steps.
    m_pCategories->GetRow(category);
    m_pSteps->SelectByCategory(m_pCategories->CategoryID);
    m_nSectionSteps = m_pSteps->GetRecordCount();
}

// A count of -1 or 0 fails the range test for every position, so a missing or empty section gives
// empty texts. The values are returned in a FormStep of their own, so several steps can be held
// while the table moves to another row.
CRelocationRTFFile::FormStep CRelocationRTFFile::StepAt(int step) const
{
    if (step < 0 || step >= m_nSectionSteps)
        return {};
    m_pSteps->GetRow(step);
    return {m_pSteps->InspectResult, m_pSteps->Materials, m_pSteps->Comments};
}

// Zero and -1 differ on purpose here: an empty category drops its item rows, while a missing one
// still prints them with unmarked boxes.
bool CRelocationRTFFile::SectionHasNoSteps() const
{
    return m_nSectionSteps == 0;
}

// Changes the current section as a side effect, so later reads by step alone refer to this
// category.
void CRelocationRTFFile::LoadStep(int category, int step, CString& rating, CString& materials, CString& comments)
{
    SelectSection(category);
    const FormStep found = StepAt(step);
    rating = found.rating;
    materials = found.materials;
    comments = found.comments;
}

// The ten \cellx values are right edges in twips and must rise. Each box is 275 wide, as in 465 -
// 190, with gaps of 110 between boxes, and the text cell runs from 1730 to 11000. WriteBoxes and
// its caller must supply exactly ten \cell marks.
void CRelocationRTFFile::WriteRowDefinition()
{
    const CString b = L"\\brdrs\\brdrw10 ";
    WriteString(L"\\trowd\\trleft-115\\trbrdrt" + b + L"\\trbrdrl" + b + L"\\trbrdrb" + b + L"\\trbrdrr" + b +
                L"\\trbrdrh" + b + L"\\trbrdrv" + b + L"\\clvertalt" + b + L"\\cellx190" + b + L"\\clbrdrt" + b +
                L"\\clbrdrl" + b + L"\\clbrdrb" + b + L"\\cltxlrtb \\cellx465" + L"\\clvertalt\\clbrdrl" + b +
                L"\\clbrdrr" + b + L"\\cltxlrtb \\cellx575" + L"\\clvertalt\\clbrdrt" + b + L"\\clbrdrb" + b +
                L"\\clbrdrr" + b + L"\\cltxlrtb \\cellx850" + L"\\clvertalt\\clbrdrl" + b + L"\\clbrdrr" + b +
                L"\\cltxlrtb \\cellx960" + L"\\clvertalt\\clbrdrt" + b + L"\\clbrdrl" + b + L"\\clbrdrb" + b +
                L"\\clbrdrr" + b + L"\\cltxlrtb \\cellx1235" + L"\\clvertalt\\clbrdrl" + b + L"\\clbrdrr" + b +
                L"\\cltxlrtb \\cellx1345" + L"\\clvertalt\\clbrdrt" + b + L"\\clbrdrl" + b + L"\\clbrdrb" + b +
                L"\\clbrdrr" + b + L"\\cltxlrtb \\cellx1620" + L"\\clvertalt" + b + L"\\cltxlrtb \\cellx1730" +
                L"\\clvertalt\\clbrdrt" + b + L"\\clbrdrb" + b + L"\\clbrdrr" + b + L"\\cltxlrtb \\cellx11000" +
                L"\\pard \\s16\\qc\\nowidctlpar\\widctlpar\\intbl\\adjustright\\f4\\fs20\\cgrid");
}

// Writes a table row of a single cell that ends at 11000, the same right edge as the item rows.
void CRelocationRTFFile::WriteBoxedLine(const CString& size, const CString& text)
{
    const CString b = L"\\brdrs\\brdrw10 ";
    WriteString(L"\\trowd");
    WriteString(L"\\trleft-115");
    WriteString(b + L"\\trbrdrt");
    WriteString(b + L"\\trbrdrb");
    WriteString(b + L"\\trbrdrl");
    WriteString(b + L"\\trbrdrr");
    WriteString(b + L"\\clbrdrt");
    WriteString(b + L"\\clbrdrb");
    WriteString(b + L"\\clbrdrl");
    WriteString(b + L"\\clbrdrr");
    WriteString(b + L"\\cellx11000\\pard \\s16\\qc\\nowidctlpar\\widctlpar\\intbl\\adjustright\\f4\\fs20\\cgrid");
    // The group keeps the size and alignment from reaching later text. Nothing separates \ql from
    // the text, so the text must start with a blank or a control word; a plain letter would become
    // part of \ql.
    WriteString(L"{\\fs" + size + L"\\ql");
    WriteString(text);
    WriteString(L" \\cell}\\pard");
    WriteString(L"\\row ");
    WriteString(kRtfAfterRow);
}

// \b0 ends the bold, but the size stays at 18 points until a following control word changes it.
void CRelocationRTFFile::WriteColumnCaption()
{
    WriteString(L"\\fs28\\b  [1] [2] [3] [4]\\tab\\fs36 Item \\tab\\tab Remarks \\b0 \\par ");
}

// The row up to the escaped comments; the caller closes it.
void CRelocationRTFFile::WriteBoxes(const CString& number, const FormStep& step, const CString& label)
{
    WriteRowDefinition();
    WriteString(L"{");
    WriteEscaped(number);
    WriteString(L"\\cell ");
    // Each pass writes the box cell and then an empty spacer cell. With the number before and the
    // text cell after, that is 1 + 4 * 2 + 1 = 10 cells.
    for (const Box& box : kBoxes) {
        WriteString(BeginsWith(step.rating, box.prefix) ? box.marked : L"\\cell ");
        WriteString(L"\\cell ");
    }
    WriteString(L"\\ql    ");
    // The list is formatted before it is escaped, so the separators are escaped along with the
    // values.
    WriteEscaped(FormatChoiceList(step.materials, GetOptions()->MaterialsDelimiter));
    WriteEscaped(label);
    // Bold is left on, and the group and the last cell are left open; both callers write \b0
    // before they close them.
    WriteString(L"  \\b ");
    WriteEscaped(step.comments);
}

void CRelocationRTFFile::WriteItemRow(const CString& number, const CString& label, int step)
{
    if (SectionHasNoSteps())
        return;
    WriteBoxes(number, StepAt(step), label);
    WriteString(L"\\b0 \\cell}\\pard\\row ");
    WriteString(kRtfAfterRow);
}

void CRelocationRTFFile::WriteItemAgeRow(const CString& number, const CString& label, int step, int age, int life)
{
    if (SectionHasNoSteps())
        return;
    // Both texts are fetched ahead of the row, and each is an independent value, so the later step
    // reads do not alter them.
    const CString ageText = StepAt(age).comments;
    const CString lifeText = StepAt(life).comments;
    WriteBoxes(number, StepAt(step), label);
    // \b0 comes first, so age and design life print plain, in the same cell as the bold comments.
    WriteString(L"\\b0\\tab Approx. Age: " + EscapeRTF(ageText) + L"\\tab Design Life: " + EscapeRTF(lifeText));
    WriteString(L" \\cell}\\pard\\row ");
    WriteString(kRtfAfterRow);
}

// Only the exact rating "Yes" marks yes; an empty rating or a missing step counts as no. Unlike
// the item rows, this line is written even for a category without steps.
void CRelocationRTFFile::WriteWaterLine(const CString& number, int category, int step)
{
    CString rating, materials, comments;
    LoadStep(category, step, rating, materials, comments);
    const wchar_t* answer = rating == L"Yes" ? L"[X]Yes  [  ]No" : L"[  ]Yes  [X]No";
    WriteEscaped(number);
    WriteString(CString(L"\\tab\\tab\\tab Evidence of ongoing water penetration? ") + answer +
                L"   If yes, describe: " + EscapeRTF(comments) + L"\\par ");
}

void CRelocationRTFFile::FormatYesNo(const CString& text, const CString& match, CString& out)
{
    out = text == match ? L"[X] Yes [  ] No" : L"[  ] Yes [X] No";
}

void CRelocationRTFFile::FormatCheckMark(const CString& text, const CString& match, CString& out)
{
    out = text == match ? L"[X]" : L"[  ]";
}

// Finds the word inside longer words too, and returns the word itself so that it can be compared
// for equality.
void CRelocationRTFFile::FindWord(const CString& text, const CString& word, CString& out)
{
    out = text.Find(word) >= 0 ? word : CString();
}

CString CRelocationRTFFile::C(int step) const
{
    return EscapeRTF(StepAt(step).comments);
}

CString CRelocationRTFFile::M(int step) const
{
    return EscapeRTF(StepAt(step).materials);
}

// A missing step has an empty rating and therefore answers no.
CString CRelocationRTFFile::YN(int step) const
{
    CString answer;
    FormatYesNo(StepAt(step).rating, L"Yes", answer);
    return answer;
}

// Turns a search into the equality test of FormatCheckMark. With materials "Garage, Attached" and
// the word "Garage", found becomes "Garage" and the mark is "[X]"; for "Carport" found stays empty
// and the mark is "[  ]".
CString CRelocationRTFFile::X(int step, const wchar_t* word) const
{
    CString found, mark;
    FindWord(StepAt(step).materials, word, found);
    FormatCheckMark(found, word, mark);
    return mark;
}
