// The rated franchise report: a prologue with the logos, the property and
// inspection details in two columns, the purpose and scope, the report
// terminology and a supplemental-information table; then one section per
// category with content, footed by its title and number: a logo header, the
// shaded title row and the rating-header picture, a description row, one
// row per step with five rating columns (Satisfactory, Fair, Poor/Defective,
// Not Applicable, Not Inspected) and the step's picture, the limitations, a
// NOTE box with the category comments and the supplemental table.
//
// Steps of this layout may hold "---" in their comments: the text before it
// goes to the category's description row, the text after it stands in the
// step's row. Every text from the inspection, the owner or the options is
// escaped.
//
// The same writer writes the inspection export file, in plain text.
#pragma once

#include "platform/text/Collections.h"
#include "reportfiles/ReportRTFFile.h"

class CFranchiseRTFFile : public CReportRTFFile {
public:
    CFranchiseRTFFile();

    // This writer writes no summary.
    void WriteSummaryPrologue(const CString& text) override;
    void WriteSummarySectionHeader(const CString& text) override;
    void SetReportKind(int kind) override;
    // "Inspection_" (kind 1) or "Exported_" + the document number + ".rtf".
    BOOL OpenReportFile() override;
    void WritePrologue(const CString& title, const CString& comments) override;
    // Five narrow rating cells and the description cell.
    void WriteRowDefinition() override;
    // The prologue once, then the section's page header and footer.
    void WriteSectionHeader(const CString& title, const CString& comments) override;
    void WriteStepRow(const CString& number, const CString& title, const CString& rating, const CString& materials,
                      const CString& comments, BOOL bold, BOOL red) override;
    // The picture in the running text, whenever its file can be read.
    void WritePicture(const CString& path, const CString& scaleX, const CString& scaleY) override;
    void WriteReport(CInspectionTable& inspection) override;
    // Asks for the export file and writes the inspection into it, every
    // category and step, in plain Windows-1252.
    void WriteExportFile(CInspectionTable& inspection) override;

    // A one-cell heading row across the page; the text holds its own
    // control words.
    void WriteHeadingRow(const CString& text);
    // The shaded category title row and the rating-header picture.
    void WriteCategoryTitleRow(const CString& title);
    // The two logos and the report number.
    void WriteLogoHeader();
    // The description items of a category, one paragraph each; in an item
    // ";" separates parts and a part "label: value" shows its label in bold.
    void WriteDescriptionRow(const CStringArray& items);
    void WriteNoteRow(const CString& comments);
    // The items of a ";"-closed choice list, five to a row, each marked
    // when it is one of the chosen list's.
    void WriteSupplementalTable(const CString& choices, const CString& chosen);

    int GetSection() const { return m_nSection; }

protected:
    // "GENERAL CONDITIONS" feeds the prologue and is no section of its own.
    bool WritesCategory(const CCategoryTable& category) override;
    // The section header, the logo header, the title row and the
    // description row.
    void BeginCategory(const CCategoryTable& category) override;
    void WriteCategoryStep(const CCategoryTable& category, const CStepTable& step, int index) override;
    // The limitations, the NOTE box, the supplemental table.
    void EndCategory(const CCategoryTable& category) override;
    // A report without categories still gets its prologue.
    void WriteClosing() override;

private:
    struct PropertyDetails {
        CString text[6];  // T1 to T6
        CString supplementalChoices;
        CString supplementalChosen;
    };
    PropertyDetails ReadPropertyDetails() const;
    void WritePrologueHead();
    void WritePropertyInformation(const PropertyDetails& details);
    void WriteInspectionDetailColumns(const PropertyDetails& details);
    void WritePurposeAndScope();
    void WriteTerminology();
    void WriteOneCellRow(const CString& rowStart, const CString& text);
    // The supplemental table's row definition and its rows of items.
    void WriteSupplementalRowDefinition();
    void WriteSupplementalRows(const CStringArray& items, const CString& chosen);
    // A step's picture, in a paragraph of its own below the step's row.
    void WriteStepPicture(const CString& path);
    // The formatted materials without "Description;" entries, escaped;
    // empty when nothing is left.
    CString MaterialsText(const CString& materials) const;

    int m_nInspectionID = 0;
    int m_nSection = 1;  // the prologue is section 1
    int m_bHeaderPending = TRUE;
    // A category ended: the next one starts a new section (the last one
    // ends the file without a break, which would add an empty page).
    bool m_bSectionBreakPending = false;
    int m_nReportKind = 0;
    CString m_strDocNumber;

    // Per category while the driver runs.
    CString m_strSupplementalChoices;
    CString m_strSupplementalChosen;
    CString m_strLimitations;
};
