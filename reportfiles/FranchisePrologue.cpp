// The franchise report's prologue: document tables, its own page header and
// footer, the logos, the property and inspection details in two columns,
// the purpose and scope, the report terminology and the supplemental table
// of the property-details category.
#include <iterator>

#include "common/ReportText.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/StepTable.h"
#include "reportfiles/FranchiseRTFFile.h"
#include "reportfiles/FranchiseTexts.h"
#include "reportfiles/RtfText.h"

namespace {

// The brace opened here stays open, so each use needs kSectionEnd after the text. \sbknone
// continues on the same page, and \colsx180 leaves 180 twips, an eighth of an inch, between the
// columns.
const wchar_t kTwoColumnSection[] = L" {\\sectd \\sbknone \\sect  \\cols2\\colsx180 ";
// Also leaves its brace open; WritePrologue closes it with its last string instead of kSectionEnd.
const wchar_t kOneColumnSection[] = L" {\\sectd \\sbknone \\sect \\qj \\cols1 ";
const wchar_t kSectionEnd[] = L" \\sect }";
// A blank ends the text of the first column: a reader that ignores column
// breaks would run its last word into the first of the second column.
const wchar_t kColumnBreak[] = L" \\column ";

// The property texts come from the first six steps with content, the
// supplemental table from the seventh.
constexpr int kPropertyTexts = 6;
constexpr int kSupplementalStepRow = 6;

}  // namespace

// The property-details category is the second row of the categories with
// content (the first when there is only one row). A text no step fills
// stays "*".
CFranchiseRTFFile::PropertyDetails CFranchiseRTFFile::ReadPropertyDetails() const
{
    PropertyDetails details;
    for (CString& text : details.text)
        text = L"*";
    CCategoryTable categories;
    categories.SelectWithContent(m_nInspectionID);
    const int count = categories.GetRecordCount();
    if (count == 0)
        return details;
    categories.GetRow(count >= 2 ? 1 : 0);
    CStepTable steps;
    steps.SelectWithContent(categories.CategoryID);
    // With four steps, texts 0 to 3 are filled and texts 4 and 5 keep their "*".
    for (int i = 0; i < kPropertyTexts && i < steps.GetRecordCount(); ++i) {
        steps.GetRow(i);
        CString materials = steps.Materials;
        // The choices are printed as running text here, so "Oak;Brick;" becomes "Oak Brick ".
        materials.Replace(L";", L" ");
        // The text is escaped once, here. The methods that print details.text must not escape it
        // again, or the backslashes added here would show up in the report.
        details.text[i] = EscapeRTF(materials + L" " + steps.Comments);
    }
    // The row index counts from 0, so this needs at least seven steps. With fewer, both strings
    // stay empty and the supplemental table is written with its heading but no rows.
    if (kSupplementalStepRow < steps.GetRecordCount()) {
        steps.GetRow(kSupplementalStepRow);
        // Both lists stay unescaped because WriteSupplementalTable still has to split them at ";"
        // and compare their items; it escapes each item as it writes it.
        details.supplementalChoices = steps.MaterialChoices;
        details.supplementalChosen = steps.Materials;
    }
    return details;
}

// The title and comments are ignored: the content comes from the inspection, the owner information
// and the property-details category. WriteReport must have set m_nInspectionID first.
// WriteSectionHeader and WriteClosing call this only while m_bHeaderPending is set, which keeps
// the document head from appearing twice.
void CFranchiseRTFFile::WritePrologue(const CString&, const CString&)
{
    const PropertyDetails details = ReadPropertyDetails();
    WritePrologueHead();
    WriteLogoHeader();
    WritePropertyInformation(details);
    WriteInspectionDetailColumns(details);
    WritePurposeAndScope();
    WriteTerminology();
    WriteString(kOneColumnSection);
    WriteSupplementalTable(details.supplementalChoices, details.supplementalChosen);
    // The brace closes the group that kOneColumnSection opened above.
    WriteString(L" \\sbknone \\sect }");
}

// The document tables, half-inch margins, an empty page header and the
// footer of the prologue's pages.
void CFranchiseRTFFile::WritePrologueHead()
{
    // RTF expects the font, colour and style tables ahead of the document text, so this has to run
    // before any other part of the prologue.
    WriteString(RtfDocumentStart(0));
    WriteFontTable(*GetOptions(), kRowFontEntry);
    // This light grey is the shade that WriteCategoryTitleRow refers to as colour 17. Changing the
    // number of colours before it would change the shading of the title rows.
    WriteColourTable(L"\\red218\\green218\\blue218;");
    WriteString(L"\\margt720\\margb720\\margr720\\margl720");
    WriteStylesheet(L"20");
    // The header group spans several writes: of the two braces in "} \par}" below, the first
    // closes the inner text group and the second the header itself.
    WriteString(
        L"{\\header \\pard\\plain \\s15\\qr\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\fs20\\i {\\cs17 }\\i0\\pard ");
    WriteString(L"\\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs24 ");
    WriteString(L"} \\par}");
    WriteString(L" \\pard ");
    WriteString(L"{\\footer \\pard\\plain \\qc\\widctlpar\\brdrt\\brdrs\\brdrw10\\brsp20\\tx2070\\tx3240 {\\fs14");
    // The fixed "1.1" agrees with m_nSection starting at 1; the categories are numbered from 2.1.
    WriteString(CString(L"\\b ") + franchise_texts::kFooterNotice + L"\\b0 \\tab\\i " +
                franchise_texts::kIndependentOffices + L" \\i0\\tab\\tab\\b INTRODUCTION: 1.1\\b0 ");
    WriteString(L"\\par }");
    // The last brace closes the footer group; the one in the string before closes only its
    // small-type text.
    WriteString(L"\\pard\\plain\\s16\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 \\par}");
}

