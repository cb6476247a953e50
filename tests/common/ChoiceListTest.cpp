/*
 * Checks FormatChoiceList against tables of stored lists and their printed sentences. A stored
 * list ends each entry with a semicolon; the printed one joins the entries with the delimiter and
 * a blank, then closes with a full stop and two blanks. Further tests vary the delimiter and check
 * that the input is not altered.
 */
#include <gtest/gtest.h>

#include "common/ChoiceList.h"

namespace {

struct ChoiceCase {
    const wchar_t* stored;
    const wchar_t* printed;
};

TEST(FormatChoiceListTest, WorkedTableWithCommaDelimiter)
{
    // A bracket group goes together with the semicolon right after it, which is why
    // Wood[12];Stone; runs together as WoodStone. The closing stop takes the place of the last
    // character, whatever it is: Slab prints as Sla and a stop.
    const ChoiceCase cases[] = {
        {L"Brick;Wood;Stone;", L"Brick, Wood, Stone.  "},
        {L"Brick;", L"Brick.  "},
        {L"Other:Stucco;", L"Stucco.  "},
        {L"Brick;Other:Stucco;Wood;", L"Brick, Stucco, Wood.  "},
        {L"Other:Brick;Other:Wood;", L"Brick, Wood.  "},
        {L"Brick;[12];Wood;", L"Brick, Wood.  "},
        {L"Brick;Wood;[12];", L"Brick, Wood.  "},
        {L"[12]Brick;Wood;", L"Brick, Wood.  "},
        {L"Brick;Wood[12];", L"Brick, Wood.  "},
        {L"Brick;Wood[12];Stone;", L"Brick, WoodStone.  "},
        {L"ab;", L"ab"},
        {L"Slab", L"Sla.  "},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatChoiceList(c.stored, L",").str(), c.printed) << c.stored;
}

TEST(FormatChoiceListTest, EdgeCases)
{
    const ChoiceCase cases[] = {
        {L";", L""},
        {L"Other:", L""},
        {L"Brick]Wood[1];", L"BrickWood.  "},  // a "]" before the first "[" goes alone
        {L"Brick]Wood;", L"Wood.  "},          // no "[" at all: a part from the start
        {L"Brick]x", L""},
        {L"]Brick;Wood;", L"Brick, Wood.  "},
        {L"other:Stucco;", L"other:Stucco.  "},  // lower case is no marker
        {L"Brick;other:Stucco;", L"Brick, other:Stucco.  "},
        {L"Brick;Other:Other:Wood;", L"Brick, Wood.  "},
        {L" Brick ;;Wood ;", L" Brick , , Wood .  "},  // nothing is trimmed, empty entries keep their delimiter
        {L"[1];", L""},
        {L"Brick;[a][b];Wood;", L"Brick, Wood.  "},
        {L"Brick;[12]Wood;", L"Brick, Wood.  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatChoiceList(c.stored, L",").str(), c.printed) << c.stored;
}

TEST(FormatChoiceListTest, DelimiterIsPrintedWithOneBlank)
{
    // The blank before the dash belongs to the delimiter, the one after it comes from the
    // function, so an empty delimiter still leaves one blank between entries.
    EXPECT_EQ(FormatChoiceList(L"Brick;Wood;Stone;", L" -").str(), L"Brick - Wood - Stone.  ");
    EXPECT_EQ(FormatChoiceList(L"Brick;Wood;", L"").str(), L"Brick Wood.  ");
}

TEST(FormatChoiceListTest, LeavesItsArgumentUnchanged)
{
    // Holds both an Other: marker and a bracket group, so removing either in place would show.
    const CString stored(L"Other:Brick;[1];");
    FormatChoiceList(stored, L",");
    EXPECT_EQ(stored.str(), L"Other:Brick;[1];");
}

}  // namespace
