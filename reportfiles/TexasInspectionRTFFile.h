// The Texas property inspection report (form REI 7A-0): the cover page,
// then for every category with content (those marked not present too) its
// page header and title, and for every step with content not rated "Omit"
// the check-box row and the item row with the step's number, title,
// materials and comments; with pictures included, the step's picture in a
// row of its own.
#pragma once

#include "reportfiles/TexasReportRTFFile.h"

class CTexasInspectionRTFFile : public CTexasReportRTFFile {
public:
    CTexasInspectionRTFFile();

    // Always "TexasInspection1.rtf".
    BOOL OpenReportFile() override;
    // The cover page; the two texts are not written.
    void WritePrologue(const CString& title, const CString& comments) override;
    // The category's page header and title; its comments are not written.
    void WriteSectionHeader(const CString& title, const CString& comments) override;
    void WriteStepRow(const CString& number, const CString& title, const CString& rating, const CString& materials,
                      const CString& comments, BOOL bold, BOOL red) override;
    void WritePicture(const CString& path, const CString& scaleX, const CString& scaleY) override;
    void WriteReport(CInspectionTable& inspection) override;

    void SetIncludePictures(BOOL include) { m_bIncludePictures = include ? 1 : 0; }

protected:
    void WriteCategoryStep(const CCategoryTable& category, const CStepTable& step, int index) override;
    // A report without a category still gets its cover page.
    void WriteClosing() override;

private:
    BYTE m_bIncludePictures = FALSE;
};
