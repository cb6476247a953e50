// The fixed texts of the standard inspection report's opening, each found
// once, with the fixture's fields in their places.
#include <gtest/gtest.h>

#include "reportfiles/ReportKinds.h"
#include "reportfiles/StandardRTFFile.h"
#include "tests/reportfiles/RtfReportFixture.h"

namespace {

// Pins the exact RTF of the standard report's fixed parts. A case picks a layout, the test writes
// fixture inspection 42 in that layout, and the case's fragment must occur exactly once in the raw
// bytes. The fragments are compared as file text, after escaping and encoding, so braces appear as
// \{ and é as \'e9. A last test drives the writer's open, page break and commit calls directly,
// without an inspection.
struct FragmentCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    int style;
    std::string fragment;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const FragmentCase& c, std::ostream* os)
{
    *os << c.name;
}

// The lone semicolon after \colortbl is entry 0, the reader's default colour, so the colours count
// from 1. Entry 6 is \red255\green0\blue0, which is why \cf6 in the Hazardous rows below means red
// and \cf0 goes back to the default. Inserting or moving an entry would recolour the text that
// refers to it by number.
const std::string kColourTable =
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;\\red0\\green255\\blue0;"
    "\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;\\red255\\green255\\blue255;"
    "\\red0\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green128\\blue0;\\red128\\green0\\blue128;"
    "\\red128\\green0\\blue0;\\red128\\green128\\blue0;\\red128\\green128\\blue128;\\red192\\green192\\blue192;}";
// The \header group is still open at the end of this string, and the text that follows it in the
// report closes it. It must stay defined above kFragments, which copies it while the file's
// constants are initialised in order.
const std::string kPageNumberHeader =
    "{\\header \\pard\\plain \\s15\\qr\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\fs16\\i {\\cs17 Page }"
    "{\\field{\\*\\fldinst {\\cs17  PAGE }}{\\fldrslt {\\cs17 1}}}{\\cs17 \\par}\\i0\\pard ";

