// The import on a full disk: a file write made to fail at each point in
// turn; the inspection is staged whole or not at all, and one message says so.
#include <gtest/gtest.h>

#include "tests/exchange/ImportFixture.h"
#include "tests/support/FullDisk.h"

TEST_F(ImportTest, OnAFullDiskAnInspectionIsStagedWholeOrNotAtAll)
{
    const std::string file = Banner() + Company() + Inspection() + Category() + Step() + Category() + Step() + Step();
    const std::string before = DumpDatabase(device.HostPath("My Documents/Inspection_Data.cdb"));
    size_t shownBefore = 0;
    long rolledBack = 0;
    SweepFailingWrites(
        [&] {
            shownBefore = ui.Messages().size();
            ImportFile(file);
        },
        [&](bool failed) {
            const std::vector<RecordedMessage> messages = ui.Messages();
            if (failed && DumpDatabase(device.HostPath("My Documents/Inspection_Data.cdb")) == before) {
                ++rolledBack;
                EXPECT_EQ(messages.size(), shownBefore + 1);
                EXPECT_NE(messages.back().text.Find(L"The inspection could not be imported. Nothing was changed."), -1)
                    << messages.back().text.ToUtf8();
                return messages.size() == shownBefore + 1;
            }
            EXPECT_EQ(Count("MERGE_Inspection"), 1);
            EXPECT_EQ(Count("MERGE_Category"), 2);
            EXPECT_EQ(Count("MERGE_Step"), 3);
            return false;
        });
    EXPECT_GT(rolledBack, 0);
    EXPECT_EQ(Count("MERGE_Step"), 3);
}
