// The relocation form: which step each line reads, the boxes and answers,
// the GENERAL block, an inspection that lacks positions, and the document's
// structure with and without the legal page.
#include <gtest/gtest.h>

#include <algorithm>

#include "reportfiles/RelocationRTFFile.h"
#include "tests/reportfiles/RelocationFixture.h"

namespace {

// Markers are narrow strings while the checked text is wide, so they are converted before being
// joined to labels.
std::wstring W(const std::string& text)
{
    return CString::FromUtf8(text).str();
}

// The text is what a reader would see: a cell's end is "|", a tab is a tab character and a
// paragraph's end is a newline. The category and step are positions counted from 0, and they name
// the marker that is looked up in the raw bytes.
struct MarkedLine {
    int category;
    int step;
    std::wstring text;  // the visible text around the step's marker
};

// An item row: the label, two blanks, the comments, the cell's end.
MarkedLine Item(int c, int s, const std::wstring& label)
{
    // The text begins at the label, leaving out the item number and boxes before it, which
    // TheRatingsFirstWordsMarkTheBoxes covers.
    return {c, s, label + L"  " + W(RelocationTest::Marker(c, s)) + L"|"};
}

// A rated item whose age and design life are the comments of the next two
// steps.
MarkedLine AgeItem(int c, int s, const std::wstring& label)
{
    // One row uses three steps in a row: AgeItem(2, 4, "#2") expects K02P04 as the comments,
    // K02P05 as the age and K02P06 as the design life.
    return {c, s,
            label + L"  " + W(RelocationTest::Marker(c, s)) + L"\tApprox. Age: " + W(RelocationTest::Marker(c, s + 1)) +
                L"\tDesign Life: " + W(RelocationTest::Marker(c, s + 2)) + L" |"};
}

// For lines that are not item rows. Where a line shows a second step, that step's marker is
// written out in the text after the first.
MarkedLine Line(int c, int s, const std::wstring& before, const std::wstring& after)
{
    return {c, s, before + W(RelocationTest::Marker(c, s)) + after};
}

// Every line of the form that shows a step's comments, in the order of the
// document; the age and design-life steps of an age item follow it.
std::vector<MarkedLine> FormLines()
{
    // The first line shows four steps, 0 to 3. The "Occupied" boxes stand at No because these
    // inspections give no "Yes" answer.
    std::vector<MarkedLine> lines = {
        Line(0, 0, L"Time: ", L"\t\tWeather: K00P01\tTemp: K00P02\tAge of Home(yrs): K00P03 |"),
        Line(0, 6, L"How Verified: ", L" |"),
        Line(0, 7, L"People present: ", L"\t\t\t\tOccupied: [  ] Yes [X] No |"),
    };
    // Adds one item row per pair, in the order given; keep the pairs in document order, since the
    // test compares positions in the file.
    auto items = [&lines](int c, std::vector<std::pair<int, std::wstring>> labels) {
        for (auto& [s, label] : labels)
            lines.push_back(Item(c, s, label));
    };
    items(1, {{0, L"Walks"},
              {1, L"Stoops/Steps"},
              {2, L"Patio"},
              {3, L"Deck/balcony"},
              {4, L"Porch"},
              {5, L"Retaining walls"},
              {6, L"Grading"},
              {7, L"Swales"},
              {8, L"Basement stairwell drain"},
              {9, L"Window wells"},
              {10, L"Exterior surface drain"}});
    lines.push_back(Line(2, 0, L"1\t\t\tMethod of Inspection: ", L"\n"));
    // Five roof entries of three steps each start at steps 1, 4, 7, 10 and 13 and end at step 15,
    // so the flashing row continues at 16.
    for (int k = 0; k < 5; ++k)
        lines.push_back(AgeItem(2, 1 + 3 * k, L"#" + std::to_wstring(k + 1)));
    items(
        2,
        {{16, L"Flashing"}, {17, L"Skylights"}, {18, L"Chimney"}, {19, L"Gutters"}, {20, L"Downspouts & extensions"}});
    items(3, {{0, L"#1"}, {1, L"#2"}, {2, L"#3"}, {3, L"Trim"}, {4, L"Fascia"}, {5, L"Soffits"}});
    // The rows start at step 1 because step 0 holds the garage's materials, which only tick boxes.
    items(4, {{1, L"Door Operation"},
              {2, L"Automatic Door Opener"},
              {3, L"Condition (Structural, roof, electrical, slab, etc.)"}});
    items(5, {{0, L"Foundation"},
              {1, L"Beams"},
              {2, L"Bearing Walls"},
              {3, L"Joists/Trusses"},
              {4, L"Piers/Posts"},
              {5, L"Floor/Slab"},
              {6, L"Hand Rails"}});
    lines.push_back(Line(6, 0, L"1\t\t\tMethod of Inspection: ", L"\n"));
    items(6,
          {{1, L"Roof Framing"}, {2, L"Sheathing"}, {3, L"Ventilation"}, {4, L"Attic Fan"}, {5, L"Whole House Fan"}});
    // Three sections share this line and differ only in the item number before it and the marker
    // after it. No is ticked because the step's rating is not "Yes".
    const std::wstring water = L"\t\t\tEvidence of ongoing water penetration? [  ]Yes  [X]No   If yes, describe: ";
    lines.push_back(Line(6, 6, L"7" + water, L"\n"));
    items(7, {{0, L"Sump Pump"}, {1, L"Floor"}, {2, L"Heat"}});
    lines.push_back(Line(7, 3, L"4" + water, L"\n"));
    items(8, {{0, L"Method of Inspection:"}, {1, L"Moisture"}, {2, L"Access"}});
    lines.push_back(Line(8, 3, L"4" + water, L"\n"));
    // Here the method of inspection is an ordinary item row with boxes, unlike the plain lines of
    // categories 2 and 6.
    lines.push_back(Line(9, 0, L"1\t\t\tAmps: ", L"\t\tVolts: K09P01\n"));
    items(9, {{2, L"Service Cable"},
              {3, L"Panel"},
              {4, L"Branch Circuits"},
              {5, L"Ground"},
              {6, L"Wire Conductor"},
              {7, L"GFI"},
              {8, L"Smoke Detector"}});
    // The text starts after the equipment type, which comes from the materials of step 0. Steps 1
    // and 2 give age and design life, and the next line does the same with steps 4 and 5.
    lines.push_back(Line(10, 1, L"\t\tApprox. Age: ", L"\tDesign Life: K10P02\n"));
    lines.push_back(Line(10, 4, L"\t\tApprox. Age: ", L"\tDesign Life: K10P05\n"));
    lines.push_back(Line(10, 6, L"3\t\t\tFuel(s): ", L"\n"));
    items(10, {{7, L"Primary Operation"},
               {8, L"Additional Operation"},
               {9, L"Draft Control"},
               {10, L"Exhaust System"},
               {11, L"Distribution"},
               {12, L"Fuel Tank/Lines"},
               {13, L"Thermostat"},
               {14, L"Blower"},
               {15, L"Humidifier"},
               {16, L"Heat Exchanger"},
               {17, L"Pressure Relief Valve (s)"},
               {18, L"Circulator Pump"}});
    lines.push_back(Line(11, 0, L"1\t\t\tType: ", L"\t\tFuel: K11P01\n"));
    lines.push_back(Line(11, 2, L"2\t\t\tApprox. Age: ", L"\t\tDesign Life: K11P03\n"));
    items(11, {{4, L"System"}});
    // This line and the next have the same wording, so only the markers of steps 1 and 3 tell them
    // apart.
    lines.push_back(Line(12, 1, L" Private\tHow Verified? ", L"\n"));
    lines.push_back(Line(12, 3, L" Private\tHow Verified? ", L"\n"));
    items(12, {{5, L"Water Pipes"},
               {6, L"Drain Pipes"},
               {7, L"Vent Pipes"},
               {8, L"Laundry Tub"},
               {9, L"Laundry Tub Pump"},
               {10, L"Water Pressure"},
               {11, L"Toilet"},
               {12, L"Tub/Shower"},
               {13, L"Exhaust Fan"},
               {14, L"Sink"}});
    // The heater's age and design life share this one line, steps 15 and 16, and its rated rows
    // follow from step 17.
    lines.push_back(
        Line(12, 15, L"14\t\tWATER HEATER: Approx. Age (yrs):", L"\t\t\tApprox. Design Life (yrs): K12P16\n"));
    items(12, {{17, L"Water Heater"}, {18, L"Exhaust System"}, {19, L"Temperature/Pressure Relief Valve"}});
    items(13, {{0, L"System Operation"}});
    lines.push_back(Line(14, 0, L"[  ] Private\t[  ] Community: ", L"\n"));
    items(14, {{1, L"Pump"}, {2, L"Shower Pressure (Top Floor)"}});
    lines.push_back(Line(14, 3, L"4\t\t\tWater sample sent to lab ? [  ] Yes [X] No\t\tDate Sent: ", L"\n"));
    lines.push_back(Line(14, 5, L"", L" gpm\n"));
    lines.push_back(Line(15, 0, L"1\t\t\tPool Type: ", L"\t\tHot Tub Type: K15P01\n"));
    items(15, {{2, L"Pool"},
               {3, L"Deck/Apron"},
               {4, L"Heater"},
               {5, L"Pump"},
               {6, L"Filter"},
               {7, L"Fence"},
               {8, L"Hot Tub"}});
    items(16, {{0, L"Fireplace"}, {1, L"Free-standing Stove"}, {2, L"Fireplace Insert"}, {3, L"Flue"}});
    items(17, {{0, L"Cooking Appliances"},
               {1, L"Disposal"},
               {2, L"Dishwasher"},
               {3, L"Ventilator"},
               {4, L"Other Built-ins:"}});
    // The last category has a single step, whose comments stand as a paragraph of their own
    // without a label.
    lines.push_back(Line(18, 0, L"\n", L"\n\n\n"));
    return lines;
}

// Steps the form reads for their rating or materials only.
const std::vector<std::pair<int, int>> kUnshown = {{0, 4},  {0, 5},  {0, 8},  {4, 0},  {9, 9}, {10, 0},
                                                   {10, 3}, {12, 0}, {12, 2}, {12, 4}, {14, 4}};

// Runs each TEST_P once per report style, while the fixture's data stays the same.
class RelocationStyleTest : public RelocationTest, public ::testing::WithParamInterface<int> {};

// The first loop checks wording and order line by line, the second counts the marker of each step
// in the form. A step added to kFullForm must therefore be given a line in FormLines or an entry
// in kUnshown, or this test fails.
TEST_P(RelocationStyleTest, EveryLineShowsTheStepAtItsPositionOnce)
{
    AddRelocationInspection(GetParam());
    const std::string rtf = RunRelocation();
    // A file that cannot be parsed ends the test here, as the text comparisons below would mean
    // nothing.
    ASSERT_TRUE(check.Ok()) << check.problem;
    // The user is asked for a file name once, and the size is asserted first because the next line
    // reads element 0.
    ASSERT_EQ(ui.FileRequests().size(), 1u);
    EXPECT_EQ(ui.FileRequests()[0].initialName.str(), L"Relocation1.rtf");
    // The driver's end closes the root group, and nothing follows it; no
    // section break makes an empty last page.
    EXPECT_TRUE(rtf.ends_with("$0.00 \\cell}\\pard\\row \\pard \\linex0\\endnhere }")) << rtf.substr(rtf.size() - 60);

    const std::vector<MarkedLine> lines = FormLines();
    // Order is judged by byte position in the file, which works because each marker occurs once.
    size_t previous = 0;
    for (const MarkedLine& line : lines) {
        const std::string marker = Marker(line.category, line.step);
        EXPECT_TRUE(check.HasText(line.text)) << CString(line.text).ToUtf8();
        EXPECT_EQ(CountOf(rtf, marker), 1) << marker;
        const size_t at = rtf.find(marker);
        // A missing marker gives npos, the largest value, so this line passes but the ones after
        // it are all reported as out of order. Look at the first failure.
        EXPECT_GT(at, previous) << marker << " is out of order";
        previous = at;
    }
    // The steps read for their rating or materials only show no comments.
    for (int c = 0; c < static_cast<int>(kFullForm.size()); ++c) {
        for (int s = 0; s < kFullForm[static_cast<size_t>(c)]; ++s) {
            // A linear search is enough for this short list. Steps such as the second one of a
            // two-step line are covered only by this loop, since the first loop counts just the
            // leading marker.
            const bool unshown = std::find(kUnshown.begin(), kUnshown.end(), std::make_pair(c, s)) != kUnshown.end();
            EXPECT_EQ(CountOf(rtf, Marker(c, s)), unshown ? 0 : 1) << Marker(c, s);
        }
    }
}

TEST_P(RelocationStyleTest, TheLegalPageComesOnlyWithThreeOrFourColumns)
{
    AddRelocationInspection(GetParam());
    const std::string rtf = RunRelocation();
    ASSERT_TRUE(check.Ok()) << check.problem;
    // The two-column style is the one of the three tested that has no legal page.
    const bool legal = GetParam() == STYLE_4_COLUMN || GetParam() == STYLE_3_COLUMN;
    EXPECT_EQ(CountOf(rtf, "{\\cs17\\fs20\\par Legal text}\\par}\\page"), legal ? 1 : 0);
    // What follows this heading shows which structure was written. Without the legal page a
    // closing brace comes next, with it the text goes on directly, so a file can match only one of
    // the two counts below.
    const std::string purpose =
        "PURPOSE OF THE RELOCATION HOME INSPECTION REPORT \\cell}\\pard\\row \\pard \\fs18\\par ";
    EXPECT_EQ(CountOf(rtf, purpose + "}\\fs18 "), legal ? 0 : 1);
    EXPECT_EQ(CountOf(rtf, purpose + "\\fs18 "), legal ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, RelocationStyleTest, ::testing::Values(STYLE_2_COLUMN, STYLE_3_COLUMN, STYLE_4_COLUMN),
                         [](const auto& info) {
                             // gtest appends these names to the test names, so they must be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param == STYLE_2_COLUMN   ? "TwoColumns"
                                                : info.param == STYLE_3_COLUMN ? "ThreeColumns"
                                                                               : "FourColumns");
                         });

// The row runs from the opening brace through the number and the box cells to the label, so an X
// in a wrong cell makes it differ.
struct BoxCase {
    int step;  // of LOTS & GROUNDS
    const char* rating;
    const char* row;  // from the item number to the label
};

// Eight cells lie between number and label. The X goes into the first for "Acceptable", the third
// for "Not Present", the fifth for "Not Inspected" and the seventh for "Defective"; the others
// stay empty.
TEST_F(RelocationTest, TheRatingsFirstWordsMarkTheBoxes)
{
    // Further words after the rating do no harm, but case matters: "acceptable" ticks nothing,
    // like "Good" and an empty rating. The printed number is not simply the position plus one:
    // Grading at position 6 is number 8.
    const BoxCase cases[] = {
        {0, "Acceptable - minor wear",
         "{1\\cell X\\cell \\cell \\cell \\cell \\cell \\cell \\cell \\cell \\ql    Walks"},
        {1, "Not Present", "{2\\cell \\cell \\cell X\\cell \\cell \\cell \\cell \\cell \\cell \\ql    Stoops/Steps"},
        {2, "Not Inspected", "{3\\cell \\cell \\cell \\cell \\cell X\\cell\\cell \\cell \\cell \\ql    Patio"},
        {3, "Defective", "{4\\cell \\cell \\cell \\cell \\cell \\cell \\cell X\\cell \\cell \\ql    Deck/balcony"},
        {4, "acceptable", "{5\\cell \\cell \\cell \\cell \\cell \\cell \\cell \\cell \\cell \\ql    Porch"},
        {5, "Good", "{6\\cell \\cell \\cell \\cell \\cell \\cell \\cell \\cell \\cell \\ql    Retaining walls"},
        {6, "", "{8\\cell \\cell \\cell \\cell \\cell \\cell \\cell \\cell \\cell \\ql    Grading"},
    };
    AddRelocationInspection(STYLE_2_COLUMN);
    // The marker is passed again because SetStep replaces the comments as well.
    for (const BoxCase& c : cases)
        SetStep(1, c.step, c.rating, Marker(1, c.step));
    const std::string rtf = RunRelocation();
    ASSERT_TRUE(check.Ok()) << check.problem;
    for (const BoxCase& c : cases)
        EXPECT_EQ(CountOf(rtf, c.row), 1) << c.rating;
}

// The changes below each aim at one line of the list: ratings answer Yes or No, materials tick
// boxes or are printed, and braces and backslashes from the data must come out escaped.
TEST_F(RelocationTest, AnswersMaterialsAndFieldsStandInTheirLines)
{
    AddRelocationInspection(STYLE_2_COLUMN);
    // The stored number is R, one backslash and 60; RTF needs that backslash doubled.
    RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET ClientsAgent = 'A{B}', InspectionNum = 'R\\60'");
    SetStep(0, 4, "Yes", "");
    // Only the exact word "Yes" ticks Yes. The lower-case answer for step 5 leaves Permits at No,
    // while this step ticks Additions.
    SetStep(0, 5, "yes", "");
    // Each material ticks the box of the same name whatever the order: "Attached;Garage;" gives
    // Garage and Attached, and leaves Carport and Detached empty.
    SetStep(4, 0, "", "", "Attached;Garage;");
    // In an item row the material's semicolon becomes a full stop and stands before the label,
    // with the comments in bold after it.
    SetStep(5, 0, "Acceptable", "Minor cracks", "Poured Concrete;");
    SetStep(7, 3, "Yes", "North wall {east}");
    // Here the materials are printed as the equipment type with their semicolons kept, unlike in
    // the item row above.
    SetStep(10, 0, "", "", "Forced air;Other:Gas {new};");
    SetStep(12, 4, "Yes", "");
    // The material ticks Community, and the step's comments follow on the same line.
    SetStep(14, 0, "", "Shared", "Community;");
    const std::string rtf = RunRelocation();
    ASSERT_TRUE(check.Ok()) << check.problem;
    const std::vector<std::string> lines = {
        "{\\fs18\\ql       File #: R\\\\60\\tab\\tab Client: Acme Realty \\cell}",
        "{\\fs18\\ql          Contact: A\\{B\\}\\tab\\tab\\tab\\tab Ph.# <PHONE NUM>\\tab Fax#  <FAX NUM> \\cell}",
        "{\\fs18\\ql       Homeowners: <HOMEOWNER NAME> \\cell}",
        "{\\fs18\\ql       Inspection Co.: Smith \\{Inspections\\}\\tab\\tab\\tab\\tab\\tab\\tab\\tab File#: R\\\\60 \\cell}",
        "{\\fs18\\ql          Address: 1 Main St \\cell}",
        "{\\fs18\\ql          Inspector: Jo Smith#TX1234\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab Ph. # 555-0100 \\cell}",
        "{\\fs18\\ql       Date:3/5/2006\\tab\\tab Time: K00P00",
        "Additions/Modifications: [X] Yes [  ] No\\tab Permits: [  ] Yes [X] No\\tab How Verified: K00P06 \\cell}",
        "1 \\tab\\tab\\tab [X] Garage\\tab [  ] Carport\\tab [X] Attached\\tab [  ] Detached\\par ",
        "\\ql    Poured Concrete.  Foundation  \\b Minor cracks\\b0 \\cell}\\pard\\row ",
        "4\\tab\\tab\\tab Evidence of ongoing water penetration? [X]Yes  [  ]No   If yes, describe: North wall \\{east\\}"
        "\\par ",
        "1\\tab\\tab\\tab Primary: Forced air;Other:Gas \\{new\\};\\tab\\tab Approx. Age: K10P01",
        "2\\tab\\tab\\tab Water Service On? [X] Yes [  ] No\\par ",
        "1\\tab\\tab\\tab [  ] Private\\tab [X] Community: Shared\\par ",
    };
    for (const std::string& line : lines)
        EXPECT_EQ(CountOf(rtf, line), 1) << line;
}

// Six categories, of which the second has two steps and the fourth none;
// the rest of the form is missing.
TEST_F(RelocationTest, MissingPositionsAreEmptyLinesNeverAnotherStepsData)
{
    // Two different gaps are set up: category 3 exists but has no steps, while categories 6 and up
    // do not exist at all.
    AddRelocationInspection(STYLE_2_COLUMN, {9, 2, 21, 0, 4, 7});
    // This replaces the marker K01P00, so that step is left out of the marker list below and
    // looked up by its new text instead.
    SetStep(1, 0, "Defective", "Loose walk");
    const std::string rtf = RunRelocation();
    ASSERT_TRUE(check.Ok()) << check.problem;
    // These include the last steps present, such as K01P01, K02P20 and K05P06, so a shift caused
    // by a gap would show as a lost or repeated marker.
    for (const auto& [c, s] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 0}, {2, 20}, {4, 1}, {5, 6}})
        EXPECT_EQ(CountOf(rtf, Marker(c, s)), 1) << Marker(c, s);
    // A missing step keeps its number and label, with empty boxes and texts.
    const std::string empty = "\\cell \\cell \\cell \\cell \\cell \\cell \\cell \\cell \\ql    ";
    // Category 1 ends after step 1, so Patio at step 2 is the first row without data. The bold
    // switches are written even around an empty comment.
    EXPECT_EQ(CountOf(rtf, "{3\\cell " + empty + "Patio  \\b \\b0 \\cell}"), 1);
    EXPECT_EQ(CountOf(rtf, "{12\\cell " + empty + "Exterior surface drain  \\b \\b0 \\cell}"), 1);
    // A category that has no steps writes no item rows; its heading stays.
    EXPECT_EQ(CountOf(rtf, "EXTERIOR SURFACE (ES) \\cell}"), 1);
    // "Soffits" is the label of the last item in the empty category 3. The missing category 7
    // differs: its rows are still written, as the Sump Pump line below shows.
    EXPECT_EQ(CountOf(rtf, "Soffits"), 0);
    // Missing categories: empty rows, check marks and texts.
    EXPECT_EQ(CountOf(rtf, "{1\\cell " + empty + "Sump Pump  \\b \\b0 \\cell}"), 1);
    EXPECT_TRUE(check.HasText(L"Amps: \t\tVolts: \n"));
    // Without materials neither box is ticked, whereas a question answered by a rating falls back
    // to No.
    EXPECT_TRUE(check.HasText(L"[  ] Private\t[  ] Community: \n"));
    EXPECT_TRUE(check.HasText(L"Evidence of ongoing water penetration? [  ]Yes  [X]No   If yes, describe: \n"));
    EXPECT_EQ(CountOf(rtf, "Water Service On? [  ] Yes [X] No\\par "), 1);
    // The only rated step is in the summary.
    EXPECT_EQ(CountOf(rtf, " (C1)-01\\tab\\tab Loose walk\\tab"), 1);
}

TEST_F(RelocationTest, CancelledProgressLeavesNoFile)
{
    AddRelocationInspection(STYLE_2_COLUMN);
    // This has to be set up before the run, which otherwise would finish and leave a file.
    CancelProgressWhenShown();
    EXPECT_TRUE(RunRelocation().empty());
    EXPECT_FALSE(device.Exists("My Documents/Relocation1.rtf"));
}

TEST_F(RelocationTest, ACancelledSaveDialogWritesNothing)
{
    AddRelocationInspection(STYLE_2_COLUMN);
    // The queued answer is taken by the save dialog, so it must be in place before WriteReport.
    ui.QueueFileCancel();
    CRelocationRTFFile writer;
    const auto inspection = LoadInspection(kInspection);
    writer.SetReportKind(1);
    writer.Setup(*inspection);
    writer.WriteReport(*inspection);
    // Cancelling is the user's choice, not an error, so no message may appear either.
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_FALSE(device.Exists("My Documents/Relocation1.rtf"));
}

}  // namespace
