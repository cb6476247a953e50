// The franchise writer's driver steps: which categories and steps become
// sections and rows.
#include "reportfiles/FranchiseRTFFile.h"

#include "common/ReportText.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/RatingFlagCache.h"
#include "datastore/StepTable.h"
#include "reportfiles/ReportFileName.h"
#include "reportfiles/RtfText.h"

namespace {

// BeginCategory and WriteCategoryStep both test against these words, and the whole stored text
// must match. A step title with an extra word counts as an ordinary step.
const wchar_t kOmit[] = L"Omit";
const wchar_t kSupplemental[] = L"Supplemental";
const wchar_t kLimitations[] = L"Limitations";
const wchar_t kDashes[] = L"---";

}  // namespace

CFranchiseRTFFile::CFranchiseRTFFile() = default;

void CFranchiseRTFFile::WriteSummaryPrologue(const CString&)
{
}

void CFranchiseRTFFile::WriteSummarySectionHeader(const CString&)
{
}

void CFranchiseRTFFile::SetReportKind(int kind)
{
    // A copy is kept for OpenReportFile, which picks the file name's prefix by it, so the kind has
    // to be set before the file is opened.
    m_nReportKind = kind;
    CReportRTFFile::SetReportKind(kind);
}

BOOL CFranchiseRTFFile::OpenReportFile()
{
    const wchar_t* prefix = m_nReportKind == RTF_KIND_INSPECTION ? L"Inspection_" : L"Exported_";
    return OpenReportFileNamed(ReportFileName(prefix, m_strDocNumber));
}

void CFranchiseRTFFile::WriteReport(CInspectionTable& inspection)
{
    // The document number goes into the file name and the ID selects the prologue's categories, so
    // both are set before the driver starts.
    m_strDocNumber = inspection.InspectionNum;
    m_nInspectionID = inspection.InspectionID;
    m_nSection = 1;
    RunReportDriver(inspection);
}

bool CFranchiseRTFFile::WritesCategory(const CCategoryTable& category)
{
    return category.CategoryTitle != L"GENERAL CONDITIONS";
}

// The section header comes with the first step with content, also when
// every step is "Omit". "Supplemental" and "Limitations" steps fill the
// category's supplemental table and limitations; the others with a "---"
// give a description item.
void CFranchiseRTFFile::BeginCategory(const CCategoryTable& category)
{
    // EndCategory prints these three, so a category without such steps would otherwise repeat the
    // texts of the one before.
    m_strSupplementalChoices.Empty();
    m_strSupplementalChosen.Empty();
    m_strLimitations.Empty();
    CStepTable steps;
    steps.SelectWithContent(category.CategoryID);
    CStringArray descriptions;
    for (int j = 0; j < steps.GetRecordCount(); ++j) {
        steps.GetRow(j);
        if (j == 0)
            WriteSectionHeader(category.CategoryTitle, category.CategoryComments);
        if (steps.InspectResult == kOmit)
            continue;
        if (steps.StepTitle == kSupplemental) {
            // A second "Supplemental" step would replace the first one's lists. They stay
            // unescaped, as the table splits them itself.
            m_strSupplementalChoices = steps.MaterialChoices;
            m_strSupplementalChosen = steps.Materials;
        } else if (steps.StepTitle == kLimitations) {
            // Remark A and materials B give "A - B"; if either is empty, the other stands alone
            // without the dash. Both are escaped here, so EndCategory writes the result as it is.
            m_strLimitations = EscapeRTF(GetTextAfterDashes(steps.Comments));
            const CString materials = MaterialsText(steps.Materials);
            if (!m_strLimitations.IsEmpty() && !materials.IsEmpty())
                m_strLimitations += L" - ";
            m_strLimitations += materials;
        } else {
            const int dashes = steps.Comments.Find(kDashes);
            // Title "Roof" with "Covering: slate---Worn" gives "Roof§ Covering: slate". The
            // description row splits at the first ":", so the "§" keeps the title in the bold
            // label, which then reads "Roof: Covering:". Escaping waits until after that split.
            if (dashes >= 0)
                descriptions.Add(steps.StepTitle + L"\u00A7 " + steps.Comments.Left(dashes));
        }
    }
    // These come after the loop because the description row needs the items of the whole category,
    // while the section header already went out with the first step.
    WriteLogoHeader();
    WriteCategoryTitleRow(category.CategoryTitle);
    WriteDescriptionRow(descriptions);
}

void CFranchiseRTFFile::WriteCategoryStep(const CCategoryTable&, const CStepTable& step, int)
{
    // BeginCategory has already taken the supplemental and limitations steps; writing them here
    // would print them a second time as rated rows.
    if (step.InspectResult == kOmit || step.StepTitle == kSupplemental || step.StepTitle == kLimitations)
        return;
    WriteStepRow(step.StepNumber, step.StepTitle, step.InspectResult, step.Materials, step.Comments,
                 IsBoldChoice(step.ResultType, step.InspectResult),
                 IsRedFlagChoice(step.ResultType, step.InspectResult));
    WriteStepPicture(step.BitmapPath);
}

void CFranchiseRTFFile::EndCategory(const CCategoryTable& category)
{
    WriteString(kRtfAfterRow);
    WriteString(L" \\par ");
    // The label is printed even when the category has no limitations.
    WriteString(L"\\b LIMITATIONS:\\b0 " + m_strLimitations);
    WriteString(L"\\pard ");
    WriteString(L"\\par\\pard ");
    WriteNoteRow(category.CategoryComments);
    WriteSupplementalTable(m_strSupplementalChoices, m_strSupplementalChosen);
    m_bSectionBreakPending = true;
}

void CFranchiseRTFFile::WriteClosing()
{
    if (!m_bHeaderPending)
        return;
    WritePrologue(CString(), CString());
    m_bHeaderPending = FALSE;
}

void CFranchiseRTFFile::WriteSectionHeader(const CString& title, const CString& comments)
{
    // In RTF a header and footer belong to the section they stand in, so the break must come
    // before the ones written below.
    if (m_bSectionBreakPending)
        WriteString(L"\\pard\\sect\\sectd\\linex0\\endnhere");
    m_bSectionBreakPending = false;
    // The first category raises the number from 1 to 2 and is labelled "2.1".
    ++m_nSection;
    const CString label = FormatString(L"%d.1", m_nSection);
    // The prologue holds the document head, so it has to come before the first category's header
    // and footer.
    if (m_bHeaderPending) {
        WritePrologue(title, comments);
        m_bHeaderPending = FALSE;
    }
    // An empty header, so that this section does not carry on with the previous section's.
    WriteString(L"{\\header \\pard\\plain \\s15\\nowidctlpar\\widctlpar\\tqc\\tx8190\\tqr\\tx9720\\adjustright\\f4");
    WriteString(L"}");
    WriteString(L"{\\footer \\pard\\plain \\qc\\widctlpar\\brdrt\\brdrs\\brdrw10\\brsp20\\tx2070\\tx3240 {\\fs14");
    WriteString(L"\\i ");
    WriteEscaped(m_Texts.Footer);
    WriteString(L"\\i0");
    WriteString(L"\\tab\\tab\\tab\\b " + EscapeRTF(title) + L": " + label + L"\\b0 ");
    // The first brace ends the small-type text, the last one the footer group.
    WriteString(L"\\par }\\pard\\plain\\s16\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 \\par}");
}
