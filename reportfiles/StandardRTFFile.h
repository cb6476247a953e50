// The default report writer: the inspection report in the layout of the
// inspection type's report style (4, 3 or 2 columns, French labels, running
// narrative, or one text per category), and the summary report of every
// inspection.
//
// Every text that comes from the inspection, the owner or the options is
// escaped before it is written, and every control word before such a text
// ends with a blank, so no text can change the document's structure.
#pragma once

#include "reportfiles/ReportRTFFile.h"

struct ReportCaptions;

class CStandardRTFFile : public CReportRTFFile {
public:
    CStandardRTFFile();

    void WriteSummaryPrologue(const CString& text) override;
    void WriteSummarySectionHeader(const CString& text) override;
    // "Inspection_" (kind 1) or "Summary_" + the document number + ".rtf".
    BOOL OpenReportFile() override;
    void WritePrologue(const CString& title, const CString& comments) override;
    void WriteRowDefinition() override;
    void WriteSectionHeader(const CString& title, const CString& comments) override;
    void WriteStepRow(const CString& number, const CString& title, const CString& rating, const CString& materials,
                      const CString& comments, BOOL bold, BOOL red) override;
    // A one-cell row holding the step's picture.
    void WritePicture(const CString& path, const CString& scaleX, const CString& scaleY) override;
    void WriteReport(CInspectionTable& inspection) override;
    void SetReportTitle(const CString& title) override;

    void SetRatingFilter(const CString& filter) { m_strRatingFilter = filter; }
    void SetIncludePictures(BOOL include) { m_bIncludePictures = include ? 1 : 0; }
    // One category of the "Full Narrative" layout: its title and text.
    void WriteHeader(const CString& title, const CString& text);
    // The logo of the page header.
    void WriteScaledPicture(const CString& path, const CString& scaleX, const CString& scaleY);

    const CString& GetReportTitle() const { return m_strReportTitle; }
    const CString& GetDocNumber() const { return m_strDocNumber; }
    bool IsHeaderPending() const { return m_bHeaderPending != 0; }

protected:
    void OnReportFileOpened() override;
    // Categories marked not present are left out.
    bool WritesCategory(const CCategoryTable& category) override;
    void BeginCategory(const CCategoryTable& category) override;
    void WriteCategoryStep(const CCategoryTable& category, const CStepTable& step, int index) override;
    void EndCategory(const CCategoryTable& category) override;
    // A report that wrote nothing still gets the summary opening.
    void WriteClosing() override;

private:
    bool IsSummaryStep(const CStepTable& step) const;
    void WriteInspectionStep(const CCategoryTable& category, const CStepTable& step, int index);
    void WriteSummaryStep(const CCategoryTable& category, const CStepTable& step);

    // Parts of the inspection report's opening.
    void WriteCompanyPageHeader();
    void WriteLogo();
    void WriteTableLayoutPages();
    void WriteNarrowLayoutPages(const CString& title);
    void WriteFirstPictureTag();
    void WriteColumnHeaderRow();

    // Parts of a category's section header.
    void WriteNarrativeHeading(const CString& title);
    void WriteNarrativeComments(const CString& comments);
    void WriteTableHeading(const CString& title);
    void WriteTableComments(const CString& comments);

    void WriteSummaryRow(const CString& number, const CString& title, const CString& rating, const CString& comments,
                         BOOL bold, BOOL red);
    void WriteNarrativeStep(const CString& title, const CString& rating, const CString& materials,
                            const CString& comments, BOOL bold, BOOL red);
    // Bold and then red where the step's rating choice asks for them.
    void WriteEmphasisStart(BOOL bold, BOOL red);
    CString FormatMaterials(const CString& materials) const;

    int m_bHeaderPending = TRUE;
    BYTE m_bIncludePictures = FALSE;
    CString m_strRatingFilter;
    CString m_strDocNumber;
    CString m_strReportTitle = L"EMPTY";

    // Per category while the driver runs.
    CString m_strCategoryText;
    bool m_bCategoryHeadingWritten = false;
    // Set while a step row is written whose picture follows: its paragraphs
    // keep with the next, so the row and its picture share a page.
    bool m_bRowKeepsWithPicture = false;
};
