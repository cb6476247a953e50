// The Saint Paul truth-in-sale disclosure report on the recording printer:
// the first page's reads of categories 7 and 0, its marks and its addresses.
#include <gtest/gtest.h>

#include "datastore/InspectionTable.h"
#include "forms/SaintPaulReport.h"
#include "tests/forms/FormFixture.h"
#include "tests/support/OwnerRecord.h"

namespace {

// Positions 0 to 15 with the step counts the form reads.
const std::vector<int> kSaintPaulSteps = {5, 6, 5, 7, 11, 8, 6, 8, 8, 6, 4, 4, 12, 6, 3, 12};

class SaintPaulTest : public FormTest {
protected:
    int AddSaintPaul(std::vector<int> steps = kSaintPaulSteps)
    {
        return AddFormInspection(L"St Paul - Truth in Sale", 60, steps);
    }
    void PrintForm(int inspectionID, int from = ALL_PAGES, int to = ALL_PAGES)
    {
        PrintOptions& options = Options(inspectionID);
        options.fromPage = from;
        options.toPage = to;
        CSaintPaulReport form(options);
        form.Print();
    }
};

TEST_F(SaintPaulTest, PageOneShowsTheSmokeDetectorCodesOfCategorySevenStepsFiveToSeven)
{
    const int id = AddSaintPaul();
    SetStep(id, 7, 5, L"M - Meets reqs", L"");
    SetStep(id, 7, 6, L"H - Hazardous", L"");
    PrintForm(id, 1, 1);

    const KitCall first = Drawn(L"M");
    const KitCall second = Drawn(L"H");
    const KitCall third = Drawn(L"<R7.7>");
    for (const KitCall& code : {first, second, third}) EXPECT_NEAR(Inches(code.rect.left), 1.8, 0.005);
    EXPECT_LT(first.rect.top, second.rect.top);
    EXPECT_LT(second.rect.top, third.rect.top);
    EXPECT_NEAR(Inches(Drawn(L"Properly located").rect.top) + 0.02, Inches(second.rect.top), 0.005);
    EXPECT_EQ(TimesDrawnWithin(L"<R7."), 1);
    EXPECT_EQ(TimesDrawn(L"Rev 1/2004"), 1);
}

struct MarkCase {
    const char* name;
    int step;  // of category 0: 0 the type of dwelling, 1 to 4 the restriction rows
    const wchar_t* rating;
    bool marked;
    const wchar_t* label;  // the type of dwelling box the mark belongs to
    double markX;
};

class SaintPaulMarkTest : public SaintPaulTest, public ::testing::WithParamInterface<MarkCase> {
protected:
    // The top of the word of restriction row 1 to 4 ("IS" or "HAS").
    int RowTop(int row) const
    {
        std::vector<int> tops;
        for (const KitCall& call : recorder->DrawnTexts())
            if (call.text == L"IS" || call.text == L"HAS") tops.push_back(call.rect.top);
        EXPECT_EQ(tops.size(), 4u);
        return row >= 1 && row <= static_cast<int>(tops.size()) ? tops[row - 1] : 0;
    }
};

TEST_P(SaintPaulMarkTest, OnlyTheExactChoiceTextMarksItsBox)
{
    const MarkCase& c = GetParam();
    const int id = AddSaintPaul();
    for (int k = 0; k <= 4; ++k) SetStep(id, 0, k, k == c.step ? c.rating : L"", L"");
    PrintForm(id, 1, 1);

    if (!c.marked) {
        EXPECT_EQ(TimesDrawn(L"X"), 0);
        return;
    }
    ASSERT_EQ(TimesDrawn(L"X"), 1);
    const KitCall mark = Drawn(L"X");
    EXPECT_NEAR(Inches(mark.rect.left), c.markX, 0.005);
    if (c.step == 0) {
        const double boxRaise = c.label == std::wstring(L"Duplex") ? 0.01 : 0.007;
        EXPECT_NEAR(Inches(mark.rect.top - Drawn(c.label).rect.top), boxRaise, 0.005);
    } else {
        EXPECT_NEAR(Inches(mark.rect.top - RowTop(c.step)), 0.01, 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaintPaulMarkTest,
    ::testing::Values(MarkCase{"SingleFamily", 0, L"Single Family", true, L"Single Family", 1.92},
                      MarkCase{"Townhouse", 0, L"Townhouse", true, L"Townhouse", 3.12},
                      MarkCase{"Condo", 0, L"Condo", true, L"Condo*", 4.27},
                      MarkCase{"Duplex", 0, L"Duplex", true, L"Duplex", 1.92},
                      MarkCase{"CondoLabelIsNoChoice", 0, L"Condo*", false, nullptr, 0},
                      MarkCase{"LowerCaseCondo", 0, L"condo", false, nullptr, 0},
                      MarkCase{"HeritageIs", 1, L"Is", true, nullptr, 0.75},
                      MarkCase{"VacantIs", 2, L"Is", true, nullptr, 0.75},
                      MarkCase{"PermitsHas", 3, L"Has", true, nullptr, 0.75},
                      MarkCase{"PermitsIsIsNoChoice", 3, L"Is", false, nullptr, 0},
                      MarkCase{"DuplexRowIs", 4, L"Is", true, nullptr, 0.75},
                      MarkCase{"UpperCaseIs", 1, L"IS", false, nullptr, 0},
                      MarkCase{"LowerCaseIs", 2, L"is", false, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaintPaulTest, AnInspectionWithTooFewCategoriesShowsNoOtherCategorysValues)
{
    // Category 0 has one step and there is no category 7: the smoke detector
    // codes and the restriction marks stay empty.
    const int id = AddSaintPaul({1, 6, 5});
    SetStep(id, 0, 0, L"Duplex", L"");
    PrintForm(id, 1, 1);

    EXPECT_EQ(TimesDrawn(L"X"), 1);
    EXPECT_EQ(TimesDrawnWithin(L"<R"), 0);
    EXPECT_EQ(TimesDrawn(L"*Hard-Wired    *"), 1);
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
}

TEST_F(SaintPaulTest, AnEmptyCityLineLeavesTheAddressAloneAndAShortPhoneIsNotPrinted)
{
    const int id = AddSaintPaul();
    RunSql(INSPECTION_DATABASE,
           L"UPDATE Inspection SET DwellingAddress = '12 Elm St', DwellingCSZ = '', ClientAddress = '4 Oak Ave', "
           L"ClientCSZ = 'Saint Paul MN 55101' WHERE InspectionID = ?",
           {id});
    StoreOwnerRecord(L"Pat Evaluator", L"", L"", L"555");
    PrintForm(id, 1, 1);

    EXPECT_NEAR(Inches(Drawn(L"12 Elm St").rect.left), 2.9, 0.005);
    EXPECT_NEAR(Inches(Drawn(L"4 Oak Ave Saint Paul MN 55101").rect.left), 2.0, 0.005);
    EXPECT_EQ(TimesDrawn(L"PHONE:"), 1);
    EXPECT_EQ(TimesDrawn(L"555"), 0);
    EXPECT_NEAR(Inches(Drawn(L"Pat Evaluator").rect.left), 1.5, 0.005);
}

}  // namespace
