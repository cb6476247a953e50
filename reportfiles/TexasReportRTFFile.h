// What the two Texas reports (form REI 7A-0) share: the cover page with the
// "Prepared For:" table, the page header with the legend and the column
// heading, the page footer, and the row of the four check boxes I, NI, NP
// and R. Every text from the inspection, the owner or the options is
// escaped, and every control word before it ends with a blank.
#pragma once

#include "reportfiles/ReportRTFFile.h"

class CTexasReportRTFFile : public CReportRTFFile {
public:
    // The summary operations write nothing in these reports.
    void WriteSummaryPrologue(const CString& text) override;
    void WriteSummarySectionHeader(const CString& text) override;
    void SetReportKind(int kind) override;
    // The definition of the check-box row.
    void WriteRowDefinition() override;

protected:
    // The inspection report and the item list differ in details of the
    // cover page and the column heading.
    enum class TexasLayout { InspectionReport, ItemList };

    explicit CTexasReportRTFFile(TexasLayout layout);

    // The document tables and the cover page, up to the general comment.
    void WriteCoverPage();
    // The check-box row marked from the rating, and the spacer after it.
    void WriteCheckBoxRow(const CString& rating);
    // A 4-point paragraph. After a table row it also ends the table, so
    // that the next row, of other cells, starts a table of its own.
    void WriteSpacer();
    // The page header up to the paragraph where the item list places the
    // notice: "Report Identification", the address, the document number and
    // the page number.
    void WriteItemsHeaderStart();
    // The legend, the column heading, the empty title line and the end of
    // the page header group.
    void WriteItemsHeaderEnd();
    void WriteLegend();
    void WriteColumnHeadingRow();
    // "\par" and the page footer with the options' footer text.
    void WriteItemsFooter();
    void WriteItemsFooterGroup();

    int m_bHeaderPending = TRUE;
    int m_bFirstSection = TRUE;
    int m_nReportKind = 0;

private:
    void WriteCoverHeader();
    void WriteCoverFooter();
    void WritePreparedForTable();
    void WriteCoverTexts();
    bool IsItemList() const { return m_layout == TexasLayout::ItemList; }

    TexasLayout m_layout;
};
