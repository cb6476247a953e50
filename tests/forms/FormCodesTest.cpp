// Ratings turned into form codes, and dotted labels.
#include <gtest/gtest.h>

#include "forms/FormCodes.h"
#include "tests/support/CaseName.h"

namespace {

// Checks RateToFormCode through a table of ratings with their expected codes, and PadWithDots on a
// few labels. A rating is trimmed and matched exactly; one that matches nothing comes back as its
// trimmed text, not as an empty code.
struct CodeCase {
    const wchar_t* rating;
    const wchar_t* code;
};

class RateToFormCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(RateToFormCodeTest, GivesTheFormCode)
{
    EXPECT_EQ(RateToFormCode(GetParam().rating), CString(GetParam().code)) << CString(GetParam().rating).ToUtf8();
}

// " H - Hazardous" gives "H", while "h" and "m - meets reqs" come back unchanged because case
// counts. "B - Below reqs" is listed with one blank and with two, as both spellings must give "B".
INSTANTIATE_TEST_SUITE_P(Table, RateToFormCodeTest,
                         ::testing::Values(CodeCase{L"M - Meets reqs", L"M"}, CodeCase{L"C - Comments", L"C"},
                                           CodeCase{L"H - Hazardous", L"H"}, CodeCase{L"B - Below reqs", L"B"},
                                           CodeCase{L"B -  Below reqs", L"B"}, CodeCase{L"Yes", L"Y"},
                                           CodeCase{L"No", L"N"}, CodeCase{L"NV - Not Visible/Viewed", L"NV"},
                                           CodeCase{L"NA - Not Applicable", L"NA"},
                                           // white space on either side is trimmed, then compared exactly
                                           CodeCase{L" H - Hazardous", L"H"}, CodeCase{L"Yes\t ", L"Y"},
                                           CodeCase{L" yes", L"yes"}, CodeCase{L"h", L"h"},
                                           CodeCase{L"m - meets reqs", L"m - meets reqs"}, CodeCase{L"", L""},
                                           CodeCase{L"  150 ", L"150"}),
                         [](const auto& info) { return CaseName(info.index, info.param.rating); });

TEST(PadWithDotsTest, AddsABlankAndNMinusEightDotsAboveEight)
{
    // The dots depend on the number alone, not on the label's length: 9 gives one, 12 gives four
    // even after a long label, and 8 or less adds nothing, not even the blank.
    EXPECT_EQ(PadWithDots(L"Roof", 8), CString(L"Roof"));
    EXPECT_EQ(PadWithDots(L"Roof", 0), CString(L"Roof"));
    EXPECT_EQ(PadWithDots(L"Roof", 9), CString(L"Roof ."));
    EXPECT_EQ(PadWithDots(L"A much longer label", 12), CString(L"A much longer label ...."));
}

}  // namespace
