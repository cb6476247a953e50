// The full-narrative writer: which categories it writes, the category texts
// and their tagged pictures, the opening and its edge cases.
#include <gtest/gtest.h>

#include "reportfiles/FullNarrativeRTFFile.h"
#include "reportfiles/ReportKinds.h"
#include "tests/reportfiles/RtfReportFixture.h"

namespace {

// The tests fill the database through the inherited helpers, then call Run, and after it read ui
// and device for the messages and files the run left behind. The setup has to come before Run,
// since that is where the report is written.
class FullNarrativeTest : public RtfReportTest {
protected:
    // Each call makes its own writer, so nothing carries over between two runs in one test. The
    // result holds the bytes of the file, and is empty when the run is cancelled.
    std::string Run(int id, const std::string& fileName = "narrative.rtf", const CString& title = CString())
    {
        CFullNarrativeRTFFile writer;
        return RunWriter(writer, id, RTF_KIND_INSPECTION, fileName, title);
    }
    // The texts keep the order in which they were shown, as UTF-8, so that a test can compare the
    // whole list at once and also notice a message it did not expect.
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const RecordedMessage& message : ui.Messages())
            texts.push_back(message.text.ToUtf8());
        return texts;
    }
    // Inspection 7 of the full-narrative style with one category "Notes"
    // holding one step per comment, each with a rating so that empty
    // comments count too.
    void AddNotes(const std::vector<std::string>& comments)
    {
        AddInspection(7, STYLE_FULL_NARRATIVE, "7");
        AddCategory(70, 7, 1, "Notes");
        // The index gives both the step's id and its number: {"A", "", "B"} makes steps 700, 701
        // and 702, numbered 1.1, 1.2 and 1.3.
        for (size_t i = 0; i < comments.size(); ++i)
            AddStep(700 + static_cast<int>(i), 70, "1." + std::to_string(i + 1), "Step", "Functional", comments[i]);
    }
    // Three JPEG files in the picture-card folder, of different sizes.
    std::vector<QByteArray> AddPictureCard()
    {
        // The option value is an SQL literal, so the inner single quotes belong to it.
        SetOption("DefaultPictCardPath", "'\\Storage Card\\Pictures\\'");
        std::vector<QByteArray> files;
        // p1.jpg is 10 by 8, p2.jpg 20 by 8 and p3.jpg 30 by 8, so their bytes differ and a
        // picture in the report can be traced to its file. p1.jpg lands at index 0 of the result.
        for (int i = 1; i <= 3; ++i)
            files.push_back(WriteJpeg("Storage Card/Pictures/p" + std::to_string(i) + ".jpg", 10 * i, 8));
        return files;
    }
};

TEST_F(FullNarrativeTest, PresentCategoriesWithContentRunAsTextOncePerTitle)
{
    AddFixtureInspection(STYLE_FULL_NARRATIVE);
    const std::string rtf = Run(42);
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    ExpectInRtf(
        rtf, check,
        {"\\b Roof\\b0\\par\\par Worn \\{edge\\} near C:\\\\temp\\\\new\\par \nsecond line 2 storey \\'e9 \\'80 "
         "\\u26085\\'3f\\par lone line",
         "\\par\\par \\pard \\b Exterior\\b0\\par\\par Loose panel --- see photo Painted",
         // Ratings do not matter here: "Omit" steps are written too.
         "\\b Attic\\b0\\par\\par OMITTED TEXT"},
        {"\\trowd", "\\cell", "Marginal", "Asphalt"}, {L"Brackwell", L"1 Main St", L"Springfield"},
        {L"DUPLICATE TITLE TEXT", L"NOT PRESENT TEXT", L"Suite 2", L"Smith {Inspections}"});
    // Step pictures are not part of this layout.
    EXPECT_TRUE(check.pictures.empty());
}

