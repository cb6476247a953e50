/*
 * Writes the Texas item list, in which consecutive steps with the same section and item key share
 * one table row. WriteMajorSystemStep decides for each step whether it brings the cover page, a
 * section header, a new item row, a numbered sub-row or only more text in the open row. That row
 * stays open between calls, so CloseItemRow must run before a section, another row or the end of
 * the report. Steps of one item must follow each other, or the item gets a second row.
 */
#include "reportfiles/TexasMajorSystemsRTFFile.h"

#include <vector>

#include "common/ChoiceList.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingFlagCache.h"
#include "datastore/StepTable.h"
#include "reportfiles/TexasItems.h"
#include "reportfiles/TexasMarks.h"
#include "reportfiles/TexasTexts.h"

namespace {

// Skipped both when steps are written and when an item's mark is worked out; the two must agree,
// or a hidden step would affect the boxes.
const wchar_t kOmit[] = L"Omit";

CString FormatMaterials(const CString& materials)
{
    return FormatChoiceList(materials, GetOptions()->MaterialsDelimiter);
}

}  // namespace

CTexasMajorSystemsRTFFile::CTexasMajorSystemsRTFFile() : CTexasReportRTFFile(TexasLayout::ItemList)
{
    SetReportKind(RTF_KIND_MAJOR_SYSTEMS);
}

BOOL CTexasMajorSystemsRTFFile::OpenReportFile()
{
    return OpenReportFileNamed(L"TexasMajorSystems1.rtf");
}

void CTexasMajorSystemsRTFFile::WritePrologue(const CString&, const CString&)
{
    WriteCoverPage();
}

// The first major system starts a new section, whose page header carries
// the notice; then a continuous section break. Later systems start a new
// section only when the options ask for one between categories.
void CTexasMajorSystemsRTFFile::WriteSectionHeader(const CString& sectionKey, const CString&)
{
    // Kept in a local because the member is cleared halfway through, while both halves depend on
    // it.
    const bool first = m_bFirstSection != FALSE;
    if (first || GetOptions()->SectionBreakBetweenCategories)
        WriteString(L"\\pard\\sect\\sectd\\linex0\\endnhere");
    else
        WriteString(L"\\pard\\linex0\\endnhere");
    WriteItemsHeaderStart();
    // Written between the start and end of the items header, so the notice becomes part of the
    // page header.
    if (first) {
        WriteString(L"\\fs20 ");
        WriteString(kTexasItemsNotice);
        WriteString(L"\\par\\par");
    }
    WriteItemsHeaderEnd();
    if (first) {
        // The page that the continuous break leaves in this section shows
        // its footer, so it gets the items' footer too.
        WriteItemsFooterGroup();
        WriteString(L"\\pard\\sect\\sbknone\\linex0\\endnhere");
        m_bFirstSection = FALSE;
    }
    WriteString(L"\\pard\\plain\\s15\\nowidctlpar\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\adjustright\\f4");
    WriteString(L"{\\b\\fs24\\fi1400 ");
    // A key outside the form's six sections has no heading and leaves an empty line here.
    WriteEscaped(SectionHeadingOf(sectionKey));
    WriteString(L"\\par}");
    WriteItemsFooter();
}

// Writes the first step of an item and leaves the row open for those that follow. The mark covers
// the whole item, while bold follows this step's rating alone.
void CTexasMajorSystemsRTFFile::WriteItemRow(const CString& itemKey, const CString& name, const CString& sectionKey,
                                             const CString& itemMark, const CString& materials, const CString& comments,
                                             BOOL bold, BOOL)
{
    BeginItemRow(itemMark, itemKey);
    WriteString(ItemCaptionsOf(sectionKey, itemKey));
    // Without materials or comments, the item shows only the form's title and captions.
    if (!comments.IsEmpty() || !materials.IsEmpty())
        WriteNamePart(name);
    WriteString(bold ? L"\\b " : L"\\b0 ");
    if (!materials.IsEmpty())
        WriteEscaped(FormatMaterials(materials));
    WriteEscaped(comments);
    if (bold)
        WriteString(L"\\b0 ");
    WriteString(L"\\par\\par ");
}

