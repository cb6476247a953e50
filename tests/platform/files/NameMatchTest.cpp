/*
 * Checks wildcard matching, comparison and folding of file names, where letter case must not
 * count, for accented letters as well as ASCII.
 */
#include <gtest/gtest.h>

#include "platform/files/NameMatch.h"

namespace {

struct WildcardCase {
    const wchar_t* name;
    const wchar_t* pattern;
    bool matches;
};

TEST(NameMatchTest, WildcardsIgnoreLetterCase)
{
    // A pattern must cover the whole name, so *.jpg refuses x.jpg.txt. A star must be able to try
    // again: in abcbc against a*bc, stopping at the first bc leaves bc over, so the star has to
    // take it and match the second. *.* also accepts a name without a dot.
    const WildcardCase cases[] = {
        {L"a.jpg", L"*.jpg", true},
        {L"B.JPG", L"*.jpg", true},
        {L"c.jpeg", L"*.jpg", false},
        {L"x.jpg.txt", L"*.jpg", false},
        {L"x.jpg.jpg", L"*.jpg", true},
        {L"a.jpg", L"?.jpg", true},
        {L"ab.jpg", L"?.jpg", false},
        {L"README", L"*.*", true},
        {L"README", L"*", true},
        {L"", L"*", true},
        {L"", L"?", false},
        {L"abc", L"a*c", true},
        {L"abcbc", L"a*bc", true},
        {L"abcb", L"a*bc", false},
        {L"Template_Data.cdb", L"template*.CDB", true},
        {L"\u00c9t\u00e9.txt", L"\u00e9T\u00c9*", true},
        {L"abc", L"abc", true},
        {L"abc", L"ab", false},
        {L"ab", L"abc", false},
        {L"a.b", L"**.?", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(NameMatchTest, ComparisonIgnoresCaseBeyondAscii)
{
    EXPECT_TRUE(SameNameNoCase(L"My Documents", L"MY DOCUMENTS"));
    EXPECT_TRUE(SameNameNoCase(L"\u00e9t\u00e9", L"\u00c9T\u00c9"));
    EXPECT_FALSE(SameNameNoCase(L"a.jpg", L"a.jpeg"));
    // By character code B (66) comes before a (97); a negative result needs both folded first.
    EXPECT_LT(CompareNamesNoCase(L"a.jpg", L"B.jpg"), 0);
    EXPECT_EQ(FoldNameCase(L"Owner"), FoldNameCase(L"OWNER"));
}

}  // namespace