TEST_F(FullNarrativeTest, ALaterCategoryWithTheTitleOfOneNotPresentIsWritten)
{
    AddInspection(7, STYLE_FULL_NARRATIVE, "7");
    // The last argument marks category 70 as not present. Being skipped, it must not use up the
    // title "Roof", or category 71 would be dropped as a repeat.
    AddCategory(70, 7, 1, "Roof", "", true);
    AddStep(701, 70, "1.1", "Covering", "Functional", "FIRST ROOF");
    AddCategory(71, 7, 2, "Roof");
    AddStep(711, 71, "2.1", "Covering", "Functional", "SECOND ROOF");
    const RtfCheck check = CheckRtf(Run(7));
    EXPECT_FALSE(check.HasText(L"FIRST ROOF"));
    EXPECT_TRUE(check.HasText(L"SECOND ROOF"));
}

TEST_F(FullNarrativeTest, EveryStepWithContentAddsOneBlank)
{
    AddNotes({"A", "", "B"});
    // The comments are joined with one blank, and an empty comment still counts: A, blank,
    // nothing, blank, B gives the two blanks between A and B.
    EXPECT_EQ(CountOf(Run(7), "\\b Notes\\b0\\par\\par A  B"), 1);
}

// One run of the tag test. There is one step for each entry of comments, and the tags in them have
// to ask for the same scaling, because a single scale is checked for the whole case.
struct TagCase {
    const char* name;
    std::vector<std::string> comments;
    std::string text;           // after the title
    std::vector<int> pictures;  // picture-card files, from 1
    std::string scale;          // of every picture
    // How often the message about an unknown tag must appear, once for each such tag.
    int unknownTags;
    std::string missing = {};  // the file a tag names that is not there, named where it would stand
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const TagCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joining the fixture with the parameter interface lets the parameterized test use Run, AddNotes
// and AddPictureCard.
class FullNarrativeTagTest : public FullNarrativeTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(FullNarrativeTagTest, TaggedPicturesFollowTheTextOnceEach)
{
    const TagCase& c = GetParam();
    const std::vector<QByteArray> files = AddPictureCard();
    AddNotes(c.comments);
    const std::string rtf = Run(7);
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    // The text is matched from the title through to the closing \par, so a remnant of a tag or a
    // picture placed inside the text would make the count 0.
    EXPECT_EQ(CountOf(rtf, "\\b Notes\\b0\\par\\par " + c.text + "\\par "), 1) << rtf;
    // This has to stop the test on a mismatch, because the loop below indexes check.pictures by
    // the expected count.
    ASSERT_EQ(check.pictures.size(), c.pictures.size());
    // Picture numbers start at 1 and files at 0, so an expected 3 is compared with files[2]. The
    // position i also checks the order of the pictures.
    for (size_t i = 0; i < c.pictures.size(); ++i)
        EXPECT_EQ(check.pictures[i].bytes, files[static_cast<size_t>(c.pictures[i] - 1)]) << i;
    // With the number of pictures checked above, an equal count here means that none of them has
    // another scale or a different one for height than for width.
    EXPECT_EQ(CountOf(rtf, "\\picscalex" + c.scale + "\\picscaley" + c.scale), static_cast<int>(c.pictures.size()));
    // The list is compared whole below, so the order matters: the unknown tags' messages come
    // first, then the one for a missing picture.
    std::vector<std::string> messages(static_cast<size_t>(c.unknownTags), "Unknown embedded tag found.");
    if (!c.missing.empty()) {
        messages.push_back("The picture " + c.missing + " could not be read; the report leaves it out.");
        // A missing picture is reported twice, once to the user and once in the document itself,
        // so a reader of the report also learns of the gap.
        EXPECT_TRUE(check.HasText(L"The report leaves out this picture: " + CString::FromUtf8(c.missing).str() +
                                  L" (the file cannot be found)"))
            << rtf;
    }
    EXPECT_EQ(MessageTexts(), messages);
}

// Picture-3 means the third file of the picture-card folder. A tag repeated in a later step adds
// no second picture, and pictures follow the order of first use, so Picture-2 before Picture-1
// gives {2, 1}. The path C:\p1.jpg is found by its file name in that folder, since nothing is
// written at C:\. With three files Picture-9 names none, and the report then calls the missing
// picture "ERROR".
INSTANTIATE_TEST_SUITE_P(
    Tags, FullNarrativeTagTest,
    ::testing::Values(
        TagCase{"Generic", {"Crack ***Picture-3;Scaling=50***"}, "Crack ", {3}, "50", 0},
        TagCase{
            "SameTagTwice", {"a ***Picture-2;Scaling=100*** b", "***Picture-2;Scaling=100***"}, "a  b ", {2}, "100", 0},
        TagCase{
            "InOrderOfFirstUse", {"***Picture-2;Scaling=75*** x ***Picture-1;Scaling=75***"}, " x ", {2, 1}, "75", 0},
        TagCase{"KnownPath", {"See ***Path=C:\\p1.jpg;Scaling=40***"}, "See ", {1}, "40", 0},
        TagCase{"UnknownTagsAreNamedEach", {"***Hello*** and ***There***"}, " and ", {}, "100", 2},
        TagCase{"PastTheLastFile", {"***Picture-9;Scaling=100***"}, "", {}, "100", 0, "ERROR"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullNarrativeTest, TheOpeningCarriesTheInspectionAndTheHousePhoto)
{
    AddNotes({"Note"});
    // There is no WHERE clause, so this changes whatever inspections exist; here that is the one
    // AddNotes has just added. It must follow AddNotes and precede Run.
    RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET InspectionNum = '123', GeneralComment = 'abc'");
    // The photo is found by the inspection's number, so the 123 in its name must match the
    // InspectionNum set above, not the id 7.
    const QByteArray photo = WriteJpeg("HousePhoto123.jpg", 20, 10);
    const std::string rtf = Run(7, "n.rtf", L"Typed {title}");
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    // The suggested file name is built from the number 123, although Run looks the inspection up
    // by its id 7.
    EXPECT_EQ(ui.FileRequests().at(0).initialName.ToUtf8(), "Inspection_123.rtf");
    ASSERT_EQ(check.pictures.size(), 1u);
    EXPECT_EQ(check.pictures[0].bytes, photo);
    // The fragments follow the opening from the font table through the company header, the footer
    // and the general comment to the first category. The title given to Run is expected nowhere in
    // this layout, and without a text for the terms their heading is left out as well.
    ExpectInRtf(
        rtf, check,
        {"{\\rtf1\\ansi\\ansicpg1252\\deff1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil Times New Roman;}}",
         "\\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs28 Brackwell} \\par \\pard \\s15\\qc"
         "\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 {\\cs17\\b\\fs20 1 Main St\\par Springfield\\par 555-0100\\par "
         "\\brdrt\\brdrs\\par } \\par} \\pard {\\footer ",
         "Doc #: \\tab 123\\tab Inspector: \\tab Jo Smith#TX1234\\par\\par Date: \\tab 3/5/2006",
         "\\pard\\ql\\fs16 Legal text\\par}\\page",
         "\\b GENERAL INFORMATION\\b0\\par\\par\\pard\\ql abc\\par\\par\\fs28\\qc\\b  \\b0\\par\\ql\\par}\\pard "
         "\\b Notes"},
        {"DEFINITION OF TERMS"}, {L"Footer text"}, {L"Typed {title}", L"EMPTY"});
}

// One opening to check: fragment is raw RTF that must occur exactly once when present is true and
// not at all otherwise.
struct OpeningCase {
    const char* name;
    std::string generalComment;
    std::string customLabel1;
    std::string fragment;
    bool present;
};

void PrintTo(const OpeningCase& c, std::ostream* os)
{
    *os << c.name;
}

class FullNarrativeOpeningTest : public FullNarrativeTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(FullNarrativeOpeningTest, CaptionsAndGeneralComment)
{
    const OpeningCase& c = GetParam();
    AddNotes({"Note"});
    RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET GeneralComment = " + Sql(c.generalComment));
    // The braces are there to show that text from the options is escaped too. This is expected in
    // every case, whatever the captions are.
    SetOption("String6", "'Terms {defined}'");
    // String25 holds the first custom label and works as the switch: while it is empty the
    // built-in captions stay, even though String30 is set below.
    SetOption("String25", Sql(c.customLabel1));
    SetOption("String30", "'Number'");
    const std::string rtf = Run(7);
    ASSERT_TRUE(CheckRtf(rtf).Ok());
    EXPECT_EQ(CountOf(rtf, c.fragment), c.present ? 1 : 0) << c.fragment;
    EXPECT_EQ(CountOf(rtf, "\\b DEFINITION OF TERMS \\b0\\par\\par Terms \\{defined\\}\\par\\par\\pard\\ql"), 1);
}

// A general comment counts from three characters on: "ab" writes no heading, "a{b" does. In the
// built-in case the "Number" from String30 is ignored and "Doc #" stands; once String25 is "Home"
// it is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, FullNarrativeOpeningTest,
    ::testing::Values(OpeningCase{"TwoCharactersAreNoComment", "ab", "", "GENERAL INFORMATION", false},
                      OpeningCase{"ThreeAreOne", "a{b", "", "\\b GENERAL INFORMATION\\b0\\par\\par\\pard\\ql a\\{b",
                                  true},
                      OpeningCase{"BuiltInCaptions", "", "", "\\par Doc #: \\tab 7\\tab Inspector", true},
                      // The first custom label replaces all eight, the
                      // empty date caption too.
                      OpeningCase{"CustomCaptions", "", "Home", "\\par Number: \\tab 7", true},
                      OpeningCase{"EmptyCustomCaption", "", "Home", "\\par\\par : \\tab 3/5/2006", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A case in which no category may be written. With content false the only category is marked not
// present; with content true it is present and the style alone keeps it out.
struct NothingCase {
    const char* name;
    int style;
    bool content;
};

void PrintTo(const NothingCase& c, std::ostream* os)
{
    *os << c.name;
}

class FullNarrativeNothingTest : public FullNarrativeTest, public ::testing::WithParamInterface<NothingCase> {};

// Without a category to write the file still opens as the report does.
TEST_P(FullNarrativeNothingTest, TheOpeningAndTheEnd)
{
    AddInspection(7, GetParam().style, "7");
    // The flag means "not present", hence the negation of content.
    AddCategory(70, 7, 1, "Roof", "", !GetParam().content);
    AddStep(701, 70, "1.1", "Covering", "Functional", "ROOF TEXT");
    const std::string rtf = Run(7);
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    EXPECT_TRUE(check.HasText(L"Legal text"));
    EXPECT_FALSE(check.HasText(L"ROOF TEXT"));
    // For a file shorter than eight characters the subtraction below would wrap around and substr
    // would throw, so the test stops here first.
    ASSERT_GE(rtf.size(), 8u);
    // These eight characters close the opening's group, reset the paragraph and close the
    // document, with nothing of a category between them.
    EXPECT_EQ(rtf.substr(rtf.size() - 8), "}\\pard }");
}

// The last two cases have a present category with a step, so they show that this writer puts out
// categories for STYLE_FULL_NARRATIVE and not for the similar STYLE_NARRATIVE.
INSTANTIATE_TEST_SUITE_P(Cases, FullNarrativeNothingTest,
                         ::testing::Values(NothingCase{"OnlyANotPresentCategory", STYLE_FULL_NARRATIVE, false},
                                           NothingCase{"AnotherStyle", STYLE_4_COLUMN, true},
                                           NothingCase{"NarrativeIsNotFullNarrative", STYLE_NARRATIVE, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullNarrativeTest, CancellingLeavesNoFile)
{
    AddFixtureInspection(STYLE_FULL_NARRATIVE);
    // This has to be set up before Run, because the progress display appears while the report is
    // being written.
    CancelProgressWhenShown();
    EXPECT_TRUE(Run(42).empty());
    // The empty result alone would not show whether a partly written file stayed behind, so the
    // target path is checked as well.
    EXPECT_FALSE(device.Exists("My Documents/narrative.rtf"));
}

TEST_F(FullNarrativeTest, TitlesAndTextsCannotChangeTheDocument)
{
    AddInspection(7, STYLE_FULL_NARRATIVE, "7");
    // Unescaped, the closing brace would end a group early and \page would act as a command. Read
    // back as literal text, both have lost that effect, in the title here and in the step text
    // below.
    AddCategory(70, 7, 1, "Roof } \\page {");
    AddStep(701, 70, "1.1", "Step", "Functional", "text } \\b {");
    const std::string rtf = Run(7);
    const RtfCheck check = CheckRtf(rtf);
    ASSERT_TRUE(check.Ok()) << check.problem;
    EXPECT_TRUE(check.HasText(L"Roof } \\page {"));
    EXPECT_TRUE(check.HasText(L"text } \\b {"));
}

}  // namespace
