// An imported inspection staged in the merge tables and merged into the live
// tables, as the import and the inspection list's merge use them.
#include <gtest/gtest.h>

#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/MergeCategoryTable.h"
#include "datastore/MergeInspectionTable.h"
#include "datastore/MergeStepTable.h"
#include "datastore/StepTable.h"
#include "tests/datastore/SchemaFixture.h"

namespace {

using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

// Copies every column but the identifier (column 0) between twin tables.
void CopyColumns(const CTableRecordset& from, CTableRecordset& to)
{
    // Starting at the second binding leaves the target's own identifier, given by AddNew,
    // untouched.
    const CColumnBinding* source = from.m_pFirstBinding->m_pNext;
    // Columns are paired by position, not by name, and the walk stops at the end of the shorter
    // list. Twin tables must therefore bind their columns in the same order.
    for (CColumnBinding* target = to.m_pFirstBinding->m_pNext; source && target;
         source = source->m_pNext, target = target->m_pNext) {
        // Only the source's type is looked at; the casts rely on the target member at the same
        // position having that type too.
        switch (source->m_vt) {
        case VT_I4:
        // A bit column is bound to an int member, so it is copied like an integer.
        case VT_BOOL:
            *static_cast<int*>(target->m_pMember) = *static_cast<const int*>(source->m_pMember);
            break;
        case VT_BSTR:
            *static_cast<CString*>(target->m_pMember) = *static_cast<const CString*>(source->m_pMember);
            break;
        case VT_DATE:
            *static_cast<SYSTEMTIME*>(target->m_pMember) = *static_cast<const SYSTEMTIME*>(source->m_pMember);
            break;
        default:
            // FAIL returns from this function only: the remaining columns stay uncopied and the
            // caller carries on with the test marked as failed.
            FAIL() << "unexpected column type " << source->m_vt;
        }
    }
}

class StagedMergeTest : public SchemaTest {
protected:
    StagedMergeTest()
    {
        // A counter row holds the last number given out, not the next one: from 1040 the first new
        // inspection becomes 1041.
        RunSql(INSPECTION_DATABASE,
               "INSERT INTO UniqueID VALUES ('Inspection', 1040), ('InspectionCategory', 2000), ('Step', 3000)");
    }
    long long Count(const std::string& table)
    {
        return QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM " + table);
    }

    // The import: an inspection, two categories, three steps.
    int Stage()
    {
        CMergeInspectionTable inspection;
        inspection.AddNew();
        // Both kinds of quote must survive being written, copied and read back.
        inspection.ClientName = L"O'Brien \"Ned\"";
        // The members of SYSTEMTIME are year, month, day of week, day, hour, minute. The 0 is
        // therefore the day of week and the 5 the day, which gives the "3/5/2006" checked after
        // the merge.
        inspection.InspectionDate = {2006, 3, 0, 5, 9, 7, 0, 0};
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(inspection.Update());
        CMergeCategoryTable categories;
        CMergeStepTable steps;
        for (const wchar_t* title : {L"Roof", L"Attic"}) {
            categories.AddNew();
            categories.InspectionID = inspection.InspectionID;
            categories.CategoryTitle = title;
            // The CString makes this a comparison of text; two plain wchar_t pointers would be
            // compared by address.
            categories.CategoryNumber = title == CString(L"Roof") ? L"1" : L"2";
            EXPECT_TRUE(categories.Update());
            for (int s = 0; s < (title == CString(L"Roof") ? 2 : 1); ++s) {
                steps.AddNew();
                // The category keeps its identifier after Update, so its steps can refer to it.
                steps.CategoryID = categories.CategoryID;
                steps.StepNumber.Format(L"%d", s + 1);
                steps.InspectResult = L"Good";
                steps.PictureBefore = 1;
                EXPECT_TRUE(steps.Update());
            }
        }
        return inspection.InspectionID;
    }

