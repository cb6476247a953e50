// The Texas item list (form REI 7A-0): after the cover page with the logo,
// the general information of the steps whose major system begins "0", then
// the form's major systems "I. STRUCTURAL SYSTEMS" to "VI. OPTIONAL SYSTEMS",
// each with its lettered items. An item gathers the steps of its major
// system key ("1A-..."): the form's title and instructions, the check boxes
// marked for the whole item, and each step's name, materials and comments;
// a step whose major system holds "*" is a sub-item with boxes of its own.
// Every step of the inspection takes part but those rated "Omit".
#pragma once

#include "reportfiles/TexasReportRTFFile.h"

class CStepTable;

class CTexasMajorSystemsRTFFile : public CTexasReportRTFFile {
public:
    CTexasMajorSystemsRTFFile();

    // Always "TexasMajorSystems1.rtf".
    BOOL OpenReportFile() override;
    // The cover page; the two texts are not written.
    void WritePrologue(const CString& title, const CString& comments) override;
    // The major system's page header and heading, by its section key.
    void WriteSectionHeader(const CString& sectionKey, const CString& comments) override;
    // A further step of the open item; with a label, a sub-item row.
    void WriteStepRow(const CString& label, const CString& name, const CString& rating, const CString& materials,
                      const CString& comments, BOOL bold, BOOL red) override;
    // This report has no step pictures.
    void WritePicture(const CString& path, const CString& scaleX, const CString& scaleY) override;
    void WriteReport(CInspectionTable& inspection) override;

    // The first step of an item: its check boxes marked from the item mark,
    // the form's captions and the step's texts. The row stays open for the
    // item's further steps.
    void WriteItemRow(const CString& itemKey, const CString& name, const CString& sectionKey, const CString& itemMark,
                      const CString& materials, const CString& comments, BOOL bold, BOOL red);

protected:
    void WriteMajorSystemStep(CStepTable& steps, int row) override;
    // The cover page when nothing was written, and the end of an open item.
    void WriteClosing() override;

private:
    // One paragraph of the cover page for a step of section "0".
    void WriteGeneralInformation(const CStepTable& step);
    // The check boxes and the start of the three-cell item row up to its
    // last cell.
    void BeginItemRow(const CString& rating, const CString& label);
    void CloseItemRow();
    // The bold name and " -  " before a step's texts.
    void WriteNamePart(const CString& name);
    // The mark of the item that begins at row: its steps' ratings, read
    // ahead; the recordset is put back on row.
    CString ItemMarkAt(CStepTable& steps, int row) const;

    // While the driver runs.
    bool m_bInSection = false;  // the section of the last step is known
    CString m_strSection;
    bool m_bSectionOpen = false;  // its header is written
    bool m_bItemRowOpen = false;
    CString m_strItemSection;
    CString m_strItem;
    int m_nSubItem = 0;
    // The general comment's paragraph is ended before the first
    // general-information paragraph.
    bool m_bGeneralCommentEnded = false;
};