// A step without materials or comments adds nothing to the item; the red
// flag changes nothing in this report.
void CTexasMajorSystemsRTFFile::WriteStepRow(const CString& label, const CString& name, const CString& rating,
                                             const CString& materials, const CString& comments, BOOL bold, BOOL)
{
    // A label, such as "A2", gives the step a row of its own with its own boxes. Without one the
    // step continues the row that is open, which after a sub-row is the sub-row.
    if (!label.IsEmpty()) {
        CloseItemRow();
        BeginItemRow(rating, label);
        WriteEscaped(name);
        WriteString(L"\\par ");
        if (!bold)
            WriteString(L"\\b0 ");
        WriteString(L"\\i ");
        WriteString(L"Comments: \\i0 \\par ");
    }
    // Writes the name once, before whichever of materials and comments comes first. A labelled
    // step already has it as its title. For a bold rating, the bold set by the name or the row
    // start simply stays on.
    auto namePart = [&] {
        if (label.IsEmpty())
            WriteNamePart(name);
        if (!bold)
            WriteString(L"\\b0 ");
    };
    if (!materials.IsEmpty()) {
        namePart();
        WriteEscaped(FormatMaterials(materials));
    }
    if (!comments.IsEmpty()) {
        if (materials.IsEmpty())
            namePart();
        WriteEscaped(comments);
        WriteString(L"\\par\\par ");
    } else if (!materials.IsEmpty()) {
        WriteString(L"\\par\\par ");
    }
    // Ends the bold so that it does not run into the next step of the same row.
    if (bold)
        WriteString(L"\\b0 ");
}

// Deliberately writes nothing: step pictures do not appear in this report.
void CTexasMajorSystemsRTFFile::WritePicture(const CString&, const CString&, const CString&)
{
}

void CTexasMajorSystemsRTFFile::WriteReport(CInspectionTable& inspection)
{
    RunMajorSystemsDriver(inspection);
}

void CTexasMajorSystemsRTFFile::WriteMajorSystemStep(CStepTable& steps, int row)
{
    const CString section = SectionKeyOf(steps.MajorSystem);
    const CString item = ItemKeyOf(steps.MajorSystem);
    // Comes before the check for omitted steps, so the change of section is noted even when its
    // first step is omitted. The header itself waits for a step that is written, so a section with
    // nothing but omitted steps gets none.
    if (!m_bInSection || section != m_strSection) {
        m_strSection = section;
        m_bInSection = true;
        m_bSectionOpen = false;
    }
    if (steps.InspectResult == kOmit)
        return;
    const BOOL bold = IsBoldChoice(steps.ResultType, steps.InspectResult);
    const BOOL red = IsRedFlagChoice(steps.ResultType, steps.InspectResult);
    const CString name = ItemNameOf(steps.MajorSystem, steps.StepTitle);

    // The first step written brings the cover page; the general information
    // stands on it, before the first major system.
    if (m_bHeaderPending) {
        WritePrologue(section, CString());
        m_bHeaderPending = FALSE;
    }
    // Holds only until the first major system has been started; a later "0" step is treated like
    // one of any other section.
    if (section == L"0" && m_bFirstSection) {
        WriteGeneralInformation(steps);
        return;
    }
    if (!m_bSectionOpen) {
        // The open row must end first, or the section break would fall inside a table.
        CloseItemRow();
        WriteSectionHeader(section, CString());
        m_bSectionOpen = true;
    }
    if (!m_bItemRowOpen || section != m_strItemSection || item != m_strItem) {
        CloseItemRow();
        m_strItemSection = section;
        m_strItem = item;
        // ItemMarkAt moves the table through later rows but returns to this one before the call is
        // made, so the materials and comments passed by reference are still this step's.
        WriteItemRow(item, name, section, ItemMarkAt(steps, row), steps.Materials, steps.Comments, bold, red);
        // The item's own row counts as the first, so the next starred step of item A becomes "A2",
        // then "A3". A star on the item's first step has no effect.
        m_nSubItem = 1;
        return;
    }
    CString label;
    if (steps.MajorSystem.Find(L'*') >= 0)
        label = item + FormatString(L"%d", ++m_nSubItem);
    WriteStepRow(label, name, steps.InspectResult, steps.Materials, steps.Comments, bold, red);
}

