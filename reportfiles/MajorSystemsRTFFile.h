// The major-systems report: every step of the inspection whose rating is a
// summary choice, grouped under its major system, in two-cell rows under
// the summary's opening titled "MAJOR SYSTEMS REPORT". Steps of categories
// marked not present take part; steps rated "Omit" never do.
#pragma once

#include "reportfiles/ReportRTFFile.h"

class CMajorSystemsRTFFile : public CReportRTFFile {
public:
    CMajorSystemsRTFFile();

    void WriteSummaryPrologue(const CString& title) override;
    void WriteSummarySectionHeader(const CString& title) override;
    // "MajorSystems_" + the document number + ".rtf".
    BOOL OpenReportFile() override;
    // Not used by this report: the opening is the summary's.
    void WritePrologue(const CString& title, const CString& comments) override;
    void WriteRowDefinition() override;
    // The system's heading; the comments are not written.
    void WriteSectionHeader(const CString& title, const CString& comments) override;
    // The number and title, then the rating and the whole comment; the
    // materials are not written.
    void WriteStepRow(const CString& number, const CString& title, const CString& rating, const CString& materials,
                      const CString& comments, BOOL bold, BOOL red) override;
    // This report has no pictures.
    void WritePicture(const CString& path, const CString& scaleX, const CString& scaleY) override;
    void WriteReport(CInspectionTable& inspection) override;

protected:
    void WriteMajorSystemStep(CStepTable& steps, int row) override;
    // A report with no listed step still gets its opening.
    void WriteClosing() override;

private:
    int m_bHeaderPending = TRUE;
    CString m_strDocNumber;

    // While the driver runs: the system of the last step and whether its
    // heading was written.
    CString m_strCurrentSystem;
    bool m_bSystemStarted = false;
    bool m_bSystemHeadingWritten = false;
};