// A fragment has to reach far enough to be unique in the report. The row cases therefore run on
// into a step's number and title, since the cell layout alone repeats from row to row. Changing
// the fixture's texts or a control word in the writer means changing the matching fragment here.
const FragmentCase kFragments[] = {
    {"FontTable", STYLE_4_COLUMN,
     "{\\rtf1\\ansi\\ansicpg1252\\deff1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil Times New Roman;}}"},
    {"ColourTable", STYLE_4_COLUMN, kColourTable + "\\margr720\\margl1440{\\stylesheet"},
    {"Stylesheet", STYLE_2_COLUMN,
     "{\\stylesheet{\\nowidctlpar\\widctlpar\\adjustright \\fs16\\cgrid \\snext0 Normal;}"
     "{\\*\\cs10 \\additive Default Paragraph Font;}"
     "{\\s15\\nowidctlpar\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\adjustright \\fs16\\cgrid \\sbasedon0 \\snext15 header;}"
     "{\\s16\\nowidctlpar\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\adjustright \\fs16\\cgrid \\sbasedon0 \\snext16 footer;}}"},
    {"CompanyHeader", STYLE_4_COLUMN,
     "{\\header \\pard\\plain \\s15\\qr\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\fs16\\i {\\cs17 Page }{\\field"
     "{\\*\\fldinst {\\cs17  PAGE }}{\\fldrslt {\\cs17 1}}}{\\cs17 \\par} \\i0\\pard "
     "\\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs28 Smith \\{Inspections\\}} \\par "
     "\\pard \\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs20 1 Main St\\par Springfield"
     "\\par 555-0100\\par \\brdrt\\brdrs\\par } \\par} \\pard "},
    {"Footer", STYLE_3_COLUMN,
     "{\\footer \\pard\\plain \\qc\\widctlpar\\tx2070\\tx3240 {\\fs16 \\brdrt\\brdrs\\par Footer text\\par }"
     "\\pard\\plain\\s16\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 \\par}"},
    {"Details", STYLE_4_COLUMN,
     "\\pard \\s15\\ql\\widctlpar\\tql\\tx1800\\tx3686\\tx5314{\\cs17\\fs20\\par Doc #: \\tab A/42\\tab Inspector: \\tab "
     "Jo Smith#TX1234\\par\\par Date: \\tab 3/5/2006\\par\\par Dwelling Address: \\tab 12 Elm St\\par\\tab Springfield, IL"
     "\\par\\par Client Name: \\tab Jo \\{Client\\}\\par\\tab 9 Oak Ave\\par\\tab Salem\\par\\par Client's Agent: \\tab "
     "Pat Agent\\tab Real Estate Company: \\tab Acme Realty\\par\\par\\qc  \\par \\ql  \\par "},
    {"FrenchDetails", STYLE_2_COLUMN_FRENCH,
     "A/42\\tab Inspecteur: \\tab Jo Smith#TX1234\\par\\par Date: \\tab 3/5/2006\\par\\par Adresse: \\tab 12 Elm St"},
    {"TableLayoutPages", STYLE_4_COLUMN,
     "{\\cs17\\fs20\\par ***Picture-3;Scaling=100***\\par\\par Legal text}\\par}\\page\\pard \\s15\\ql\\widctlpar\\tql"
     "\\tx2160\\tx3150\\tx4410{\\cs17\\fs24\\par \\b Functional\\b0\\tab The item"},
    {"TableLayoutGeneralInformation", STYLE_3_COLUMN,
     "at the time of the inspection.\\par\\par\\b GENERAL INFORMATION \\b0\\par\\par\\par General \\'e9 notes "
     "***Picture-3;Scaling=100*** end\\par\\par}\\pard "},
    {"NarrowLayoutPages", STYLE_2_COLUMN,
     "***Picture-3;Scaling=100***\\par\\par \\pard\\ql\\fs16 Legal text\\par}\\page\\pard \\s15\\ql\\widctlpar\\tql"
     "\\tx2160\\tx3150\\tx4410{\\cs17\\fs24\\par\\par\\par\\pard\\ql\\fs24\\b GENERAL INFORMATION\\b0\\par\\par\\pard\\ql "
     "\\fs24 General \\'e9 notes  end\\sect \\sectd \\linex0\\endnhere " +
         kPageNumberHeader +
         "\\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs28 } \\par }\\par\\par\\fs28\\qc\\b GENERAL "
         "CONDITIONS \\b0\\par\\ql\\par}\\pard "},
    {"SectionHeader", STYLE_4_COLUMN,
     "\\pard  \\par \\pard \\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs28 Exterior\\par} \\pard \\s15\\ql"
     "\\widctlpar\\tqc {\\cs17\\fs24\\par Exterior notes\\par\\par}\\pard\\trowd"},
    {"NarrativeSectionHeader", STYLE_NARRATIVE,
     "\\par\\par {\\cs17\\b\\fs20 \\qc\\fs28 Exterior\\fs20\\par\\par}\\pard \\ql Exterior notes\\par \\par "},
    {"NarrativeStep", STYLE_NARRATIVE,
     "\\par\\par\\fs20 \\b Siding\\b0\\fs20 \\par \\i Hazardous\\i0 \\par \\b \\cf6 Loose panel --- see photo\\b0 \\cf0 "},
    // A row whose picture follows keeps with it (its paragraphs keep with
    // the next), and the keep ends before the picture row.
    {"TwoColumnRow", STYLE_2_COLUMN,
     "\\trowd\\trgaph108\\trleft-108\\fs24\\trhdr\\cellx612\\cellx2772\\cellx4212\\intbl\\keepn\\ql 2.1\\cell\\ql Siding"
     "\\cell\\ql \\b \\cf6 Hazardous. Loose panel --- see photo\\b0 \\cf0 \\cell\\row \\pard \\trowd\\trgaph108\\trleft-108"
     "\\trhdr\\cellx8747\\intbl\\ql{\\pict"},
    {"ThreeColumnRow", STYLE_3_COLUMN,
     "\\intbl\\ql 1.2\\cell\\ql flashing\\cell\\ql Functional\\cell\\ql 2 storey \\'e9 \\'80 \\u26085\\'3f\\par lone line\\cell\\row "},
    {"FullNarrativeCategory", STYLE_FULL_NARRATIVE,
     "\\par\\par \\pard  \\qc \\fs32 \\b Exterior\\b0\\par \\fs24 \\ql \\par Loose panel --- see photo Painted"},
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one that the database fixture already has.
class StandardFragmentsTest : public RtfReportTest, public ::testing::WithParamInterface<FragmentCase> {};

TEST_P(StandardFragmentsTest, TheFixedTextIsWrittenOnce)
{
    AddFixtureInspection(GetParam().style);
    const std::string rtf = RunStandard(42, RTF_KIND_INSPECTION);
    // A count of 1 fails on a missing fragment and also on a part written twice, which a plain
    // search would let through. The fragment is streamed so that the failure shows the text that
    // was sought.
    EXPECT_EQ(CountOf(rtf, GetParam().fragment), 1) << GetParam().fragment;
}

INSTANTIATE_TEST_SUITE_P(Fragments, StandardFragmentsTest, ::testing::ValuesIn(kFragments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RtfReportTest, ThePageBreakNothingCalls)
{
    // The answer is queued before OpenReportFile, which asks for the file name.
    ui.QueueFile(L"\\My Documents\\break.rtf");
    CStandardRTFFile writer;
    ASSERT_TRUE(writer.OpenReportFile());
    writer.WritePageBreak();
    ASSERT_TRUE(writer.CommitReportFile());
    // The page break is the whole content of the file, so opening and committing a report add no
    // bytes of their own. The document's opening and its closing brace have to come from other
    // calls. The comparison waits until CommitReportFile has succeeded.
    EXPECT_EQ(device.ReadFile("My Documents/break.rtf"),
              "\\pard \\nowidctlpar\\widctlpar\\adjustright {\\page \\par }");
}

}  // namespace
