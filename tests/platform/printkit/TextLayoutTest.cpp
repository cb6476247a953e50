/*
 * Checks how LayoutText splits a text into lines and places them in a rectangle under the DrawText
 * format flags. The table of cases and the small measuring tests use FixedFontMeasure, whose equal
 * character widths let the expected pixels be worked out by hand. The last test wraps a long text
 * in real fonts through QtFontMeasure, where widths aren't known beforehand, so it checks a
 * property of the result instead: no line could have taken one more word.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <algorithm>
#include <iterator>

#include "platform/printkit/FixedFontMeasure.h"
#include "platform/printkit/QtFontMeasure.h"
#include "platform/printkit/TextLayout.h"
#include "tests/support/CaseName.h"

namespace {

// Characters 20 pixels wide, lines 40 pixels tall.
LOGFONT Font40()
{
    LOGFONT font;
    // The width of 20 is half this height, a relation the metrics test below pins; changing either
    // moves the expected positions in this file.
    font.lfHeight = -40;
    return font;
}

// One expected line. left and top are in the same coordinates as the rectangle, not offsets inside
// it, so an unmoved first line stands at (100, 50).
struct LineExpect {
    std::wstring text;
    int left;
    int top;
};

struct LayoutCase {
    // Printed when a check fails and turned into the test's name by CaseName. GoogleTest refuses
    // duplicate names within a suite, so each case needs wording of its own.
    const char* what;
    std::wstring text;
    RECT rect;
    UINT format;
    std::vector<LineExpect> lines;
    // Distance from the rectangle's top to the bottom of the last line, so it includes the gap
    // that vertical placement leaves above. For the bottom case that is 210 + 40 - 50 = 200, not
    // the 40 of the line itself.
    int height;
};

class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayoutTest, PlacesEveryLine)
{
    const LayoutCase& c = GetParam();
    const FixedFontMeasure font(Font40());
    const TextLayout layout = LayoutText(c.text, c.rect, c.format, font);
    // Has to be an ASSERT: the loop below indexes layout.lines by the expected count and would run
    // past the end if fewer lines came back.
    ASSERT_EQ(layout.lines.size(), c.lines.size()) << c.what;
    for (size_t i = 0; i < c.lines.size(); ++i) {
        EXPECT_EQ(layout.lines[i].Text(), c.lines[i].text) << c.what << " line " << i;
        EXPECT_EQ(layout.lines[i].left, c.lines[i].left) << c.what << " line " << i;
        EXPECT_EQ(layout.lines[i].top, c.lines[i].top) << c.what << " line " << i;
    }
    EXPECT_EQ(layout.height, c.height) << c.what;
}

// Also 200 tall, room for five lines. The corner is away from the origin, so a position computed
// without adding rect.left or rect.top shows up as a wrong number.
const RECT kBox{100, 50, 300, 250};  // 200 wide: ten characters

// The positions follow from the free space. "abc" is 60 wide, which leaves 140: centred it starts
// at 100 + 70 = 170, right-aligned at 300 - 60 = 240. Two wrapped lines are 80 tall and leave 120,
// so vertical centring starts them at 50 + 60 = 110 and the height becomes 60 + 80 = 140. Centring
// across works per line: "aaaa bbbb" (180) starts at 110, "cc" (40) at 180.
INSTANTIATE_TEST_SUITE_P(
    Flags, TextLayoutTest,
    ::testing::Values(
        LayoutCase{"left", L"abc", kBox, DT_SINGLELINE, {{L"abc", 100, 50}}, 40},
        LayoutCase{"centre", L"abc", kBox, DT_SINGLELINE | DT_CENTER, {{L"abc", 170, 50}}, 40},
        LayoutCase{"right", L"abc", kBox, DT_SINGLELINE | DT_RIGHT, {{L"abc", 240, 50}}, 40},
        LayoutCase{"vertical centre", L"abc", kBox, DT_SINGLELINE | DT_VCENTER, {{L"abc", 100, 130}}, 120},
        LayoutCase{"bottom", L"abc", kBox, DT_SINGLELINE | DT_BOTTOM, {{L"abc", 100, 210}}, 200},
        LayoutCase{"single line runs past the edge",
                   L"abcdefghijklmno",
                   kBox,
                   DT_SINGLELINE,
                   {{L"abcdefghijklmno", 100, 50}},
                   40},
        LayoutCase{
            "single line drops line breaks", L"ab\r\ncd", kBox, DT_SINGLELINE | DT_WORDBREAK, {{L"abcd", 100, 50}}, 40},
        LayoutCase{"line breaks without wrapping",
                   L"one\r\ntwo\nthree\rfour",
                   kBox,
                   0,
                   {{L"one", 100, 50}, {L"two", 100, 90}, {L"three", 100, 130}, {L"four", 100, 170}},
                   160},
        LayoutCase{"a break at the end adds no line", L"one\r\n", kBox, 0, {{L"one", 100, 50}}, 40},
        LayoutCase{"empty lines count",
                   L"one\r\n\r\ntwo",
                   kBox,
                   0,
                   {{L"one", 100, 50}, {L"", 100, 90}, {L"two", 100, 130}},
                   120},
        LayoutCase{"wrap at blanks, blanks at the wrap dropped",
                   L"aaaa bbbb cccc dd",
                   kBox,
                   DT_WORDBREAK,
                   {{L"aaaa bbbb", 100, 50}, {L"cccc dd", 100, 90}},
                   80},
        LayoutCase{"a word exactly the width fits",
                   L"aaaaaaaaaa b",
                   kBox,
                   DT_WORDBREAK,
                   {{L"aaaaaaaaaa", 100, 50}, {L"b", 100, 90}},
                   80},
        LayoutCase{"a word wider than the box is broken",
                   L"x abcdefghijklmnopqrstuvw",
                   kBox,
                   DT_WORDBREAK,
                   {{L"x", 100, 50}, {L"abcdefghij", 100, 90}, {L"klmnopqrst", 100, 130}, {L"uvw", 100, 170}},
                   160},
        LayoutCase{"wrapped lines centred each",
                   L"aaaa bbbb cc",
                   kBox,
                   DT_WORDBREAK | DT_CENTER,
                   {{L"aaaa bbbb", 110, 50}, {L"cc", 180, 90}},
                   80},
        LayoutCase{"wrapped block centred vertically",
                   L"aaaa bbbb cc",
                   kBox,
                   DT_WORDBREAK | DT_VCENTER,
                   {{L"aaaa bbbb", 100, 110}, {L"cc", 100, 150}},
                   140},
        LayoutCase{"hard breaks inside wrapping",
                   L"aa\r\nbbbb cccc dddd",
                   kBox,
                   DT_WORDBREAK,
                   {{L"aa", 100, 50}, {L"bbbb cccc", 100, 90}, {L"dddd", 100, 130}},
                   120},
        LayoutCase{"prefix: && shows &, & dropped", L"A&&B &C", kBox, DT_SINGLELINE, {{L"A&B C", 100, 50}}, 40},
        LayoutCase{
            "no prefix keeps every &", L"A&&B &C", kBox, DT_SINGLELINE | DT_NOPREFIX, {{L"A&&B &C", 100, 50}}, 40},
        LayoutCase{"empty text", L"", kBox, DT_WORDBREAK, {}, 0}),
    [](const auto& info) { return CaseName(info.param.what); });

// "aaaa bbbb" is the widest line with nine characters, and the blank dropped at the wrap doesn't
// count. needed keeps the rectangle's left and top and moves only right and bottom, giving 280 and
// 130.
TEST(TextLayoutMeasure, CalcRectIsTheWidestLineAndAllLines)
{
    const FixedFontMeasure font(Font40());
    const TextLayout layout = LayoutText(L"aaaa bbbb cc", kBox, DT_WORDBREAK | DT_CALCRECT | DT_VCENTER, font);
    EXPECT_EQ(layout.needed.left, 100);
    EXPECT_EQ(layout.needed.top, 50);
    EXPECT_EQ(layout.needed.right, 100 + 9 * 20);
    EXPECT_EQ(layout.needed.bottom, 50 + 80);
    EXPECT_EQ(layout.height, 80);  // measuring ignores the vertical placement
}

// Stops are counted from the start of the line, not from the left edge of the page. "ab" ends at
// 40 and its tab goes to 160; "c" ends at 180, so the first of the two tabs goes to 320 and the
// second to 480.
TEST(TextLayoutMeasure, TabsExpandToStopsOfEightCharacters)
{
    const FixedFontMeasure font(Font40());  // stops every 160 pixels
    const TextLayout layout = LayoutText(L"ab\tc\t\td", kBox, DT_SINGLELINE | DT_EXPANDTABS, font);
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& runs = layout.lines[0].runs;
    // Tabs make no run of their own: only "ab", "c" and "d" are left, each with its own x.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].x, 100);
    EXPECT_EQ(runs[1].x, 100 + 160);
    EXPECT_EQ(runs[2].x, 100 + 480);
    EXPECT_EQ(layout.lines[0].width, 480 + 20);
}

// Four characters of 20 pixels give 80. With DT_EXPANDTABS the same text would reach the stop at
// 160 and measure 180.
TEST(TextLayoutMeasure, WithoutExpandTabsATabIsOneCharacter)
{
    const FixedFontMeasure font(Font40());
    const TextLayout layout = LayoutText(L"ab\tc", kBox, DT_SINGLELINE | DT_CALCRECT, font);
    EXPECT_EQ(layout.needed.right - layout.needed.left, 80);
}

TEST(TextLayoutMeasure, WrappingCountsExpandedTabs)
{
    const FixedFontMeasure font(Font40());
    // "a" + tab reaches 160; "a\tbbb" is 220 wide, past the 200 of the box.
    const TextLayout layout = LayoutText(L"a\tbbb", kBox, DT_WORDBREAK | DT_EXPANDTABS, font);
    // The tab at the wrap is dropped just as a blank would be, so neither line's text holds it.
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].Text(), L"a");
    EXPECT_EQ(layout.lines[1].Text(), L"bbb");
}

// The sign of lfHeight makes no difference here, and zero stands for a default height of 50.
TEST(FixedFontMeasureTest, MetricsFollowTheCharacterHeight)
{
    struct Case {
        LONG lfHeight;
        LONG height, ascent, descent, width;
    };
    // Ascent and descent add up to the height, also when it doesn't divide evenly: 41 gives 33 +
    // 8. The width is half the height rounded down, 41 giving 20, but never below one pixel, which
    // the height of 1 shows.
    const Case cases[] = {{-41, 41, 33, 8, 20}, {41, 41, 33, 8, 20}, {0, 50, 40, 10, 25}, {-1, 1, 1, 0, 1}};
    for (const Case& c : cases) {
        LOGFONT description;
        description.lfHeight = c.lfHeight;
        const FixedFontMeasure font(description);
        EXPECT_EQ(font.Metrics().tmHeight, c.height) << c.lfHeight;
        EXPECT_EQ(font.Metrics().tmAscent, c.ascent) << c.lfHeight;
        EXPECT_EQ(font.Metrics().tmDescent, c.descent) << c.lfHeight;
        EXPECT_EQ(font.TextWidth(L"abc"), 3 * c.width) << c.lfHeight;
    }
}

}  // namespace

// Each wrapped line of text, measured whole, fits the width, and the line
// with the next word added (with the blanks or tabs before it) does not; no
// word is lost.
static void ExpectLongestLines(const std::wstring& text, const QtFontMeasure& font, int width)
{
    // Tall enough that the height plays no part; only the width limits the lines.
    const RECT rect{0, 0, width, 100000};
    const TextLayout layout = LayoutText(text, rect, DT_WORDBREAK | DT_NOPREFIX, font);
    // With a single line the check for a longer line would never run and the test would prove
    // nothing.
    ASSERT_GT(layout.lines.size(), 1u);
    // End of the previous line within text. Searching from here keeps a repeated word from
    // matching an earlier place.
    size_t at = 0;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const std::wstring line = layout.lines[i].Text();
        const size_t start = text.find(line, at);
        ASSERT_NE(start, std::wstring::npos)
            << "a word was lost before: " << QString::fromStdWString(line).toStdString();
        // Only blanks and tabs may lie between two lines. If a word had been skipped, the first
        // character that is neither would come before start.
        ASSERT_EQ(text.find_first_not_of(L" \t", at), start) << "a word was lost before line " << i;
        EXPECT_LE(font.TextWidth(line), width) << QString::fromStdWString(line).toStdString();
        at = start + line.size();
        if (i + 1 < layout.lines.size()) {
            const size_t nextWord = text.find_first_not_of(L" \t", at);
            // The last word may have no separator after it; find_first_of then gives npos, which
            // min turns into the end of the text.
            const size_t nextEnd = std::min(text.find_first_of(L" \t", nextWord), text.size());
            // Cut from the original text, so the real separators between the line and its next
            // word are measured too.
            const std::wstring longer = text.substr(start, nextEnd - start);
            EXPECT_GT(font.TextWidth(longer), width) << QString::fromStdWString(longer).toStdString();
        }
    }
    EXPECT_EQ(text.find_first_not_of(L" \t", at), std::wstring::npos) << "words left after the last line";
}

// Wrapped lines are as long as they can be, checked with the printer's own
// fonts, whose pieces' widths round separately, and with tabs between words,
// which Qt moves to a stop counted from the start of the measured text.
TEST(TextLayoutMeasure, WrappedLinesAreTheLongestThatFitInPrinterFonts)
{
    const std::wstring words[] = {L"The",  L"flashing", L"at", L"the",    L"chimney",       L"is",   L"loose;",
                                  L"WW",   L"iiii",     L"fi", L"office", L"efflorescence", L"A.",   L"roof-to-wall",
                                  L"(see", L"photo)",   L"--", L"Tw",     L"yy,",           L"1/2\""};
    std::wstring spaced, tabbed;
    // A fixed seed with a small linear congruential generator gives the same text on each run, so
    // a failure can be repeated. Unsigned overflow wraps by definition, and the shift takes the
    // upper bits because the low ones of such a generator repeat quickly.
    unsigned seed = 7;
    for (int i = 0; i < 600; ++i) {
        seed = seed * 1103515245u + 12345u;
        const std::wstring& word = words[(seed >> 16) % std::size(words)];
        spaced += word + L" ";
        // Every fifth separator is a tab, after words 2, 7, 12 and so on, so lines mix both kinds.
        tabbed += word + (i % 5 == 2 ? L"\t" : L" ");
    }
    const wchar_t* faces[] = {L"Times New Roman", L"Arial", L"Courier New"};
    for (const wchar_t* face : faces) {
        for (LONG height : {-38, -42, -50}) {
            LOGFONT description;
            description.lfHeight = height;
            wcsncpy(description.lfFaceName, face, LF_FACESIZE - 1);
            const QtFontMeasure font(description);
            // The property only holds while this is true: a word wider than the line would be
            // broken in the middle, and the helper looks for whole words.
            for (int width : {611, 1000, 2250}) {  // every word fits a line
                ExpectLongestLines(spaced, font, width);
                ExpectLongestLines(tabbed, font, width);
            }
        }
    }
}
