// A value in its room, and the checks of a drawn sheet, on the recording
// printer: an N-point font is N * 300 / 72 pixels tall (rounded down) and
// each character half that wide, so 9 points are 37 x 18, 8 points 33 x 16,
// 7 points 29 x 14 and 6 points 25 x 12.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "forms/FormValue.h"
#include "printing/PrintPage.h"
#include "tests/forms/DrawnLayout.h"
#include "tests/printing/RecordedPrinter.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDevice.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr double kPixel = 1.0 / 300;

class FormValueTest : public TempDeviceTest {
protected:
    FormValueTest() { printer.OpenPage(); }

    std::vector<KitCall> Drawn() const { return printer.device->DrawnTexts(); }

    ScriptedUi ui;
    RecordedPrinter printer;
    CPrintPage page{0, 0, 2400 - 36, 3300, printer.dc};
};

// Words of four letters a blank apart, n characters long (n - 1 when the nth would be a blank).
std::wstring Words(int n)
{
    std::wstring text;
    while (int(text.size()) < n)
        text += text.size() % 5 == 4 ? L' ' : L'w';
    return text.back() == L' ' ? text.substr(0, text.size() - 1) : text;
}

struct FitCase {
    const char* name;
    double bottom;  // 0: one line
    std::wstring value;
    int size;
    bool cut;
    std::wstring shown;  // empty: the whole value
};

class FitCaseTest : public FormValueTest, public ::testing::WithParamInterface<FitCase> {};

