// Header values on the report canvas: a value keeps to its column, wraps
// there, and past its room is cut at a word; the fields cut are named once,
// in one message, after the run. At 12 points lines are 50 pixels apart, a
// text takes 8 more of line spacing, and every character is 25 pixels wide.
#include <gtest/gtest.h>

#include "printing/HeaderValues.h"
#include "tests/printing/CanvasOnPrinter.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

// One line of text, and n lines.
constexpr double kLine = 58.0 / 300;
constexpr double Lines(int n)
{
    return (50.0 * n + 8) / 300;
}

class HeaderValuesTest : public PrintedReportTest {
protected:
    HeaderValuesTest() : page(OpenReportCanvas()) {}
    std::unique_ptr<CPrintPage> page;
};

TEST_F(HeaderValuesTest, AValueWrapsInItsColumnAndIsCutAtAWordPastItsLines)
{
    // 1.0 in. holds 12 characters a line.
    const struct {
        const wchar_t* value;
        int maxLines;
        const wchar_t* shown;
    } cases[] = {
        {L"Jo Smith", 1, L"Jo Smith"},
        {L"Lakeside Home and Land", 3, L"Lakeside Home and Land"},
        {L"Lakeside Home and Land", 2, L"Lakeside Home and"},
        {L"Lakeside Home and Land", 1, L"Lakeside"},
        {L"Condominiums-of-the-lake", 1, L"Condominiums"},
        {L"", 1, L""},
    };
    for (const auto& c : cases) {
        const HeaderColumn column{1.0, 2.0, 3.0, c.maxLines * kLine};
        EXPECT_EQ(FitHeaderValue(*page, column, PT_PLAIN, 12, c.value), CString(c.shown)) << CString(c.value).ToUtf8();
    }
}

// A value printed with a suffix (a footer label's page number) is cut so
// that it and its suffix keep to the value's room: with words of uneven
// lengths the cut may leave little room for the suffix.
TEST_F(HeaderValuesTest, AValueIsCutSoThatItsSuffixKeepsToItsRoomToo)
{
    const struct {
        const wchar_t* value;
        const wchar_t* suffix;
        const wchar_t* shown;
    } cases[] = {
        {L"Roof and Attics", L": 2.1", L"Roof"},  // "Roof and" fits alone, not with its suffix
        {L"Ab Cdefghij Kl", L": 12.1", L"Ab"},    // so does "Ab Cdefghij"
        {L"Roof Attics", L": 2.1", L"Roof"},      // the whole value fits alone
        {L"Cdefghij Kl", L": 2.1", L"Cdefghi"},   // a first word too long with its suffix is cut where it fits
        {L"Roof", L": 12.1", L"Roof"},            // the whole value fits with its suffix
    };
    for (const auto& c : cases) {
        const std::string name = CString(c.value).ToUtf8() + CString(c.suffix).ToUtf8();
        const HeaderColumn column{1.0, 2.0, 3.0, kLine};
        EXPECT_EQ(FitHeaderValue(*page, column, PT_PLAIN, 12, c.value, c.suffix).ToUtf8(), CString(c.shown).ToUtf8())
            << name;
        CHeaderValues values;
        EXPECT_NEAR(values.Print(*page, column, PT_PLAIN, 12, c.value, L"Category title", c.suffix), 1.0 + kLine, 1e-9)
            << name;
    }
}

TEST_F(HeaderValuesTest, TheFieldsCutAreNamedOnceInOneMessageAfterTheRun)
{
    CHeaderValues values;
    const HeaderColumn column{1.0, 2.0, 3.0, kLine};
    EXPECT_NEAR(values.Print(*page, column, PT_PLAIN, 12, L"Jo Smith", L"Inspector"), 1.0 + kLine, 1e-9);
    values.Print(*page, column, PT_PLAIN | PT_MEASURE, 12, L"Lakeside Home and Land", L"Measured Only");
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_NEAR(values.Print(*page, column, PT_PLAIN, 12, L"Lakeside Home and Land", L"Real Estate Company"),
                    1.0 + kLine, 1e-9);
        values.Print(*page, column, PT_PLAIN, 12, L"Zoë O'Brien-Søndergaard", L"Client Name");
    }
    EXPECT_TRUE(ui.Messages().empty());
    values.SayCuts();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text,
              CString(L"The Real Estate Company and Client Name are too long for the "
                      L"report's header or footer: printed up to the last word that fits there."));
    values.SayCuts();
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(HeaderValuesTest, ARowTakesTheHeightOfItsTallestValueOnlyWhenItGrows)
{
    CHeaderValues values;
    const CString one = L"Jo Smith", city = L"Madison", two = L"Lakeside Home and Land";
    const auto row = [&](const CString& value) {
        return values.PrintRow(
            *page, 1.0, 0.5, 12,
            {{0.5, 1.0, 1.9, L"Doc #:", {{one}}}, {2.0, 2.5, 3.5, L"Agent:", {{value}, {city, 0.25, 1}}}});
    };
    // One line each, the city below the address: the next row 0.5 in. down.
    EXPECT_NEAR(row(one), 1.5, 1e-9);
    // Three lines push the city down; the row ends a tenth below it.
    EXPECT_NEAR(row(two), 1.0 + Lines(3) + kLine + kHeaderRowGap, 1e-9);
}

}  // namespace