void CFranchiseRTFFile::WritePropertyInformation(const PropertyDetails& details)
{
    const CInspectionTable& inspection = *m_pInspection;
    const COwnerInfo& owner = m_OwnerInfo;
    WriteString(L"\\par ");
    WriteHeadingRow(L"\\fs20\\b\\i PROPERTY INFORMATION \\tab\\tab\\tab\\tab\\tab  INSPECTION COMPANY \\i0\\b0 ");
    WriteString(kTwoColumnSection);
    WriteString(L"Address\\tab " + EscapeRTF(inspection.DwellingAddress) + L"\\par ");
    WriteString(L"\\tab " + EscapeRTF(inspection.DwellingCSZ) + L"\\par ");
    WriteString(L"Owner(s): " + EscapeRTF(inspection.ClientAddress) + L"\\par ");
    WriteString(L"Description: " + details.text[0] + L"\\par ");
    WriteString(L"Reported/Estimated Age: " + details.text[1]);
    // Text flows from the first column into the second, so the property lines must all be written
    // before this break and the company lines after it.
    WriteString(kColumnBreak);
    WriteString(L"Office:\\tab " + EscapeRTF(owner.m_Company) + L" \\par ");
    WriteString(L"\\tab " + EscapeRTF(owner.m_Address1) + L" \\par ");
    WriteString(L"\\tab " + EscapeRTF(owner.m_Address) + L" \\par ");
    // OwnerName carries both the inspector's name and the licence number; each is taken out by its
    // label.
    WriteString(L"Inspector: " + EscapeRTF(GetNameLicensePart(L"Inspector", m_Header.OwnerName)) + L" \\par ");
    WriteString(L"Tel.: " + EscapeRTF(owner.m_Phone) + L"   Lic. No.: " +
                EscapeRTF(GetNameLicensePart(L"License", m_Header.OwnerName)));
    WriteString(kSectionEnd);
}

void CFranchiseRTFFile::WriteInspectionDetailColumns(const PropertyDetails& details)
{
    const CInspectionTable& inspection = *m_pInspection;
    WriteString(L"\\par ");
    WriteHeadingRow(L"\\fs20\\b\\i INSPECTION DETAILS \\i0\\b0 ");
    WriteString(kTwoColumnSection);
    WriteString(L"Client: " + EscapeRTF(m_Header.ClientName) + L" \\par ");
    WriteString(L"Inspection Type: " + EscapeRTF(m_Header.DocType) + L" \\par ");
    WriteString(L"Date: " + EscapeRTF(inspection.DateText) + L" \\tab Time: " + EscapeRTF(inspection.TimeText) +
                L" \\par ");
    // Texts 0 and 1 went into the property block, and 2 to 5 are used here. The labels are tied to
    // the order of the steps in the category, so inserting a step shifts each later text to
    // another label.
    WriteString(L"People Present: " + details.text[2]);
    WriteString(kColumnBreak);
    WriteString(L"Status: " + details.text[3] + L" \\par ");
    WriteString(L"Approx. Temperature: " + details.text[4] + L" \\par ");
    WriteString(L"Weather/Conditions: " + details.text[5] + L" \\par ");
    WriteString(kSectionEnd);
}

void CFranchiseRTFFile::WritePurposeAndScope()
{
    WriteString(L"\\par ");
    WriteHeadingRow(L"\\fs20\\b\\i PURPOSE AND SCOPE OF INSPECTION \\i0\\b0 ");
    // RTF counts font sizes in half-points, so 14 means 7 point type.
    WriteString(L" \\fs14 ");
    WriteString(L" {\\sectd \\sbknone \\sect \\qj \\cols2\\colsx180 ");
    for (size_t i = 0; i < std::size(franchise_texts::kPurposeAndScope); ++i) {
        // The gap goes before each paragraph except the first, so no blank lines trail at the end
        // of the section.
        if (i > 0)
            WriteString(L" \\par\\par ");
        // Written without escaping: the constants must already be valid RTF, with backslashes and
        // braces escaped.
        WriteString(franchise_texts::kPurposeAndScope[i]);
    }
    WriteString(kSectionEnd);
}

void CFranchiseRTFFile::WriteTerminology()
{
    WriteString(L"\\par ");
    WriteHeadingRow(L"\\fs20\\b\\i REPORT TERMINOLOGY \\i0\\b0 ");
    WriteString(L" \\fs14 ");
    WriteString(L" {\\sectd \\sbknone \\sect \\qj \\cols2\\colsx180 ");
    for (const franchise_texts::Term& term : franchise_texts::kTerminology) {
        // The four pieces follow one another unescaped with nothing added between them, so any
        // spacing, bold type or paragraph ends must be part of the pieces themselves.
        WriteString(term.label);
        WriteString(term.definition);
        WriteString(term.addition);
        WriteString(term.closing);
    }
    // Closes the two-column group opened above, so that the one-column part that follows does not
    // end up nested in it.
    WriteString(L" \\sbknone \\sect }");
}
