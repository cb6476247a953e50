// The step sheet's save on a full disk: the step and its category's
// complete flag are written both or neither, whichever write fails.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "editor/step/CommentsPage.h"
#include "editor/step/StepSheetWindow.h"
#include "tests/editor/step/StepSheetFixture.h"
#include "tests/support/FullDisk.h"

TEST_F(StepSheetTest, ASaveOnAFullDiskKeepsTheStepAndItsCategoryFlagTogether)
{
    OpenSheet(kRoofCovering);
    // Every other step rated: rating this one completes the category.
    RunSql(INSPECTION_DATABASE, "UPDATE Step SET InspectResult = 'Good' WHERE StepID <> (SELECT StepID FROM Step"
                                " WHERE CategoryID = 900 ORDER BY StepNumber LIMIT 1)");
    ExpectAllOrNothing(
        device.HostPath("My Documents/Inspection_Data.cdb"), ui, 0,
        [&] {
            sheet = std::make_unique<CStepPropertySheet>(&frame);
            sheet->SetSteps(doc.m_pStep.get(), kRoofCovering, doc.m_pStep->GetRecordCount());
            sheet->m_nInspectionID = 1;
            sheet->m_strRating = L"Poor";
            sheet->Apply();
        },
        L"The step could not be saved. Nothing was changed.",
        [&] { return StepText("InspectResult", kRoofCovering) == "Poor" && CompleteFlag() == -1; });
}

// OK or ">>" on a full disk: the message says nothing was changed, and the
// sheet stays open on the step with the rating and comment as typed, so
// that a second try saves them.
TEST_F(StepSheetTest, ASaveThatFailsKeepsTheSheetOpenWithWhatWasTyped)
{
    OpenRoof();
    const std::filesystem::path file = device.HostPath("My Documents/Inspection_Data.cdb");
    for (const bool next : {false, true}) {
        RunSql(INSPECTION_DATABASE, "UPDATE Step SET InspectResult = '', Comments = ''");
        RunSql(INSPECTION_DATABASE, "UPDATE Category SET CompleteFlag = 0");
        const std::string before = DumpDatabase(file);
        long failedRuns = 0;
        SweepFailingWrites(
            [&] {
                OpenSheet(kRoofCovering);
                ui.QueueDialog([&](QDialog& window) {
                    QWidget& comments = *FindControl(window, CCommentsPage::IDD);
                    FindControl<QTabWidget>(window, CStepSheetWindow::IDC_TABS)->setCurrentWidget(&comments);
                    ChooseRating(comments, "Poor");
                    SetEditText(comments, CCommentsPage::IDC_COMMENT_EDIT, L"Shingles worn at the ridge.");
                    ClickButton(next ? comments : window, next ? CStepPage::IDC_NEXT_STEP : IDOK);
                    return window.result();
                });
                sheet->Run();
            },
            [&](bool failed) {
                if (!failed) {
                    EXPECT_EQ(StepText("InspectResult", kRoofCovering), "Poor") << next;
                    EXPECT_EQ(StepText("Comments", kRoofCovering), "Shingles worn at the ridge.") << next;
                    return true;
                }
                ++failedRuns;
                EXPECT_EQ(DumpDatabase(file), before) << next;
                EXPECT_NE(ui.Messages().back().text.Find(L"The step could not be saved."), -1)
                    << ui.Messages().back().text.ToUtf8() << " n=" << failedRuns;
                // Still open on the same step, with what was typed.
                EXPECT_EQ(sheet->GetResult(), CStepPropertySheet::RESULT_RUNNING) << next;
                EXPECT_EQ(sheet->CurrentRow(), kRoofCovering) << next;
                QWidget& comments = *FindControl(sheet->Window(), CCommentsPage::IDD);
                EXPECT_EQ(FindControl<QComboBox>(comments, CStepPage::IDC_RATING)->currentText(),
                          QStringLiteral("Poor"));
                EXPECT_EQ(FindControl<QPlainTextEdit>(comments, CCommentsPage::IDC_COMMENT_EDIT)->toPlainText(),
                          QStringLiteral("Shingles worn at the ridge."));
                return true;
            });
        EXPECT_GT(failedRuns, 0) << next;
    }
}
