// The writer of each part of File > Export RTF.
#include <gtest/gtest.h>

#include "tests/reportfiles/PrintCases.h"

#include "reportfiles/ReportKinds.h"
#include "reportfiles/RtfWriterChoice.h"
#include "tests/support/CaseName.h"

namespace {

// Checks two decisions made for an RTF export: which layout code a document type text gives, and
// which writer a part gets from its kind, the layout code, the type text and a flag. Both are
// tables of gtest value parameters: a struct holds the inputs and the expected answer, PrintTo
// shows them in a failure, and one TEST_P body runs per row. The second table passes layout codes
// as constants instead of taking them from LayoutCodeOf, so a row can pair a code with a text that
// would not give it.
struct CodeCase {
    const wchar_t* docType;
    int code;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of CodeCase;
// otherwise a failure shows the raw bytes of the struct.
void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << CaseText(c.docType);
}

class LayoutCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(LayoutCodeTest, LaterRulesWin)
{
    EXPECT_EQ(LayoutCodeOf(GetParam().docType), GetParam().code);
}

// "RatingType" counts only as the whole text, while "Texas" and "Relocation" count inside a longer
// one, with case respected. Texts that meet two rules fix the precedence: "RatingType Texas" gives
// Texas, "Texas Relocation" gives relocation, and "BW Buyers Inspection Relocation" gives the full
// narrative.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutCodeTest,
                         ::testing::Values(CodeCase{L"Home Inspection", LAYOUT_STANDARD},
                                           CodeCase{L"", LAYOUT_STANDARD}, CodeCase{L"RatingType", LAYOUT_FRANCHISE},
                                           CodeCase{L"RatingType2", LAYOUT_STANDARD},
                                           CodeCase{L"ratingtype", LAYOUT_STANDARD},
                                           CodeCase{L"RatingType Texas", LAYOUT_TEXAS},
                                           CodeCase{L"Texas X", LAYOUT_TEXAS}, CodeCase{L"texas", LAYOUT_STANDARD},
                                           CodeCase{L"Texas Relocation", LAYOUT_RELOCATION},
                                           CodeCase{L"Employee Relocation", LAYOUT_RELOCATION},
                                           CodeCase{L"BW Buyers Inspection", LAYOUT_FULL_NARRATIVE},
                                           CodeCase{L"BW Buyers Inspection Relocation", LAYOUT_FULL_NARRATIVE},
                                           CodeCase{L"bw buyers inspection", LAYOUT_STANDARD}),
                         [](const auto& info) { return CaseName(info.param.docType); });

struct ChoiceCase {
    int kind;
    int code;
    const wchar_t* docType;  // of the inspection being written
    bool all;
    RtfWriter writer;
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << "kind " << c.kind << " code " << c.code << " " << CaseText(c.docType) << (c.all ? " all" : "");
}

class WriterChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(WriterChoiceTest, EachPartHasItsWriter)
{
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ChooseRtfWriter(c.kind, c.code, c.docType, c.all), c.writer);
}

// Code and text disagree in several rows to show which one decides. LAYOUT_TEXAS with "Home" gives
// the plain major systems writer but the Texas inspection writer. The test name leaves out the
// flag `all`, and gtest refuses duplicate names, so a new row should differ in more than that
// flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriterChoiceTest,
    ::testing::Values(
        // The summary is always the standard writer's.
        ChoiceCase{RTF_KIND_SUMMARY, LAYOUT_TEXAS, L"Texas X", false, RtfWriter::Standard},
        ChoiceCase{RTF_KIND_SUMMARY, LAYOUT_FRANCHISE, L"RatingType", true, RtfWriter::Standard},
        // Major systems follow the written inspection's own type text.
        ChoiceCase{RTF_KIND_MAJOR_SYSTEMS, LAYOUT_STANDARD, L"Texas Home", true, RtfWriter::TexasMajorSystems},
        ChoiceCase{RTF_KIND_MAJOR_SYSTEMS, LAYOUT_TEXAS, L"Home", true, RtfWriter::MajorSystems},
        ChoiceCase{RTF_KIND_MAJOR_SYSTEMS, LAYOUT_STANDARD, L"texas", false, RtfWriter::MajorSystems},
        // The inspection report follows the layout code.
        ChoiceCase{RTF_KIND_INSPECTION, LAYOUT_STANDARD, L"Home", false, RtfWriter::Standard},
        ChoiceCase{RTF_KIND_INSPECTION, LAYOUT_TEXAS, L"Home", true, RtfWriter::TexasInspection},
        ChoiceCase{RTF_KIND_INSPECTION, LAYOUT_RELOCATION, L"Home", false, RtfWriter::Relocation},
        ChoiceCase{RTF_KIND_INSPECTION, LAYOUT_FRANCHISE, L"Home", false, RtfWriter::Franchise},
        ChoiceCase{RTF_KIND_INSPECTION, LAYOUT_FULL_NARRATIVE, L"Home", false, RtfWriter::FullNarrative},
        ChoiceCase{RTF_KIND_INSPECTION, LAYOUT_FULL_NARRATIVE, L"BW Buyers Inspection", true, RtfWriter::Standard},
        ChoiceCase{RTF_KIND_INSPECTION, LAYOUT_STANDARD, L"Texas Home", true, RtfWriter::Standard}),
    [](const auto& info) { return CaseName("kind", info.param.kind, "layout", info.param.code, info.param.docType); });

}  // namespace