    // The merge: copy into the live tables, then delete what was staged.
    void Merge(int stagedID)
    {
        CMergeInspectionTable staged;
        ASSERT_TRUE(staged.SelectByID(stagedID));
        staged.GetRow(0);
        // Catches an empty result, where GetRow(0) has no row to load.
        ASSERT_TRUE(staged.HasCurrentRow());
        CInspectionTable live;
        live.AddNew();
        // Must follow AddNew, so that the live row already has its own identifier when the other
        // columns are filled in.
        CopyColumns(staged, live);
        ASSERT_TRUE(live.Update());

        CMergeCategoryTable stagedCategories;
        CMergeStepTable stagedSteps;
        CCategoryTable liveCategory;
        CStepTable liveStep;
        ASSERT_TRUE(stagedCategories.SelectByInspection(stagedID));
        Ints stagedCategoryIDs;
        for (int c = 0; c < stagedCategories.GetRecordCount(); ++c) {
            stagedCategories.GetRow(c);
            // Noted for the deletes after the loop, when the table object no longer stands on each
            // category in turn.
            stagedCategoryIDs.push_back(stagedCategories.CategoryID);
            liveCategory.AddNew();
            CopyColumns(stagedCategories, liveCategory);
            // CopyColumns also brought over the staged InspectionID, since only column 0 is
            // skipped. Without this line the live category would still point to 1041 instead of
            // 1042. The step's CategoryID below is replaced for the same reason.
            liveCategory.InspectionID = live.InspectionID;
            ASSERT_TRUE(liveCategory.Update());
            ASSERT_TRUE(stagedSteps.SelectByCategory(stagedCategories.CategoryID));
            for (int s = 0; s < stagedSteps.GetRecordCount(); ++s) {
                stagedSteps.GetRow(s);
                liveStep.AddNew();
                CopyColumns(stagedSteps, liveStep);
                liveStep.CategoryID = liveCategory.CategoryID;
                ASSERT_TRUE(liveStep.Update());
            }
        }
        // Steps go first, then categories, then the inspection, so no staged row loses its parent
        // before it is deleted itself.
        for (int id : stagedCategoryIDs)
            ASSERT_TRUE(stagedSteps.DeleteByCategory(id));
        ASSERT_TRUE(stagedCategories.DeleteByInspection(stagedID));
        // Selected and loaded again so that Delete has the staged inspection as its current row.
        ASSERT_TRUE(staged.SelectByID(stagedID));
        staged.GetRow(0);
        ASSERT_TRUE(staged.Delete());
    }
};

TEST_F(StagedMergeTest, StagedRowsCountApartFromLiveCategoriesAndSteps)
{
    const int stagedID = Stage();
    EXPECT_EQ(stagedID, 1041);
    CInspectionTable live;
    live.AddNew();
    // Staged and live inspections draw on one counter: 1041 went to the staged one, so the live
    // one gets 1042.
    EXPECT_EQ(live.InspectionID, 1042);

    CMergeCategoryTable categories;
    ASSERT_TRUE(categories.Open());
    // Staged categories and steps number themselves from 1000 and leave the live counters alone,
    // as the last check of this test shows.
    EXPECT_EQ(Numbers(categories, &CMergeCategoryTable::CategoryID), (Ints{1000, 1001}));
    CMergeStepTable steps;
    ASSERT_TRUE(steps.SelectByCategory(1000));
    EXPECT_EQ(Numbers(steps, &CMergeStepTable::StepID), (Ints{1000, 1001}));
    ASSERT_TRUE(steps.SelectByID(1002));
    // Step 1002 is the third one staged, the single step of the Attic category 1001.
    EXPECT_EQ(Numbers(steps, &CMergeStepTable::CategoryID), (Ints{1001}));
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT NextID FROM UniqueID WHERE TableName = 'InspectionCategory'"),
              2000);
}

TEST_F(StagedMergeTest, AMergedInspectionArrivesWholeAndLeavesNothingStaged)
{
    Merge(Stage());

    // Counts cannot be negative, so a sum of 0 means that each of the three tables is empty.
    EXPECT_EQ(Count("MERGE_Inspection") + Count("MERGE_Category") + Count("MERGE_Step"), 0);
    CInspectionTable inspections;
    ASSERT_TRUE(inspections.Open());
    ASSERT_EQ(inspections.GetRecordCount(), 1);
    inspections.GetRow(0);
    EXPECT_EQ(inspections.InspectionID, 1042);
    EXPECT_EQ(inspections.ClientName.ToUtf8(), "O'Brien \"Ned\"");
    EXPECT_EQ(inspections.DateText.ToUtf8(), "3/5/2006");

    CCategoryTable categories;
    ASSERT_TRUE(categories.SelectByInspection(1042));
    EXPECT_EQ(Texts(categories, &CCategoryTable::CategoryTitle), (Strings{"Roof", "Attic"}));
    // The live counter stood at 2000, so the staged 1000 and 1001 became 2001 and 2002.
    EXPECT_EQ(Numbers(categories, &CCategoryTable::CategoryID), (Ints{2001, 2002}));
    CStepTable steps;
    ASSERT_TRUE(steps.SelectByInspection(1042));
    EXPECT_EQ(steps.GetRecordCount(), 3);
    ASSERT_TRUE(steps.SelectByCategory(2001));
    EXPECT_EQ(Texts(steps, &CStepTable::StepNumber), (Strings{"1", "2"}));
    // Staged as 1, but a set bit column reads back as -1.
    EXPECT_EQ(Numbers(steps, &CStepTable::PictureBefore), (Ints{-1, -1}));
    EXPECT_EQ(Texts(steps, &CStepTable::InspectResult), (Strings{"Good", "Good"}));
}

}  // namespace