void CTexasMajorSystemsRTFFile::WriteClosing()
{
    // Still pending when no step was written, for instance when all were omitted; the report then
    // consists of the cover page.
    if (m_bHeaderPending) {
        WritePrologue(CString(), CString());
        m_bHeaderPending = FALSE;
    }
    CloseItemRow();
}

void CTexasMajorSystemsRTFFile::WriteGeneralInformation(const CStepTable& step)
{
    const CString name = ItemNameOf(step.MajorSystem, step.StepTitle);
    // The cover page leaves the general comment's paragraph open. It is ended once, and only when
    // there is text to follow it.
    if (!m_bGeneralCommentEnded && !(step.Materials.IsEmpty() && step.Comments.IsEmpty())) {
        WriteString(L"\\par ");
        m_bGeneralCommentEnded = true;
    }
    if (!step.Materials.IsEmpty()) {
        WriteNamePart(name);
        WriteString(L"\\b0 ");
        WriteEscaped(FormatMaterials(step.Materials));
    }
    if (!step.Comments.IsEmpty()) {
        if (step.Materials.IsEmpty()) {
            WriteNamePart(name);
            WriteString(L"\\b0 ");
        }
        WriteEscaped(step.Comments);
        WriteString(L"\\par\\par ");
    } else if (!step.Materials.IsEmpty()) {
        WriteString(L"\\par\\par ");
    }
    WriteString(L"\\b0 ");
}

// Any open row must be closed first. Cells end at 1710, 2200 and 9810: an empty one under the
// boxes, the label and the text. The bold group and the text cell stay open until CloseItemRow.
void CTexasMajorSystemsRTFFile::BeginItemRow(const CString& rating, const CString& label)
{
    WriteCheckBoxRow(rating);
    WriteString(L"\\trowd \\trgaph108\\trleft-108\\cellx1710\\cellx2200\\cellx9810"
                L"\\pard \\nowidctlpar\\widctlpar\\intbl\\adjustright");
    WriteString(L"{\\cell}{\\b ");
    WriteEscaped(label);
    WriteString(L"\\par\\cell\\ql ");
    m_bItemRowOpen = true;
}

// Does nothing when no row is open, so callers need not check.
void CTexasMajorSystemsRTFFile::CloseItemRow()
{
    if (!m_bItemRowOpen)
        return;
    WriteString(L"\\par\\cell\\row}");
    WriteSpacer();
    m_bItemRowOpen = false;
}

// Leaves bold on; the caller turns it off unless the step's rating is bold.
void CTexasMajorSystemsRTFFile::WriteNamePart(const CString& name)
{
    WriteString(L"\\b ");
    WriteEscaped(name + L" -  ");
}

// Reads ahead to collect the ratings of the whole item, starred steps included. If row 4 starts
// the item, row 5 is omitted and row 6 is rated "R ...", it collects rows 4 and 6 and stops there.
CString CTexasMajorSystemsRTFFile::ItemMarkAt(CStepTable& steps, int row) const
{
    // Copies, because GetRow replaces the table's current fields during the scan.
    const CString section = SectionKeyOf(steps.MajorSystem);
    const CString item = ItemKeyOf(steps.MajorSystem);
    std::vector<CString> ratings;
    for (int next = row; next < steps.GetRecordCount(); ++next) {
        steps.GetRow(next);
        if (SectionKeyOf(steps.MajorSystem) != section || ItemKeyOf(steps.MajorSystem) != item)
            break;
        if (steps.InspectResult == kOmit)
            continue;
        ratings.push_back(steps.InspectResult);
        if (steps.InspectResult.Left(2) == L"R ")
            break;
    }
    // Puts the table back on the caller's row, which the caller goes on reading.
    steps.GetRow(row);
    return ItemMarkOfRatings(ratings);
}
