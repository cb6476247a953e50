// The franchise writer: its sections and rows, the prologue read from the
// property-details category, the logos, and the export file's opening.
#include <gtest/gtest.h>

#include <functional>

#include "reportfiles/FranchiseRTFFile.h"
#include "reportfiles/ReportKinds.h"
#include "tests/reportfiles/RtfReportFixture.h"
#include "tests/support/CaseName.h"

namespace {

const std::string kBullet = "\\'95";  // U+2022, byte 0x95 of Windows-1252

// Tests work at two levels: Run writes a whole report for an inspection in the database, while
// Written and StepRow drive single calls on a writer and need no inspection. Both return the raw
// RTF, which CheckRtf can then read.
class FranchiseTest : public RtfReportTest {
protected:
    // A new writer for each run keeps state from leaking between reports. A test that needs two
    // reports side by side passes its own file names. A cancelled run gives an empty string.
    std::string Run(int id, const std::string& fileName = "franchise.rtf")
    {
        CFranchiseRTFFile writer;
        return RunWriter(writer, id, RTF_KIND_INSPECTION, fileName);
    }
    // What one call writes on a writer with a file open and nothing else.
    std::string Written(const std::function<void(CFranchiseRTFFile&)>& write)
    {
        // Opening the report file asks for its name, so the answer has to be waiting before
        // OpenReportFile.
        ui.QueueFile(L"\\My Documents\\piece.rtf");
        CFranchiseRTFFile writer;
        EXPECT_TRUE(writer.OpenReportFile());
        write(writer);
        // The commit has to come before the read, which looks for the finished file at the chosen
        // place.
        EXPECT_TRUE(writer.CommitReportFile());
        return device.ReadFile("My Documents/piece.rtf");
    }
    // The text of a step row after its row definition.
    std::string StepRow(const CString& rating, const CString& materials, const CString& comments, BOOL bold = FALSE)
    {
        const std::string row = Written([&](CFranchiseRTFFile& writer) {
            writer.WriteStepRow(L"1", L"Title", rating, materials, comments, bold, FALSE);
        });
        // The row definition ends in "\cgrid" and the cells begin with "{". Skipping the six
        // characters of "\cgrid" leaves the brace, so the result lines up with MarkedCells. If the
        // words are missing, the whole row is returned and shows up in the failure message.
        const size_t start = row.find("\\cgrid{");
        return start == std::string::npos ? row : row.substr(start + 6);
    }
    // Builds the opening of a step row: a brace and five rating cells, with the large bullet in
    // the cell at `column`, counted from 0. Column 1 gives an empty cell, the bullet cell, then
    // three empty ones; -1 matches no cell and leaves all five empty.
    static std::string MarkedCells(int column)
    {
        std::string cells = "{";
        for (int i = 0; i < 5; ++i)
            cells += i == column ? "\\fs36 " + kBullet + "\\cell\\fs16 " : "\\cell ";
        return cells;
    }
    // The three logos are spread over three edition folders, so a report showing them all proves
    // that each logo is searched for by itself. Call it before Run.
    void AddLogos()
    {
        // Found whatever the letter case of folder and file, in the first
        // edition folder that has them.
        WriteJpeg("Program Files/Velmora/logos/logo1.jpg", 30, 20);
        WriteJpeg("Program Files/Kestrune/LOGOS/LOGO2.JPG", 20, 20);
        WriteJpeg("Program Files/Ombrell Moravel v5/Logos/Logo3.jpg", 240, 190);
    }
};

TEST_F(FranchiseTest, EveryCategoryWithContentIsASectionWithItsRows)
{
    AddFranchiseInspection(43);
    const std::string rtf = Run(43);
    const RtfCheck check = CheckRtf(rtf);
    // Text checks on a broken document would only add noise, so the test stops here and prints the
    // problem.
    ASSERT_TRUE(check.Ok()) << check.problem;
    EXPECT_EQ(ui.FileRequests().at(0).initialName.ToUtf8(), "Inspection_F-1.rtf");
    // The first two lists are looked for in the raw RTF and the last two in the text read from it;
    // in each pair the second list holds what must not occur.
    ExpectInRtf(
        rtf, check,
        {// Footers: the prologue's, then one per section from 2, with the
         // category marked not present among them.
         "\\tab\\tab\\b INTRODUCTION: 1.1\\b0 ", "{\\fs14\\i Footer text\\i0\\tab\\tab\\tab\\b ROOF: 2.1\\b0 ",
         "\\b EXTERIOR: 3.1\\b0 ", "\\b ATTIC: 4.1\\b0 ",
         // The rating rows: the title, the materials without
         // "Description;", the remark after "---"; bold choices in bold.
         MarkedCells(0) +
             "\\b \\ql \\i  Roof Covering\\i0  \\b0  \\ql  - Asphalt.   - Shingles \\{worn\\}.\\cell \\row}",
         MarkedCells(1) + "\\b \\ql \\i  Flashing\\i0  \\ql  - Reseal at the chimney. \\b0 \\cell \\row}",
         MarkedCells(2) + "\\b \\ql \\i  Gutters\\i0  \\ql  - Gutters leak. \\b0 \\cell \\row}",
         MarkedCells(3) + "\\b \\ql \\i  Chimney\\i0  \\b0  \\ql \\cell \\row}",
         MarkedCells(4) + "\\b \\ql \\i  Vents\\i0  \\b0  \\ql  - Covered\\cell \\row}",
         MarkedCells(0) + "\\b \\ql \\i  Siding", MarkedCells(0) + "\\b \\ql \\i  Trim",
         // The description row keeps each item whole: "@" does not cut it.
         "\\cell \\cell \\cell \\cell \\cell  \\ql\\i \\b Roof Covering: Style:\\b0  Gable\\b  Age:\\b0  10: years \\par "
         "Gutters: Ask roofer@example.com: soon \\i0 \\cell \\row}",
         "\\b LIMITATIONS:\\b0 Roof \\{covered\\} by snow - Viewed from the ground.  \\pard \\par\\pard ",
         "\\b NOTE:\\b0 Roof \\{notes\\} @ north \\fs20 \\intbl",
         "\\fs28 \\'95\\fs14 \\cell  Roof Certification\\cell O\\cell  Skylight Review\\cell  \\cell \\cell  \\cell "
         "\\cell  \\cell \\cell \\row ",
         "\\pard\\sect\\sectd\\linex0\\endnhere"},
        {"GENERAL CONDITIONS: ", "OMIT", "Limitations\\i0", "Supplemental\\i0"},
        {L"Report Number: F-1", L"Siding text", L"SUPPLEMENTAL INFORMATION"},
        {L"DUPLICATE TEXT", L"ATTIC OMIT", L"GENERAL NOTE"});
    // Without a "Limitations" step the label stands alone.
    EXPECT_EQ(CountOf(rtf, "LIMITATIONS:\\b0 \\pard"), 2);
    // Only the step picture: no logo file exists. It stands in a paragraph
    // of its own below its row.
    ASSERT_EQ(check.pictures.size(), 1u);
    // The closed row is followed by \pard, which leaves the table, so the picture is not inside a
    // cell.
    EXPECT_EQ(CountOf(rtf, "\\cell \\row}\\pard {\\pict\\picscalex100\\picscaley100"), 1);
    // After the picture its paragraph is ended before the next row definition starts.
    EXPECT_EQ(CountOf(rtf, "} \\par \\trowd"), 1);
    // A section break stands between two sections only: after the last one
    // the file ends, with no empty page.
    const std::string breakWords = "\\pard\\sect\\sectd\\linex0\\endnhere";
    // Three sections, ROOF, EXTERIOR and ATTIC, have two breaks between them.
    EXPECT_EQ(CountOf(rtf, breakWords), 2);
    // The search starts at the last break, so finding the ATTIC footer shows that the final break
    // opens a section and does not trail behind it.
    EXPECT_NE(rtf.find("ATTIC: 4.1", rtf.rfind(breakWords)), std::string::npos);
}

// A category without supplemental items (ATTIC), and a prologue whose
// property-details category has no seventh step, write the caption of the
// supplemental table but no row definition for it.
TEST_F(FranchiseTest, ATableWithoutItemsHasNoRowDefinition)
{
    AddFranchiseInspection(43);
    // Inspection 7 has a single category with a single step, so its property details lack a
    // seventh step.
    AddInspection(7, STYLE_2_COLUMN, "7", "RatingType");
    AddCategory(70, 7, 1, "ROOF");
    AddStep(701, 70, "1", "Roof Covering", "", "Only step");
    for (const int id : {43, 7}) {
        // The id goes into the file name, so franchise43.rtf is still there to be read again after
        // the run for inspection 7.
        const RtfCheck check = CheckRtf(Run(id, "franchise" + std::to_string(id) + ".rtf"));
        ASSERT_TRUE(check.Ok()) << check.problem;
        EXPECT_EQ(RowDefinitionsWithoutACell(check), 0) << id;
        // A report with no tables at all would pass the check above, so a minimum number of row
        // definitions is asked for as well.
        EXPECT_GE(check.CountWord("trowd"), 4) << id;
    }
    const RtfCheck check = CheckRtf(device.ReadFile("My Documents/franchise43.rtf"));
    // ROOF's table and the prologue's keep their rows.
    EXPECT_TRUE(check.HasText(L"Roof Certification|O| Skylight Review|"));
    // In the text that CheckRtf reads, the end of a cell shows as "|".
    EXPECT_TRUE(check.HasText(L"Wood Insects|"));
}

TEST_F(FranchiseTest, ThePrologueReadsThePropertyDetailsCategory)
{
    AddFranchiseInspection(43);
    const std::string rtf = Run(43);
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    // The supplemental table holds five choices to a row, each with a mark cell and a name cell.
    // Seven choices fill one row and two places of the next, and three empty pairs complete it. A
    // bullet marks a chosen item and "O" one that is not chosen.
    ExpectInRtf(rtf, check,
                {"Address\\tab 12 Elm St\\par \\tab Springfield, IL\\par Owner(s): 9 Oak Ave\\par "
                 "Description: Ranch Two story  Brick home\\par Reported/Estimated Age:  About 20 years \\column "
                 "Office:\\tab Smith \\{Inspections\\} \\par \\tab 1 Main St \\par \\tab Springfield \\par "
                 "Inspector: Jo Smith \\par Tel.: 555-0100   Lic. No.: #TX1234 \\sect }",
                 "Client: Jo \\{Client\\} \\par Inspection Type: RatingType \\par Date: 3/5/2006 \\tab Time: 9:7 \\par "
                 "People Present: Client   \\column Status: Occupied   \\par Approx. Temperature:  65 \\{F\\} \\par "
                 "Weather/Conditions: Clear   \\par  \\sect }",
                 // Seven supplemental choices make two rows; the chosen
                 // list's last piece has no ";" after it and is not chosen.
                 "\\fs28 \\'95\\fs14 \\cell  Radon Test\\cell O\\cell  Sewer Scope\\cell O\\cell  Mold Sampling\\cell "
                 "\\fs28 \\'95\\fs14 \\cell  Pool and Spa\\cell O\\cell  Septic System\\cell \\row O\\cell  Water "
                 "Quality\\cell O\\cell  Wood Insects\\cell  \\cell \\cell  \\cell \\cell  \\cell \\cell \\row "},
                {}, {L"PURPOSE AND SCOPE OF INSPECTION", L"REPORT TERMINOLOGY", L"SEE COMMENT", L"QTL"}, {});
}

TEST_F(FranchiseTest, LogosComeFromTheEditionFolders)
{
    AddFranchiseInspection(43);
    // The logo files must be there before the report is written; without them, only the step
    // picture appears.
    AddLogos();
    const std::string rtf = Run(43);
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    // Logo 1 and 2 head the prologue and each of the three sections, the
    // rating headings stand under each title row; and the step picture.
    EXPECT_EQ(check.pictures.size(), 2u * 4 + 3 + 1);
    // One of the two heading logos is scaled to 50 percent, once in the prologue and once in each
    // of three sections. In all there are 12 pictures: 8 heading logos, 3 rating headings and the
    // step picture.
    EXPECT_EQ(CountOf(rtf, "\\picscalex50\\picscaley50"), 4);
    EXPECT_EQ(CountOf(rtf, "\\picscalex33\\picscaley33"), 3);
    // The rating headings come right after a closed title row, outside the table.
    EXPECT_EQ(CountOf(rtf, "\\row}\\pard {\\pict\\picscalex33"), 3);
}

// The column is the index from 0 that MarkedCells takes.
struct RatingCase {
    const wchar_t* rating;
    int column;  // -1: none
};

void PrintTo(const RatingCase& c, std::ostream* os)
{
    *os << CString(c.rating).ToUtf8();
}

class FranchiseRatingTest : public FranchiseTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(FranchiseRatingTest, TheRatingsFirstWordsMarkItsColumn)
{
    // Materials and comments are empty, so nothing but the rating varies between cases.
    const std::string row = StepRow(GetParam().rating, L"", L"");
    // Only the start of the row is compared, up to the end of the five rating cells; for -1 this
    // means five empty ones.
    EXPECT_EQ(row.substr(0, MarkedCells(GetParam().column).size()), MarkedCells(GetParam().column)) << row;
}

// Letter case counts, so "satisfactory" marks nothing. A leading "R" or "C" needs a space after
// it: "R whatever" goes to column 0, but "R" and "Craft" go nowhere. "Fair, worn" shows that more
// text may follow, while "Poor" alone is too short for "Poor/Defective".
INSTANTIATE_TEST_SUITE_P(Ratings, FranchiseRatingTest,
                         ::testing::Values(RatingCase{L"Satisfactory", 0}, RatingCase{L"R whatever", 0},
                                           RatingCase{L"C whatever", 0}, RatingCase{L"Fair", 1},
                                           RatingCase{L"Fair, worn", 1}, RatingCase{L"Poor/Defective", 2},
                                           RatingCase{L"Not Applicable", 3}, RatingCase{L"Not Inspected", 4},
                                           RatingCase{L"satisfactory", -1}, RatingCase{L"Good", -1},
                                           RatingCase{L"", -1}, RatingCase{L"R", -1}, RatingCase{L"Craft", -1},
                                           RatingCase{L"Poor", -1}),
                         [](const auto& info) { return CaseName(info.param.rating); });

struct RemarkCase {
    const wchar_t* materials;
    const wchar_t* comments;
    std::string text;  // after the title
};

void PrintTo(const RemarkCase& c, std::ostream* os)
{
    *os << CString(c.materials).ToUtf8() << " / " << CString(c.comments).ToUtf8();
}

class FranchiseRemarkTest : public FranchiseTest, public ::testing::WithParamInterface<RemarkCase> {};

TEST_P(FranchiseRemarkTest, MaterialsAndTheRemarkAfterTheDashes)
{
    const std::string row = StepRow(L"Fair", GetParam().materials, GetParam().comments);
    // The expected text is held between the end of the title and the end of the cell, so extra or
    // lost characters, even spaces, make the count 0.
    EXPECT_EQ(CountOf(row, "\\i  Title\\i0  \\b0  \\ql " + GetParam().text + "\\cell \\row}"), 1) << row;
}

// A leading "Description;" is dropped and each material ends in a period, so "Description;Brick;"
// gives " - Brick.  ". The remark is cut at the first "---" only: "a---b---c" leaves "b---c".
// Without dashes the whole comment is used.
INSTANTIATE_TEST_SUITE_P(Cases, FranchiseRemarkTest,
                         ::testing::Values(RemarkCase{L"Description;", L"", ""},
                                           RemarkCase{L"Description;Brick;", L"", " - Brick.  "},
                                           RemarkCase{L"", L"Gable roof---Shingles worn.", " - Shingles worn."},
                                           RemarkCase{L"", L"No dashes {here}", " - No dashes \\{here\\}"},
                                           RemarkCase{L"Brick;", L"a---b---c", " - Brick.   - b---c"}),
                         [](const auto& info) { return CaseName(info.param.materials, info.param.comments); });

// The text is what stands in the description cell, without the italic words around it.
struct DescriptionCase {
    std::vector<std::wstring> items;
    std::string text;
};

void PrintTo(const DescriptionCase& c, std::ostream* os)
{
    for (const std::wstring& item : c.items)
        *os << CString(item).ToUtf8() << " | ";
}

class FranchiseDescriptionTest : public FranchiseTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(FranchiseDescriptionTest, LabelsBeforeTheFirstColonAreBold)
{
    CStringArray items;
    for (const std::wstring& item : GetParam().items)
        items.Add(CString(item));
    const std::string row = Written([&](CFranchiseRTFFile& writer) { writer.WriteDescriptionRow(items); });
    EXPECT_EQ(CountOf(row, "\\cell  \\ql\\i " + GetParam().text + " \\i0 \\cell \\row}"), 1) << row;
    // A row is not a document, so it is wrapped in an \rtf1 group before the check; unbalanced
    // braces inside it would show up here.
    EXPECT_TRUE(CheckRtf("{\\rtf1 " + row + "}").Ok());
}

// The section sign, U+00A7, parts an item's name from its text and is written as a colon. With
// "Roof§ Style: Gable" the bold runs to the colon after "Style", while "Roof§ Gable roof" has no
// further colon and stays plain. Only the first colon counts in "10: years" or "10:30", a ";"
// starts a new label, items are joined by \par, and an empty list gives an empty cell.
INSTANTIATE_TEST_SUITE_P(Items, FranchiseDescriptionTest,
                         ::testing::Values(DescriptionCase{{L"Roof\u00A7 Style: Gable"}, "\\b Roof: Style:\\b0  Gable"},
                                           DescriptionCase{{L" Age: 10: years"}, "\\b  Age:\\b0  10: years"},
                                           DescriptionCase{{L"Time: 10:30"}, "\\b Time:\\b0  10:30"},
                                           DescriptionCase{{L"Roof\u00A7 Gable roof"}, "Roof: Gable roof"},
                                           DescriptionCase{{L"Mail\u00A7 a@b.com"}, "Mail: a@b.com"},
                                           DescriptionCase{{L"A\u00A7 x; y: {z}"}, "A: x\\b  y:\\b0  \\{z\\}"},
                                           DescriptionCase{{L"One", L"Two"}, "One \\par Two"}, DescriptionCase{{}, ""}),
                         [](const auto& info) { return CaseName(info.param.items); });

TEST_F(FranchiseTest, WithOnlyGeneralConditionsThePrologueStillComes)
{
    AddFranchiseInspection(43);
    // The one category left feeds the prologue and gets no section of its own, so no footer
    // numbered 2.1 may appear.
    RunSql(INSPECTION_DATABASE, "DELETE FROM Category WHERE CategoryTitle <> 'GENERAL CONDITIONS'");
    const std::string rtf = Run(43);
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    EXPECT_TRUE(check.HasText(L"Brick home"));
    EXPECT_EQ(CountOf(rtf, ": 2.1"), 0);
    const std::string end = " \\sbknone \\sect }}";
    // Sizes are unsigned: with a shorter text the subtraction below would wrap round and substr
    // would throw.
    ASSERT_GE(rtf.size(), end.size());
    EXPECT_EQ(rtf.substr(rtf.size() - end.size()), end);
}

// With a single category row, that row gives the property details.
TEST_F(FranchiseTest, OneCategoryRowGivesTheDetails)
{
    AddInspection(7, STYLE_2_COLUMN, "7", "RatingType");
    AddCategory(70, 7, 1, "ROOF");
    AddStep(701, 70, "1", "Roof Covering", "", "Only step");
    const RtfCheck check = CheckRtf(Run(7));
    ASSERT_TRUE(check.Ok()) << check.problem;
    // The only step supplies the description, and "*" stands where the category has no step for a
    // detail.
    EXPECT_TRUE(check.HasText(L"Description:  Only step\nReported/Estimated Age: *"));
    EXPECT_TRUE(check.HasText(L"Weather/Conditions: * "));
}

TEST_F(FranchiseTest, CancellingLeavesNoFile)
{
    AddFranchiseInspection(43);
    // The cancel has to be arranged before Run, since the progress window is shown while the
    // report is being written.
    CancelProgressWhenShown();
    EXPECT_TRUE(Run(43).empty());
    // An empty result alone could also come from an empty file, so the file's absence is checked
    // too.
    EXPECT_FALSE(device.Exists("My Documents/franchise.rtf"));
}

TEST_F(FranchiseTest, TheExportFileIsProposedAndWrittenAsPlainText)
{
    AddFranchiseInspection(43);
    const std::unique_ptr<CInspectionTable> inspection = LoadInspection(43);
    CFranchiseRTFFile writer;
    writer.SetReportKind(RTF_KIND_SUMMARY);
    writer.Setup(*inspection);
    ui.QueueFile(L"\\My Documents\\export.rtf");
    writer.WriteExportFile(*inspection);
    EXPECT_EQ(ui.FileRequests().at(0).initialName.ToUtf8(), "Exported_.rtf");
    // The writer stays in plain mode after the export, which is why the cancelled case below uses
    // a fresh writer.
    EXPECT_EQ(writer.GetTextMode(), CReportRTFFile::TextMode::Plain);
    EXPECT_TRUE(device.Exists("My Documents/export.rtf"));

    CFranchiseRTFFile cancelled;
    cancelled.SetReportKind(RTF_KIND_SUMMARY);
    cancelled.Setup(*inspection);
    ui.QueueFileCancel();
    cancelled.WriteExportFile(*inspection);
    // A cancelled chooser leaves the text mode at Rtf: the change to plain text goes with a file
    // that was really opened.
    EXPECT_EQ(cancelled.GetTextMode(), CReportRTFFile::TextMode::Rtf);
}

}  // namespace
