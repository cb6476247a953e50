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