// A room 1 in. (300 pixels) wide at y 1.0 in.
TEST_P(FitCaseTest, SetsTheValueInItsRoom)
{
    const FitCase& c = GetParam();
    const ValueRoom room{1.0, 2.0, 3.0, c.bottom};
    const ValueFit fit = PrintValue(page, room, PT_PLAIN, 9, c.value);
    EXPECT_EQ(fit.size, c.size);
    EXPECT_EQ(fit.cut, c.cut);
    EXPECT_EQ(fit.text.str(), c.shown.empty() ? c.value : c.shown);
    EXPECT_NEAR(fit.bottom, c.bottom > 0 ? 1.0 + Drawn().back().result * kPixel : 1.0 + 37 * kPixel, 1e-9);
    for (const KitCall& drawn : Drawn()) {
        EXPECT_LE(drawn.resultRect.right, 900) << "past the room's right";
        for (const TextLine& line : drawn.lines)
            EXPECT_LE(line.left + line.width, 900);
        if (c.bottom > 0) {
            EXPECT_LE(drawn.rect.top + drawn.result, 375) << "below the box";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Values, FitCaseTest,
                         ::testing::Values(
                             // 5 x 18 pixels.
                             FitCase{"ShortStaysAsItIs", 0, L"Short", 9, false, L""},
                             // 19 characters: 342 at 9 points, 304 at 8, 266 at 7.
                             FitCase{"LongerIsSetSmaller", 0, Words(20), 7, false, L""},
                             // 29 characters: 348 at the 6-point floor; cut after the fifth word (24 characters).
                             FitCase{"TooLongForALineIsCutAtAWord", 0, Words(30), 6, true, Words(24)},
                             // Line breaks read as blanks on one line: 13 characters, 234 pixels.
                             FitCase{"LinesOfOneLineRoomReadOn", 0, L"one\r\ntwo\r\nthree", 9, false, L"one two three"},
                             // One word of 40 characters: 25 of 12 pixels fit at the floor.
                             FitCase{"AnUnbrokenWordIsCutInside", 0, std::wstring(40, L'x'), 6, true,
                                     std::wstring(25, L'x')},
                             // A box 75 pixels tall: 39 characters need three lines at 9 and 8 points, two of 29 at 7.
                             FitCase{"ABoxTakesMoreLines", 1.25, Words(40), 7, false, L""},
                             // Two lines of 20 in the box: 7 points, as the breaks give them.
                             FitCase{"ABoxKeepsTheLineBreaks", 1.25, Words(19) + L"\r\n" + Words(19), 7, false, L""}),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST_F(FormValueTest, ASmallerValueStaysOnItsLine)
{
    const ValueFit fit = PrintValue(page, {1.0, 2.0, 3.0, 0.0}, PT_PLAIN, 9, Words(20));
    // Lowered by the 8 pixels a 7-point line is shorter, so it stands on the line's foot.
    EXPECT_NEAR(fit.top, 1.0 + 8 * kPixel, 1e-5);
    EXPECT_EQ(Drawn().back().rect.top, 308);
    EXPECT_EQ(Drawn().back().font.lfHeight, -29);
}

TEST_F(FormValueTest, TheRoomEndsAtThePrintableEdge)
{
    const double edge = page.GetPageWidthInches();
    PrintValue(page, {1.0, edge - 1.0, 7.75 + 1.0, 0.0}, PT_PLAIN, 9, Words(60));
    const std::vector<KitCall> drawn = Drawn();
    ASSERT_THAT(drawn, SizeIs(1));
    for (const TextLine& line : drawn[0].lines)
        EXPECT_LE(line.left + line.width, 2400 - 36);
}

TEST_F(FormValueTest, TheFirstCutOfARunIsSaidOnceNamingItsItem)
{
    CValuePrinter values;
    values.Print(page, {1.0, 2.0, 3.0, 0.0}, PT_PLAIN, 9, L"fits", L"Zoning");
    values.Print(page, {2.0, 2.0, 3.0, 0.0}, PT_PLAIN, 9, Words(60), L" Age of roof");
    values.Print(page, {3.0, 2.0, 3.0, 0.0}, PT_PLAIN, 9, Words(60), L"Zoning");
    const auto messages = ui.Messages();
    ASSERT_THAT(messages, SizeIs(1));
    EXPECT_EQ(messages[0].text, NoRoomMessage(L"Age of roof"));
    EXPECT_EQ(messages[0].text.str(), L"The comments from item Age of roof on do not fit on the form; shorten them and "
                                      L"print the form again.");
    values.Reset();
    values.Print(page, {4.0, 2.0, 3.0, 0.0}, PT_PLAIN, 9, Words(60), L"Zoning");
    EXPECT_THAT(ui.Messages(), SizeIs(2));
}

// The sheet checks: what a reader would see as one thing over another.
TEST_F(FormValueTest, LayoutFaultsFindTextsOverTextsAndRules)
{
    page.PrintString(1.0, 1.0, PT_PLAIN, 10, L"Label:");
    page.PrintString(1.0, 1.1, PT_PLAIN, 10, L"Value over it");
    page.PrintLine(2.0625, 0.5, 2.0625, 3.0, 1, 0);
    page.PrintString(2.0, 1.0, PT_PLAIN, 10, L"Struck through");
    page.PrintString(3.0, 7.0, PT_PLAIN | PT_SINGLELINE, 10, L"Past the printable edge");
    const auto faults = LayoutFaults(*printer.device, 1);
    EXPECT_THAT(faults, ElementsAre("\"Label:\" overlaps \"Value over it\" at (330, 303)",
                                    "\"Struck through\" crosses the rule from (150, 618) to (900, 618)",
                                    "\"Past the printable edge\" passes the printable edge",
                                    "\"Past the printable edge\" is cut by its rectangle"));
}

TEST_F(FormValueTest, LayoutFaultsLeaveBlanksMarksAndNeighbours)
{
    // An answer on its blank line, a value on a "____" blank, a mark in its box,
    // and two texts that only meet.
    page.PrintString(1.0, 1.0, PT_PLAIN, 10, L"Answer");
    page.PrintLine(1.125, 1.0, 1.125, 2.0, 1, 0);
    page.PrintString(1.5, 1.0, PT_PLAIN, 10, L"Page ____ of 4");
    page.PrintString(1.5, 1.35, PT_PLAIN, 10, L"12");
    page.PrintBox(2.0, 1.0, 2.1875, 1.1875, 1, 0, 0);
    page.PrintString(2.0125, 1.03125, PT_BOLD, 9, L"X");
    page.PrintString(2.5, 1.0, PT_PLAIN, 10, L"Left");
    page.PrintString(2.5, 1.3, PT_PLAIN, 10, L"Right");
    EXPECT_THAT(LayoutFaults(*printer.device, 1), IsEmpty());
}

}  // namespace
