#include <gtest/gtest.h>

#include "common/TakenTitles.h"

namespace {

TEST(TakenTitlesTest, ATitleIsTakenAtItsFirstWantedRowOnly)
{
    CTakenTitles titles;
    EXPECT_FALSE(titles.TakeFirst(L"Roof", false));  // not wanted: not taken either
    EXPECT_TRUE(titles.TakeFirst(L"Roof", true));
    EXPECT_FALSE(titles.TakeFirst(L"Roof", true));
    EXPECT_TRUE(titles.TakeFirst(L"roof", true));  // letter case counts
    EXPECT_TRUE(titles.TakeFirst(L"Exterior", true));
}

}  // namespace
