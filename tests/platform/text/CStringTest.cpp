/*
 * Pins the behaviour of CString, FormatString and the small collections, mainly at the edges:
 * positions out of range, empty search texts, missing format arguments and malformed UTF-8. The
 * common rule is that bad input is clamped, ignored or replaced and never fails hard. Editing
 * methods change the string in place, so several tests carry one string through a chain of calls,
 * and the order of the lines matters.
 */
#include <gtest/gtest.h>

#include <QString>

#include "platform/text/CString.h"
#include "platform/text/Collections.h"

namespace {

struct SliceCase {
    const wchar_t* text;
    int first;
    int count;
    const wchar_t* mid;
};

TEST(CStringTest, MidClampsOutOfRangeArguments)
{
    // A negative start becomes 0 without shortening the count: from -3 with count 2 comes "ab". A
    // negative count gives nothing, and a start at or past the end gives an empty string.
    const SliceCase cases[] = {
        {L"abcdef", 2, 3, L"cde"}, {L"abcdef", -3, 2, L"ab"}, {L"abcdef", 4, 100, L"ef"}, {L"abcdef", 10, 2, L""},
        {L"abcdef", 2, -1, L""},   {L"", 0, 5, L""},          {L"abcdef", 6, 1, L""},     {L"abcdef", 0, 6, L"abcdef"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CString(c.text).Mid(c.first, c.count), c.mid) << c.first << "," << c.count;
    EXPECT_EQ(CString(L"abcdef").Mid(3), L"def");
    EXPECT_EQ(CString(L"abcdef").Mid(-1), L"abcdef");
}

TEST(CStringTest, LeftAndRightClamp)
{
    const CString s(L"hello");
    EXPECT_EQ(s.Left(2), L"he");
    EXPECT_EQ(s.Left(-1), L"");
    EXPECT_EQ(s.Left(99), L"hello");
    EXPECT_EQ(s.Right(3), L"llo");
    EXPECT_EQ(s.Right(-2), L"");
    EXPECT_EQ(s.Right(99), L"hello");
}

TEST(CStringTest, FindReturnsMinusOneWhenAbsentOrStartPastEnd)
{
    const CString s(L"a;b;c");
    EXPECT_EQ(s.Find(L';'), 1);
    EXPECT_EQ(s.Find(L';', 2), 3);
    EXPECT_EQ(s.Find(L';', 4), -1);
    EXPECT_EQ(s.Find(L';', 50), -1);
    EXPECT_EQ(s.Find(L"b;"), 2);
    EXPECT_EQ(s.Find(L"x"), -1);
    // An empty text is found at the position asked for, even at 5, the very end of the string.
    EXPECT_EQ(s.Find(L"", 5), 5);
    EXPECT_EQ(s.Find(L"c", 9), -1);
    EXPECT_EQ(s.ReverseFind(L';'), 3);
    EXPECT_EQ(s.ReverseFind(L'x'), -1);
    // The earliest position in the string wins, not the order of the set: "b" at 2 comes before
    // "c" at 4.
    EXPECT_EQ(s.FindOneOf(L"cb"), 2);
}

TEST(CStringTest, ReplaceRemoveInsertDelete)
{
    CString s(L"a--b--c");
    EXPECT_EQ(s.Replace(L"--", L"+"), 2);
    EXPECT_EQ(s, L"a+b+c");
    // An empty search text matches nothing; otherwise the replacement would have no end.
    EXPECT_EQ(s.Replace(L"", L"x"), 0);
    EXPECT_EQ(s.Replace(L"+", L""), 2);
    EXPECT_EQ(s, L"abc");
    EXPECT_EQ(s.Replace(L'b', L'B'), 1);
    EXPECT_EQ(s, L"aBc");
    EXPECT_EQ(s.Remove(L'B'), 1);
    EXPECT_EQ(s, L"ac");
    EXPECT_EQ(s.Insert(1, L'b'), 3);
    // A position past the end appends. Insert and Delete return the new length, not the number of
    // characters moved.
    EXPECT_EQ(s.Insert(99, L"de"), 5);
    EXPECT_EQ(s, L"abcde");
    EXPECT_EQ(s.Delete(1, 2), 3);
    EXPECT_EQ(s, L"ade");
    EXPECT_EQ(s.Delete(2, 99), 2);
    // Past the end nothing is removed, and the unchanged length of 2 comes back.
    EXPECT_EQ(s.Delete(9, 1), 2);
    EXPECT_EQ(s, L"ad");
}

TEST(CStringTest, TrimCaseAndCompare)
{
    CString s(L"  \t x y \r\n");
    EXPECT_EQ(s.Trim(), L"x y");
    CString t(L";;a;");
    EXPECT_EQ(t.TrimRight(L';'), L";;a");
    // Works on what TrimRight left, ";;a", since both change t itself.
    EXPECT_EQ(t.TrimLeft(L";"), L"a");
    CString u(L"MiXed É");
    // Uppercases a copy, so u keeps its mixed case for the next check, where folding must reach
    // beyond ASCII.
    EXPECT_EQ(CString(u).MakeUpper(), L"MIXED É");
    EXPECT_EQ(u.CompareNoCase(L"mixed é"), 0);
    EXPECT_LT(CString(L"abc").CompareNoCase(L"ABD"), 0);
    EXPECT_GT(CString(L"b").Compare(L"a"), 0);
    EXPECT_EQ(CString(L"b").Compare(L"b"), 0);
}

struct FormatCase {
    CString got;
    const wchar_t* want;
};

// A few results aren't obvious: -1 under %u wraps to 4294967295, and -0.25 with one decimal is an
// exact tie that goes to the even digit, -0.2. A CString can be passed for %s as it is, and a
// narrow string is read as UTF-8. An unknown conversion or a lone % at the end is kept as text.
TEST(CStringTest, FormatEachConversion)
{
    const CString name(L"Dwelling");
    const FormatCase cases[] = {
        {FormatString(L"%d|%i|%5d|%-5d|%05d", 42, -7, 3, 3, 12), L"42|-7|    3|3    |00012"},
        {FormatString(L"%u %x %X %02x", 4000000000u, 255, 255, 10), L"4000000000 ff FF 0a"},
        {FormatString(L"%u", -1), L"4294967295"},
        {FormatString(L"%f|%.2f|%6.1f", 1.5, 2.345, -0.25), L"1.500000|2.35|  -0.2"},
        {FormatString(L"%s=%c|%10s|%-4s.|%.3s", name, L'x', L"right", L"ab", L"truncate"),
         L"Dwelling=x|     right|ab  .|tru"},
        {FormatString(L"100%% of %s", L"it"), L"100% of it"},
        {FormatString(L"SELECT * FROM %s WHERE ID = %d", CString(L"Step"), 1001),
         L"SELECT * FROM Step WHERE ID = 1001"},
        {FormatString(L"%ld %lu", 5L, 6UL), L"5 6"},
        {FormatString(L"%s", "utf8 é"), L"utf8 é"},
        {FormatString(L"tail %"), L"tail %"},
        {FormatString(L"%q stays"), L"%q stays"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

// Missing texts become empty and missing numbers 0. %n, which in printf writes through a pointer,
// isn't carried out but shown, so five empty texts, "%n" and 0 give "%n0".
TEST(CStringTest, FormatWithMissingArgumentsNeverReadsPastThem)
{
    EXPECT_EQ(FormatString(L"%s and %s and %d", L"one"), L"one and  and 0");
    CString s;
    s.Format(L"%s%s%s%s%s%n%d");
    EXPECT_EQ(s, L"%n0");
    s.AppendFormat(L"-%d", 9);
    EXPECT_EQ(s, L"%n0-9");
}

TEST(CStringTest, Utf8AndQStringRoundTrip)
{
    const CString s(L"Crème brûlée – 🏠 \"q\" 100%");
    EXPECT_EQ(CString::FromUtf8(s.ToUtf8()), s);
    EXPECT_EQ(CString::FromQString(s.ToQString()), s);
    // C3 needs a continuation byte, and 28 isn't one: the lead byte becomes U+FFFD and the "("
    // survives. A sequence cut off at the end gives one U+FFFD per byte.
    EXPECT_EQ(CString::FromUtf8("\xC3\x28"), L"\xFFFD(");
    EXPECT_EQ(CString::FromUtf8("\xE2\x82"), L"\xFFFD\xFFFD");
}

// Qt's own conversion supplies the expected value, so ToQString must agree with it for plain
// ASCII, for characters beyond 16 bits and for a surrogate without its partner.
TEST(CStringTest, ToQStringDecodesAsTheFullDecoder)
{
    const std::wstring cases[] = {L"", L"Roof", L"Crème brûlée – \xFFFD \xFFFF", L"🏠 home", L"a\xD800b", L"\xDFFFz"};
    for (const std::wstring& text : cases) {
        SCOPED_TRACE(QString::fromStdWString(text).toStdString());
        EXPECT_EQ(CString(text.c_str()).ToQString(), QString::fromStdWString(text));
    }
}

TEST(CStringTest, EqualsQStringComparesLetterByLetter)
{
    // The pair makes lengths misleading: "\U0001F3E0x" has two wide characters and "ab" two
    // QString units, yet they differ. The last two houses share the high surrogate D83C and differ
    // only in the low one, DFE0 against DFE1. A null QString equals an empty text.
    const struct {
        const wchar_t* wide;
        QString shown;
        bool same;
    } cases[] = {
        {L"", QString(), true},
        {L"Roof", QStringLiteral("Roof"), true},
        {L"Roof", QStringLiteral("roof"), false},
        {L"Roof", QStringLiteral("Roo"), false},
        {L"\u00e9t\u00e9", QString::fromWCharArray(L"\u00e9t\u00e9"), true},
        {L"a\U0001F3E0", QString::fromWCharArray(L"a\U0001F3E0"), true},  // a surrogate pair in Qt
        {L"\U0001F3E0x", QStringLiteral("ab"), false},
        {L"\U0001F3E0", QString::fromWCharArray(L"\U0001F3E1"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CString(c.wide).EqualsQString(c.shown), c.same) << c.shown.toStdString();
}

TEST(CollectionsTest, ArraysIgnoreBadIndicesAndMapLooksUpExactly)
{
    CStringArray list;
    EXPECT_EQ(list.Add(L"a"), 0);
    EXPECT_EQ(list.Add(L"c"), 1);
    list.InsertAt(1, L"b");
    // Outside the three entries, so nothing is stored and the array doesn't grow.
    list.SetAt(7, L"ignored");
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetAt(1), L"b");
    EXPECT_EQ(list.GetAt(9), L"");
    // The count is cut to the three entries there are.
    list.RemoveAt(0, 5);
    EXPECT_TRUE(list.IsEmpty());

    CMapStringToString map;
    map.SetAt(L"Roof", L"1");
    // Keys are case-sensitive, so this adds a second entry and leaves "Roof" at "1".
    map[L"roof"] = L"2";
    CString value;
    ASSERT_TRUE(map.Lookup(L"Roof", value));
    EXPECT_EQ(value, L"1");
    EXPECT_FALSE(map.Lookup(L"ROOF", value));
    int seen = 0;
    // GetNextAssoc moves pos on and sets it to null after the last pair, which is why the loop has
    // no step of its own.
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString k, v;
        map.GetNextAssoc(pos, k, v);
        ++seen;
    }
    EXPECT_EQ(seen, 2);
}

}  // namespace
