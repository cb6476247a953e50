/*
 * Exports reports as RTF, one file for each chosen kind of report. ExportRTF shows the dialog and
 * works either on the inspection already open or on every row of the table, where
 * ExportInspectionRTF loads each row by itself. Both ways pack the choices into RtfPartSettings,
 * choose a writer and end in WriteRtfPart, which repeats a part whose writing failed.
 */
#include "reportfiles/ExportRTF.h"

#include "datastore/InspectionTable.h"
#include "platform/ui/MessageBox.h"
#include "reportfiles/ExportRTFDlg.h"
#include "reportfiles/ReportKinds.h"
#include "reportfiles/RtfWriterFactory.h"
#include "reportfiles/StandardRTFFile.h"
#include "reportfiles/TexasInspectionRTFFile.h"

void WriteRtfPart(RtfWriter writer, const RtfPartSettings& settings, CInspectionTable& inspection)
{
    // A file that could not be written was said so; the same part is asked
    // for again until it is written or its save dialog is cancelled.
    for (;;) {
        // Each attempt gets a fresh writer, so no state of a failed one is carried over.
        std::unique_ptr<CReportRTFFile> file = CreateRtfWriter(writer);
        // The rating filter and the picture choice reach only the writers that have them, and here
        // only for the kind they belong to.
        if (auto* standard = dynamic_cast<CStandardRTFFile*>(file.get())) {
            if (settings.kind == RTF_KIND_SUMMARY)
                standard->SetRatingFilter(settings.ratingFilter);
            if (settings.kind == RTF_KIND_INSPECTION)
                standard->SetIncludePictures(settings.includePictures);
        }
        if (auto* texas = dynamic_cast<CTexasInspectionRTFFile*>(file.get()))
            texas->SetIncludePictures(settings.includePictures);
        // Title and kind are set before Setup and WriteReport run.
        file->SetReportTitle(settings.reportName);
        file->SetReportKind(settings.kind);
        file->Setup(inspection);
        file->WriteReport(inspection);
        // A cancelled save dialog ends the loop too, so the caller cannot tell it from a written
        // file.
        if (!file->HasWriteFailed())
            return;
    }
}

void ExportInspectionRTF(const CString& reportName, int row, int kind, const CString& ratingFilter,
                         BOOL includePictures, int layoutCode)
{
    CInspectionTable inspection;
    inspection.Open();
    // Rows count from 0, so a table of 5 takes 0 to 4; any other row ends quietly without a file.
    if (row < 0 || row >= inspection.GetRecordCount())
        return;
    inspection.GetRow(row);
    const RtfPartSettings settings{kind, reportName, ratingFilter, includePictures};
    WriteRtfPart(ChooseRtfWriter(kind, layoutCode, inspection.DocType, true), settings, inspection);
}

void ExportRTF(CInspectionTable& currentInspection)
{
    CExportRTFDlg dialog;
    // The layout comes from the current inspection and is used for all rows when every inspection
    // is exported, while the document type is read from each row.
    const int layoutCode = LayoutCodeOf(currentInspection.DocType);
    // Set before DoModal, so that the dialog starts out with this name.
    dialog.m_strReportName = currentInspection.DocType;
    if (dialog.DoModal() != IDOK)
        return;

    // Each part asks for its own file; a cancelled save dialog skips only
    // that part.
    const int kinds[] = {RTF_KIND_SUMMARY, RTF_KIND_MAJOR_SYSTEMS, RTF_KIND_INSPECTION};
    // Tells whether a kind was ticked; whatever is not the summary or the major systems counts as
    // the inspection report.
    auto chosen = [&dialog](int kind) {
        if (kind == RTF_KIND_SUMMARY)
            return dialog.m_bSummaryReport != 0;
        if (kind == RTF_KIND_MAJOR_SYSTEMS)
            return dialog.m_bMajorSystems != 0;
        return dialog.m_bInspectionReport != 0;
    };
    if (!dialog.IsAllInspections()) {
        for (int kind : kinds) {
            if (!chosen(kind))
                continue;
            const RtfPartSettings settings{kind, dialog.m_strReportName, dialog.m_strRatingFilter,
                                           dialog.IsIncludePictures()};
            WriteRtfPart(ChooseRtfWriter(kind, layoutCode, currentInspection.DocType, false), settings,
                         currentInspection);
        }
        return;
    }

    // Every inspection: the inspection report, the summary, the major systems.
    int count = 0;
    {
        // The inner block ends this table's life once the rows are counted, before
        // ExportInspectionRTF opens its own for each part.
        CInspectionTable inspections;
        inspections.Open();
        count = inspections.GetRecordCount();
    }
    const int allKinds[] = {RTF_KIND_INSPECTION, RTF_KIND_SUMMARY, RTF_KIND_MAJOR_SYSTEMS};
    // All parts of one inspection come before the next: 3 inspections with two kinds ticked ask
    // for 6 files. The count is taken once, and a row beyond the table by then is passed over by
    // the range check.
    for (int row = 0; row < count; ++row) {
        for (int kind : allKinds) {
            if (chosen(kind))
                ExportInspectionRTF(dialog.m_strReportName, row, kind, dialog.m_strRatingFilter,
                                    dialog.IsIncludePictures(), layoutCode);
        }
    }
}
