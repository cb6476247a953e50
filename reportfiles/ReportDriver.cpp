// The report drivers the writers share.
#include <QWidget>

#include "common/TakenTitles.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/StepTable.h"
#include "common/ui/AppWindow.h"
#include "common/ui/ProgressDlg.h"
#include "reportfiles/ReportRTFFile.h"

bool CReportRTFFile::WritesCategory(const CCategoryTable&)
{
    return true;
}

void CReportRTFFile::BeginCategory(const CCategoryTable&)
{
}

void CReportRTFFile::WriteCategoryStep(const CCategoryTable&, const CStepTable&, int)
{
}

void CReportRTFFile::EndCategory(const CCategoryTable&)
{
}

// Runs a report by category: the file is opened, each accepted category is written as
// BeginCategory, its steps, then EndCategory, and FinishReport keeps or drops the result.
void CReportRTFFile::RunReportDriver(CInspectionTable& inspection)
{
    CProgressDlg progress;
    if (!OpenReportFile())
        return;
    OnReportFileOpened();
    ApplyReportOptions();

    CCategoryTable categories;
    categories.SelectWithContent(inspection.InspectionID);
    const int count = categories.GetRecordCount();

    ShowExportProgress(progress, count);

    CTakenTitles writtenTitles;
    bool cancelled = false;
    // A write failure ends the loop with cancelled still false, so FinishReport goes on to
    // CommitReportFile, which removes the temporary file and shows the error.
    for (int i = 0; i < count && !cancelled && !HasWriteFailed(); ++i) {
        categories.GetRow(i);
        // WritesCategory is worked out before TakeFirst runs, so it is asked for every category
        // reached, repeated titles included.
        if (writtenTitles.TakeFirst(categories.CategoryTitle, WritesCategory(categories))) {
            CStepTable steps;
            steps.SelectWithContent(categories.CategoryID);
            BeginCategory(categories);
            for (int j = 0; j < steps.GetRecordCount() && !cancelled; ++j) {
                steps.GetRow(j);
                WriteCategoryStep(categories, steps, j);
                cancelled = progress.CheckCancelButton();
            }
            // Also reached after a cancel among the steps, so each BeginCategory has its
            // EndCategory.
            EndCategory(categories);
        }
        progress.StepIt();
        progress.Redraw();
        // Not asked again once cancelled, as a second answer would overwrite the first.
        if (!cancelled)
            cancelled = progress.CheckCancelButton();
    }

    FinishReport(cancelled);
}

void CReportRTFFile::WriteMajorSystemStep(CStepTable&, int)
{
}

// The same course as RunReportDriver over one flat list of steps, without categories or title
// checks.
void CReportRTFFile::RunMajorSystemsDriver(CInspectionTable& inspection)
{
    CProgressDlg progress;
    if (!OpenReportFile())
        return;
    OnReportFileOpened();
    ApplyReportOptions();

    CStepTable steps;
    steps.SelectMajorSystems(inspection.InspectionID);
    const int count = steps.GetRecordCount();
    ShowExportProgress(progress, count);

    bool cancelled = false;
    for (int i = 0; i < count && !cancelled && !HasWriteFailed(); ++i) {
        steps.GetRow(i);
        WriteMajorSystemStep(steps, i);
        progress.StepIt();
        progress.Redraw();
        cancelled = progress.CheckCancelButton();
    }
    FinishReport(cancelled);
}

void CReportRTFFile::ShowExportProgress(CProgressDlg& progress, int count, const CString& caption)
{
    // repaint() draws at once, before the export loop keeps this thread busy.
    if (QWidget* view = GetActiveView())
        view->repaint();
    progress.Create(GetAppMainWindow());
    progress.SetRange(0, count);
    progress.SetStep(1);
    progress.SetWindowText(caption);
    progress.Redraw();
}

void CReportRTFFile::FinishReport(bool cancelled)
{
    if (cancelled) {
        DiscardReportFile();
        return;
    }
    // The closing text must come before the trailer, whose brace ends the document, and both
    // before the commit, which closes the file.
    WriteClosing();
    WriteTrailer();
    CommitReportFile();
}
