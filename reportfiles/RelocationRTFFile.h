// The relocation home inspection form, filled from one inspection: the first
// page with the GENERAL block and the form's instructions, four pages of
// rated sections and the summary page with the estimated repair costs.
//
// The form reads the inspection's categories and steps by position: the
// 0-based row of a category among the inspection's categories (by number,
// then title) and of a step among its category's steps (by step number), as
// the relocation template lays them out. A position the inspection does not
// have reads as an empty step.
//
// Every text of the inspection, the owner or the options is escaped before
// it is composed with control words, so no field can change the document's
// structure.
#pragma once

#include <memory>
#include <vector>

#include "reportfiles/ReportRTFFile.h"

class CCategoryTable;
class CStepTable;
// A section of the rated pages and one of its lines (RelocationPages.cpp).
struct RelocationSection;
struct RelocationLine;

class CRelocationRTFFile : public CReportRTFFile {
public:
    CRelocationRTFFile();
    ~CRelocationRTFFile() override;

    void WriteSummaryPrologue(const CString& text) override;
    void WriteSummarySectionHeader(const CString& text) override;
    void SetReportKind(int kind) override;
    // Proposes "Relocation1.rtf" whatever the inspection.
    BOOL OpenReportFile() override;
    // The document head and the page frame; the two texts are not used.
    void WritePrologue(const CString& title, const CString& comments) override;
    // The ten-cell box row of a form item.
    void WriteRowDefinition() override;
    void WriteSectionHeader(const CString& title, const CString& comments) override;
    void WriteStepRow(const CString& number, const CString& title, const CString& rating, const CString& materials,
                      const CString& comments, BOOL bold, BOOL red) override;
    void WritePicture(const CString& path, const CString& scaleX, const CString& scaleY) override;
    void WriteReport(CInspectionTable& inspection) override;

    // One bordered line across the page. The text is RTF: callers escape
    // every field in it. The size is in half-points ("24"), written as it is.
    void WriteBoxedLine(const CString& size, const CString& text);
    // One rated item of the current section: number, four boxes, the
    // materials, the label and the comments in bold.
    void WriteItemRow(const CString& number, const CString& label, int step);
    // A rated item followed by its age and design life, the comments of the
    // steps at age and life.
    void WriteItemAgeRow(const CString& number, const CString& label, int step, int age, int life);
    // The water-penetration question of a section.
    void WriteWaterLine(const CString& number, int category, int step);
    void WriteColumnCaption();
    // The step at those positions; empty texts where there is none.
    void LoadStep(int category, int step, CString& rating, CString& materials, CString& comments);

    // "[X] Yes [  ] No" when the text equals match exactly, else
    // "[  ] Yes [X] No".
    static void FormatYesNo(const CString& text, const CString& match, CString& out);
    // "[X]" when the text equals match exactly, else "[  ]".
    static void FormatCheckMark(const CString& text, const CString& match, CString& out);
    // The word when the text holds it anywhere, else an empty text.
    static void FindWord(const CString& text, const CString& word, CString& out);

    void WriteInstructionsPage();
    void WriteGeneralBlock();
    void WriteExteriorPage();
    void WriteStructurePage();
    void WriteSystemsPage();
    void WriteAmenitiesPage();
    void WriteSummaryPage(int inspectionID);

private:
    // A step of the current section, read by position.
    struct FormStep {
        CString rating;
        CString materials;
        CString comments;
    };
    // Makes the category at that position the current section and reads
    // its steps.
    void SelectSection(int category);
    // The current section's step at that position; empty where there is none.
    FormStep StepAt(int step) const;
    // A category that is there but has no steps writes no item rows.
    bool SectionHasNoSteps() const;
    void WriteBoxes(const CString& number, const FormStep& step, const CString& label);
    void WriteSections(const std::vector<RelocationSection>& sections);
    void WriteSectionLine(const RelocationLine& line, int category);

    // The answer texts of the section lines: comments and stored materials
    // escaped, a yes/no answer of the rating, a check mark for a material.
    CString C(int step) const;
    CString M(int step) const;
    CString YN(int step) const;
    CString X(int step, const wchar_t* word) const;

    void WriteEscaped(const CString& text) { WriteString(EscapeRTF(text)); }

    std::unique_ptr<CCategoryTable> m_pCategories;
    std::unique_ptr<CStepTable> m_pSteps;
    int m_nInspectionID = 0;
    int m_nOwnKind = 0;
    // The section the form reads: -1 while its category position is missing.
    int m_nSectionSteps = -1;
};
