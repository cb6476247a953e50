// The step sheet's save on a full disk: the step and its category's
// complete flag are written both or neither, whichever write fails.
#include <gtest/gtest.h>

#include "tests/editor/step/StepSheetFixture.h"
#include "tests/support/FullDisk.h"

TEST_F(StepSheetTest, ASaveOnAFullDiskKeepsTheStepAndItsCategoryFlagTogether)
{
    OpenSheet(kRoofCovering);
    // Every other step rated: rating this one completes the category.
    RunSql(INSPECTION_DATABASE, "UPDATE Step SET InspectResult = 'Good' WHERE StepID <> (SELECT StepID FROM Step"
                                " WHERE CategoryID = 900 ORDER BY StepNumber LIMIT 1)");
    const std::string before = DumpDatabase(device.HostPath("My Documents/Inspection_Data.cdb"));
    size_t shownBefore = 0;
    long rolledBack = 0;
    SweepFailingWrites(
        [&] {
            shownBefore = ui.Messages().size();
            sheet = std::make_unique<CStepPropertySheet>(&frame);
            sheet->SetSteps(doc.m_pStep.get(), kRoofCovering, doc.m_pStep->GetRecordCount());
            sheet->m_nInspectionID = 1;
            sheet->m_strRating = L"Poor";
            sheet->Apply();
        },
        [&](bool failed) {
            const std::vector<RecordedMessage> messages = ui.Messages();
            if (failed && DumpDatabase(device.HostPath("My Documents/Inspection_Data.cdb")) == before) {
                ++rolledBack;
                EXPECT_EQ(messages.size(), shownBefore + 1);
                EXPECT_NE(messages.back().text.Find(L"The step could not be saved. Nothing was changed."), -1)
                    << messages.back().text.ToUtf8();
                return messages.size() == shownBefore + 1;
            }
            EXPECT_EQ(StepText("InspectResult", kRoofCovering), "Poor");
            EXPECT_EQ(CompleteFlag(), -1);
            return false;
        });
    EXPECT_GT(rolledBack, 0);
    EXPECT_EQ(StepText("InspectResult", kRoofCovering), "Poor");
}
