/*
 * Checks the conversions between text and numbers or flags at their edges: leading blanks,
 * trailing text, missing digits and values out of range. The table tests compare exactly, without
 * a tolerance, because the precision of the result is part of what they check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/Conversions.h"

namespace {

struct LongCase {
    const wchar_t* text;
    LONG value;
};

TEST(StringToLongTest, ReadsTheIntegerAtTheStart)
{
    // A sign counts only with a digit directly after it, so "- 5" gives 0. Values beyond the range
    // of LONG stop at its nearest limit instead of wrapping round.
    const LongCase cases[] = {
        {L"abc", 0},
        {L"", 0},
        {L" -42x", -42},
        {L"12;Scaling=100", 12},
        {L"+7", 7},
        {L"\t 9", 9},
        {L"- 5", 0},
        {L"007", 7},
        {L"99999999999", std::numeric_limits<LONG>::max()},
        {L"-2147483648", std::numeric_limits<LONG>::min()},
        {L"-99999999999", std::numeric_limits<LONG>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringToLong(c.text), c.value) << c.text;
}

struct DoubleCase {
    const wchar_t* text;
    double value;
};

TEST(StringToDoubleTest, ReadsInSinglePrecision)
{
    // The expected 0.1 and 0.001 are floats widened to double, since the nearest double would not
    // compare equal. An exponent without digits is left out: "1e" reads as 1.
    const DoubleCase cases[] = {
        {L"2.5", 2.5},
        {L"0.1", static_cast<double>(0.1f)},
        {L"", 0.0},
        {L"x", 0.0},
        {L" -1.5e2x", -150.0},
        {L"1e", 1.0},
        {L"3E+1", 30.0},
        {L".5", 0.5},
        {L"5.", 5.0},
        {L".", 0.0},
        {L"1e-50", 0.0},
        {L"0.000001e3", static_cast<double>(0.001f)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringToDouble(c.text), c.value) << c.text;
    EXPECT_NE(StringToDouble(L"0.1"), 0.1);
}

TEST(StringToDoubleTest, TooLargeGivesInfinity)
{
    // 1e40 fits a double but not a float, whose largest value is about 3.4e38, so infinity is
    // right only for single precision.
    EXPECT_EQ(StringToDouble(L"1e40"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(StringToDouble(L"-5e99999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(StringToDouble(L"0.0001e-99999"), 0.0);
}

TEST(ConversionsTest, IntegerAndFlagTexts)
{
    EXPECT_EQ(IntToString(0).str(), L"0");
    EXPECT_EQ(IntToString(-17).str(), L"-17");
    EXPECT_EQ(IntToString(std::numeric_limits<LONG>::min()).str(), L"-2147483648");

    EXPECT_EQ(BoolToString(1).str(), L"TRUE");
    EXPECT_EQ(BoolToString(-1).str(), L"TRUE");
    EXPECT_EQ(BoolToString(0).str(), L"FALSE");
    // 256 has a zero low byte and gives FALSE, so a plain test for nonzero would not pass here.
    EXPECT_EQ(BoolToString(256).str(), L"FALSE");

    EXPECT_TRUE(IsTRUE(L"TRUE"));
    EXPECT_FALSE(IsTRUE(L"True"));
    EXPECT_FALSE(IsTRUE(L"TRUE "));
    EXPECT_FALSE(IsTRUE(L""));
}

}  // namespace
