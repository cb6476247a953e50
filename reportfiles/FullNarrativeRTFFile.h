// The buyers-inspection report as running text: a first page with the
// inspection details, the house photo and the legal text; then the
// definitions of terms, the general comment and, for every present category
// with content, its title in bold, one paragraph of its steps' comments and
// the pictures tagged in them. No tables, ratings or materials.
//
// The categories are written only for the "Full Narrative" report style.
// Every text from the inspection, the owner or the options is escaped.
#pragma once

#include "reportfiles/ReportRTFFile.h"

class CFullNarrativeRTFFile : public CReportRTFFile {
public:
    CFullNarrativeRTFFile();

    // This writer writes no summary.
    void WriteSummaryPrologue(const CString& text) override;
    void WriteSummarySectionHeader(const CString& text) override;
    // "Inspection_" + the document number + ".rtf".
    BOOL OpenReportFile() override;
    // The document head, page header and footer, the first page and the
    // start of the second; the two texts are not written.
    void WritePrologue(const CString& title, const CString& comments) override;
    // No table rows, section headers or step pictures in this layout.
    void WriteRowDefinition() override {}
    void WriteSectionHeader(const CString&, const CString&) override {}
    void WriteStepRow(const CString&, const CString&, const CString&, const CString&, const CString&, BOOL,
                      BOOL) override
    {
    }
    void WritePicture(const CString&, const CString&, const CString&) override {}
    void WriteReport(CInspectionTable& inspection) override;
    // Kept, not printed.
    void SetReportTitle(const CString& title) override;

    // One category: its title in bold and its text.
    void WriteHeader(const CString& title, const CString& text);
    // The pictures tagged in a category's comments, each once, in the order
    // their tags first occur, each in a paragraph of its own.
    void WriteCommentPictures(const CString& text);
    // One embedded picture at the scales in percent.
    void WriteScaledPicture(const CString& path, const CString& scaleX, const CString& scaleY);

    const CString& GetReportTitle() const { return m_strReportTitle; }

protected:
    void OnReportFileOpened() override;
    // Categories marked not present are left out.
    bool WritesCategory(const CCategoryTable& category) override;
    void BeginCategory(const CCategoryTable& category) override;
    void WriteCategoryStep(const CCategoryTable& category, const CStepTable& step, int index) override;
    void EndCategory(const CCategoryTable& category) override;
    // A report without categories still gets its opening.
    void WriteClosing() override;

private:
    void WriteOpeningOnce();
    void WritePageHeader();
    void WriteSecondPageEnd();

    int m_bHeaderPending = TRUE;
    BYTE m_bIncludePictures = TRUE;
    CString m_strDocNumber;
    CString m_strReportTitle = L"EMPTY";

    // The joined comments of the category being written.
    CString m_strCategoryText;
};
