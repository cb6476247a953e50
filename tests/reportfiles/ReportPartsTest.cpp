// The pure rules of the RTF reports: file names, cell boundaries, the layout
// of a report style and the font-size word.
#include <gtest/gtest.h>

#include "tests/reportfiles/PrintCases.h"

#include "reportfiles/CellBoundaries.h"
#include "reportfiles/ReportFileName.h"
#include "reportfiles/RtfLayout.h"
#include "tests/support/CaseName.h"

namespace {

// Table-driven checks of three pure functions: one builds a report's file name from a prefix and a
// document number, one turns five column widths into cell edges, and one maps a report style's
// text to columns, style name and language. Each table row becomes a test of its own, with no
// database or device behind it.
struct NameCase {
    const wchar_t* prefix;
    const wchar_t* docNumber;
    const wchar_t* name;
};

// GoogleTest finds this overload through the type's namespace and uses it in failure messages;
// without it the struct would be shown as raw bytes. The prefix is left to the test's name.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << CaseText(c.docNumber);
}

class ReportFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ReportFileNameTest, DocumentNumbersLoseWhatCouldLeaveTheFolder)
{
    EXPECT_EQ(ReportFileName(GetParam().prefix, GetParam().docNumber).str(), GetParam().name);
}

// Slashes, backslashes, colons and control characters go, and so do leading dots, while inner dots
// and accented letters stay. Dots must be stripped after the separators: "..\..\etc\passwd" first
// becomes "....etcpasswd", then "etcpasswd". The literal with \x7F is split because the "d" after
// it would otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(Cases, ReportFileNameTest,
                         ::testing::Values(NameCase{L"Inspection_", L"1234", L"Inspection_1234.rtf"},
                                           NameCase{L"Summary_", L"1234", L"Summary_1234.rtf"},
                                           NameCase{L"Inspection_", L"", L"Inspection_.rtf"},
                                           NameCase{L"Inspection_", L"A/42", L"Inspection_A42.rtf"},
                                           NameCase{L"Summary_", L"..\\..\\etc\\passwd", L"Summary_etcpasswd.rtf"},
                                           NameCase{L"Inspection_", L"C:12", L"Inspection_C12.rtf"},
                                           NameCase{L"Inspection_",
                                                    L"a\tb\nc\x7F"
                                                    L"d",
                                                    L"Inspection_abcd.rtf"},
                                           NameCase{L"Inspection_", L"....x", L"Inspection_x.rtf"},
                                           NameCase{L"Inspection_", L"v1.2 \x00E9t\x00E9",
                                                    L"Inspection_v1.2 \x00E9t\x00E9.rtf"}),
                         [](const auto& info) { return CaseName(info.param.prefix, info.param.docNumber); });

struct WidthCase {
    double w[5];
    int x[5];
};

void PrintTo(const WidthCase& c, std::ostream* os)
{
    *os << c.w[0] << " " << c.w[1] << " " << c.w[2] << " " << c.w[3] << " " << c.w[4];
}

class CellBoundariesTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(CellBoundariesTest, WidthsInInchesGiveTruncatedTwips)
{
    const WidthCase& c = GetParam();
    const CellBoundaries cells = ComputeCellBoundaries(c.w[0], c.w[1], c.w[2], c.w[3], c.w[4]);
    // At counts boundaries from 1, the arrays from 0.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(cells.At(n), c.x[n - 1]) << "boundary " << n;
}

// Each edge is the one before plus the width times 1440, starting from -108: 0.5 in gives 720 -
// 108 = 612, and 1.5 in adds 2160 for 2772. Each width is truncated by itself, not the running
// sum. In the third row 864 + 1843 + 1612 - 108 = 4211, whereas truncating the sum would give
// 4212. A width of zero repeats the previous edge.
INSTANTIATE_TEST_SUITE_P(Cases, CellBoundariesTest,
                         ::testing::Values(WidthCase{{0.5, 1.5, 1.0, 1.0, 3.0}, {612, 2772, 4212, 5652, 9972}},
                                           WidthCase{{0, 0, 0, 0, 0}, {-108, -108, -108, -108, -108}},
                                           // 0.6 in is 864 twips; 1.28 in 1843.2, truncated.
                                           WidthCase{{0.6, 1.28, 1.12, 1.0, 1.75}, {756, 2599, 4211, 5651, 8171}},
                                           WidthCase{{0.73, 1.23, 4.19, 0, 0}, {943, 2714, 8747, 8747, 8747}}),
                         [](const auto& info) { return CaseName("ends at", info.param.x[4]); });

struct LayoutCase {
    const wchar_t* reportStyle;
    int columns;
    const wchar_t* style;
    bool french;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << CaseText(c.reportStyle);
}

class ReportLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ReportLayoutTest, ReportStyleGivesColumnsStyleAndLanguage)
{
    const ReportLayout layout = LayoutOfReportStyle(GetParam().reportStyle);
    EXPECT_EQ(layout.columns, GetParam().columns);
    EXPECT_EQ(layout.style.str(), GetParam().style);
    EXPECT_EQ(layout.french, GetParam().french);
}

// Style names match in any case but only as a whole, so the trailing space in "4 Column " sends it
// to the default of two columns, as do empty and unknown texts. "narrative" comes back in its
// standard spelling. The index is part of the test names because they must be unique and some of
// these styles differ only in case or a space.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportLayoutTest,
    ::testing::Values(LayoutCase{L"4 Column", 4, L"", false}, LayoutCase{L"4 column", 4, L"", false},
                      LayoutCase{L"3 COLUMN", 3, L"", false}, LayoutCase{L"2 Column", 2, L"", false},
                      LayoutCase{L"2 Column French", 2, L"", true}, LayoutCase{L"2 column french", 2, L"", true},
                      LayoutCase{L"Full Narrative", 1, L"Full Narrative", false},
                      LayoutCase{L"narrative", 1, L"Narrative", false}, LayoutCase{L"", 2, L"", false},
                      LayoutCase{L"4 Column ", 2, L"", false}, LayoutCase{L"Columns", 2, L"", false}),
    [](const auto& info) { return CaseName(info.index, info.param.reportStyle); });

}  // namespace
