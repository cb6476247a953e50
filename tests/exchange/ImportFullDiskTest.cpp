// The import on a full disk: a file write made to fail at each point in
// turn; the inspection is staged whole or not at all, and one message says so.
#include <gtest/gtest.h>

#include "tests/exchange/ImportFixture.h"
#include "tests/support/FullDisk.h"

TEST_F(ImportTest, OnAFullDiskAnInspectionIsStagedWholeOrNotAtAll)
{
    const std::string file = Banner() + Company() + Inspection() + Category() + Step() + Category() + Step() + Step();
    ExpectAllOrNothing(
        device.HostPath("My Documents/Inspection_Data.cdb"), ui, 0, [&] { ImportFile(file); },
        L"The inspection could not be imported. Nothing was changed.",
        [&] { return Count("MERGE_Inspection") == 1 && Count("MERGE_Category") == 2 && Count("MERGE_Step") == 3; });
}
