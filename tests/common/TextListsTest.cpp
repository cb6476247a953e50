/*
 * Checks the list helpers, which split, join and search string arrays, then the removal of a
 * leading bracket part and the parsing of dates. Small adapters turn standard vectors into string
 * arrays and back, so that the cases can be written as plain lists. The date cases also check
 * which fields of the caller's structure are overwritten and which are left alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DateParse.h"
#include "common/TextLists.h"

namespace {

CStringArray ArrayOf(const std::vector<std::wstring>& items)
{
    CStringArray list;
    for (const auto& item : items)
        list.Add(CString(item));
    return list;
}

std::vector<std::wstring> Split(const CString& text, const CString& separator)
{
    // The array starts with an old entry, so each case also proves that the split clears it first.
    CStringArray list = ArrayOf({L"left over"});
    SplitString(text, list, separator);
    std::vector<std::wstring> out;
    for (const CString& piece : list)
        out.push_back(piece.str());
    return out;
}

TEST(SplitStringTest, PiecesBetweenSeparators)
{
    using Pieces = std::vector<std::wstring>;
    EXPECT_EQ(Split(L"a;b;", L";"), (Pieces{L"a", L"b", L""}));
    EXPECT_EQ(Split(L"", L";"), Pieces{});
    // A text without the separator comes back as one piece, but an empty text gives none. An empty
    // separator never cuts.
    EXPECT_EQ(Split(L"abc", L";"), Pieces{L"abc"});
    EXPECT_EQ(Split(L";", L";"), (Pieces{L"", L""}));
    EXPECT_EQ(Split(L"a;;b", L";"), (Pieces{L"a", L"", L"b"}));
    EXPECT_EQ(Split(L"abc", L""), Pieces{L"abc"});
}

TEST(JoinStringArrayTest, SeparatorBetweenNeighboursOnly)
{
    EXPECT_EQ(JoinStringArray(ArrayOf({L"a", L"b"}), L";").str(), L"a;b");
    EXPECT_EQ(JoinStringArray(ArrayOf({}), L";").str(), L"");
    // Empty items still count as neighbours, so two of them give exactly one separator.
    EXPECT_EQ(JoinStringArray(ArrayOf({L"", L""}), L", ").str(), L", ");
    EXPECT_EQ(JoinStringArray(ArrayOf({L"only"}), L";").str(), L"only");
}

TEST(FindInStringArrayTest, FirstExactMatch)
{
    const CStringArray list = ArrayOf({L"Roof", L"roof", L"Roof"});
    EXPECT_EQ(FindInStringArray(list, L"Roof"), 0);
    EXPECT_EQ(FindInStringArray(list, L"roof"), 1);
    EXPECT_EQ(FindInStringArray(list, L"ROOF"), -1);
    EXPECT_EQ(FindInStringArray(ArrayOf({}), L""), -1);
}

TEST(StripBracketPrefixTest, RemovesALeadingBracketPart)
{
    // Only a bracket at the very start counts, and it ends at the first "]". The blank after it is
    // kept, and without a "]" nothing is removed.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"[3] Roof", L" Roof"},
        {L"Roof [3]", L"Roof [3]"},
        {L"[3 Roof", L"[3 Roof"},
        {L"[a]b]c", L"b]c"},
        {L"[]", L""},
        {L"", L""},
    };
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(StripBracketPrefix(text).str(), stripped) << text;
}

struct DateCase {
    const wchar_t* format;
    const wchar_t* text;
    WORD year, month, day;
};

TEST(ParseDateTest, MonthDayYearOnlyForDateOnly)
{
    // Fields that are not parsed keep the default 1066-7-10: "12/25" sets only the month, as no
    // second slash closes the day. In "1/2/3/4" the year reads as 3, and 70000 wraps to 70000 -
    // 65536 = 4464.
    const DateCase cases[] = {
        {L"Date Only", L"3/7/2004", 2004, 3, 7},  {L"Date Only", L"12/25", 1066, 12, 10},
        {L"Date Only", L"2004", 1066, 7, 10},     {L"Date Only", L"1/2/3/4", 3, 1, 2},
        {L"Date Only", L"x/y/z", 0, 0, 0},        {L"Date Only", L"1/2/70000", static_cast<WORD>(70000), 1, 2},
        {L"date only", L"3/7/2004", 1066, 7, 10}, {L"Date And Time", L"3/7/2004", 1066, 7, 10},
    };
    for (const auto& c : cases) {
        // The values set beforehand tell overwritten fields from untouched ones: hour and minute
        // must go from 9 to 0, while the fields holding 5 must keep it.
        SYSTEMTIME date;
        date.wHour = date.wMinute = 9;
        date.wDayOfWeek = date.wSecond = date.wMilliseconds = 5;
        ParseDate(c.format, c.text, date);
        EXPECT_EQ(date.wYear, c.year) << c.format << " " << c.text;
        EXPECT_EQ(date.wMonth, c.month) << c.text;
        EXPECT_EQ(date.wDay, c.day) << c.text;
        EXPECT_EQ(date.wHour, 0) << c.text;
        EXPECT_EQ(date.wMinute, 0) << c.text;
        EXPECT_EQ(date.wDayOfWeek, 5);
        EXPECT_EQ(date.wSecond, 5);
        EXPECT_EQ(date.wMilliseconds, 5);
    }
}

}  // namespace
