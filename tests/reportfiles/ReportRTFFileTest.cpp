// The writer base: what Setup takes from the inspection, its type, the owner
// and the options; the save dialog; the two text modes; the temporary file
// that only a finished report puts in place.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "reportfiles/StandardRTFFile.h"
#include "tests/reportfiles/PrintCases.h"
#include "tests/support/EndedProcess.h"
#include "tests/reportfiles/RtfReportFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Runs the standard writer against a test device with databases and a scripted user interface.
// Setup loads header, texts and layout from an inspection; writing then asks for a file name,
// fills a temporary file and renames it over the target at the end. The tests therefore look at
// what the folder holds afterwards as well as at the report and the messages. Dialog answers and
// cancellations are queued before the call that will use them.
class ReportRTFFileTest : public RtfReportTest {
protected:
    // Files of "My Documents", temporary ones included.
    std::vector<std::string> DocumentFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(device.HostPath("My Documents")))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, and the expected lists are compared element by
        // element. Folders are listed too, and names with a leading dot sort first.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ReportRTFFileTest, SetupFillsTheHeaderFromTheInspectionAndTheOwner)
{
    AddInspection(42, STYLE_4_COLUMN, "A/42");
    const auto inspection = LoadInspection(42);
    CStandardRTFFile writer;
    writer.Setup(*inspection);
    const ReportHeader& h = writer.GetHeader();
    // The header keeps the slash; only the proposed file name loses it.
    EXPECT_EQ(h.DocNumber.str(), L"A/42");
    EXPECT_EQ(h.DateText.str(), L"3/5/2006");
    // Setup stores the raw value: the braces are not yet escaped, and the picture mark in the
    // general comment below is not yet resolved.
    EXPECT_EQ(h.ClientName.str(), L"Jo {Client}");
    EXPECT_EQ(h.DwellingAddress.str(), L"12 Elm St");
    EXPECT_EQ(h.DwellingCSZ.str(), L"Springfield, IL");
    EXPECT_EQ(h.ClientAddress.str(), L"9 Oak Ave");
    // With no state to add, the city stands alone, without a comma.
    EXPECT_EQ(h.ClientCSZ.str(), L"Salem");
    EXPECT_EQ(h.OwnerName.str(), L"Jo Smith#TX1234");
    EXPECT_EQ(h.DocType.str(), L"Home");
    EXPECT_EQ(h.ClientsAgent.str(), L"Pat Agent");
    EXPECT_EQ(h.RealEstateCompany.str(), L"Acme Realty");
    EXPECT_EQ(h.GeneralComment.str(), L"General \u00E9 notes ***Picture-3;Scaling=100*** end");
    EXPECT_EQ(writer.GetTexts().Footer.str(), L"Footer text");
    // The right edge of the fifth cell in twips.
    EXPECT_EQ(writer.GetCellBoundaries().At(5), 9972);
}

struct SetupCase {
    int style;  // -1: an inspection type that does not exist
    // Only kind 1 gets the legal text; 0 and 2 both get the summary disclaimer.
    int kind;
    int columns;
    const wchar_t* styleText;
    bool french;
    const wchar_t* legal;
};

void PrintTo(const SetupCase& c, std::ostream* os)
{
    *os << "style " << c.style << " kind " << c.kind;
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SetupLayoutTest : public RtfReportTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(SetupLayoutTest, TheInspectionTypeGivesTheLayoutAndTheKindTheLegalText)
{
    const SetupCase& c = GetParam();
    AddInspection(42, c.style, "1");
    const auto inspection = LoadInspection(42);
    CStandardRTFFile writer;
    // Set before Setup, the order in which a caller gets the legal text that fits the kind.
    writer.SetReportKind(c.kind);
    writer.Setup(*inspection);
    EXPECT_EQ(writer.GetColumnCount(), c.columns);
    EXPECT_EQ(writer.GetStyle().str(), c.styleText);
    EXPECT_EQ(writer.IsFrench() != FALSE, c.french);
    EXPECT_EQ(writer.GetTexts().Legal.str(), c.legal);
}

// The missing inspection type falls back to two columns, in English and without a style name. The
// test names are built from the style alone, so a second row with the same style would clash.
INSTANTIATE_TEST_SUITE_P(Cases, SetupLayoutTest,
                         ::testing::Values(SetupCase{STYLE_4_COLUMN, 1, 4, L"", false, L"Legal text"},
                                           SetupCase{STYLE_3_COLUMN, 0, 3, L"", false, L"Summary disclaimer"},
                                           SetupCase{STYLE_2_COLUMN, 2, 2, L"", false, L"Summary disclaimer"},
                                           SetupCase{STYLE_2_COLUMN_FRENCH, 1, 2, L"", true, L"Legal text"},
                                           SetupCase{STYLE_NARRATIVE, 1, 1, L"Narrative", false, L"Legal text"},
                                           SetupCase{STYLE_FULL_NARRATIVE, 1, 1, L"Full Narrative", false,
                                                     L"Legal text"},
                                           SetupCase{-1, 1, 2, L"", false, L"Legal text"}),
                         [](const auto& info) { return CaseName("style", info.param.style); });

TEST(ReportFontSizeTest, PointsBecomeHalfPoints)
{
    CStandardRTFFile writer;
    writer.SetFontSize(10);
    EXPECT_EQ(writer.GetFontSizeWord().str(), L"fs20");
    writer.SetFontSize(12);
    EXPECT_EQ(writer.GetFontSizeWord().str(), L"fs24");
}

// The user picks other names than those proposed, which shows that the proposal comes from the
// kind and document number and not from the answer.
TEST_F(ReportRTFFileTest, TheSaveDialogProposesTheNameByKind)
{
    AddInspection(42, STYLE_4_COLUMN, "A/42");
    RunStandard(42, RTF_KIND_INSPECTION, "one.rtf");
    RunStandard(42, RTF_KIND_SUMMARY, "two.rtf");
    ASSERT_EQ(ui.FileRequests().size(), 2u);
    const FileChooserRequest& request = ui.FileRequests()[0];
    EXPECT_TRUE(request.save);
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_EQ(request.filter.str(), L"Rich Text Format (*.rtf)|*.rtf|");
    EXPECT_EQ(request.defaultExt.str(), L"rtf");
    EXPECT_EQ(request.initialName.str(), L"Inspection_A42.rtf");
    EXPECT_EQ(ui.FileRequests()[1].initialName.str(), L"Summary_A42.rtf");
}

TEST_F(ReportRTFFileTest, ACancelledSaveDialogWritesNothingAndSaysNothing)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    ui.QueueFileCancel();
    const auto inspection = LoadInspection(42);
    CStandardRTFFile writer;
    writer.Setup(*inspection);
    writer.WriteReport(*inspection);
    // Just the fixture's own two databases and two pictures.
    EXPECT_EQ(DocumentFiles(),
              (std::vector<std::string>{"Inspection_Data.cdb", "Template_Data.cdb", "roof.jpg", "siding.gif"}));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ReportRTFFileTest, CancelInTheProgressWindowKeepsTheEarlierFile)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    device.WriteFile("My Documents/Inspection_A42.rtf", "the earlier report");
    // Must be arranged before the run, because the report is written within that one call.
    CancelProgressWhenShown();
    const std::string written = RunStandard(42, RTF_KIND_INSPECTION, "Inspection_A42.rtf");
    // RunStandard returns what the chosen file holds after the run, so an untouched file gives its
    // old text, and a file that does not exist gives an empty string.
    EXPECT_EQ(written, "the earlier report");
    EXPECT_EQ(DocumentFiles(), (std::vector<std::string>{"Inspection_A42.rtf", "Inspection_Data.cdb",
                                                         "Template_Data.cdb", "roof.jpg", "siding.gif"}));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ReportRTFFileTest, CancelLeavesNoFileWhereThereWasNone)
{
    AddFixtureInspection(STYLE_2_COLUMN);
    CancelProgressWhenShown();
    EXPECT_EQ(RunStandard(42, RTF_KIND_INSPECTION, "new.rtf"), "");
    EXPECT_FALSE(device.Exists("My Documents/new.rtf"));
    EXPECT_EQ(DocumentFiles().size(), 4u);
}

TEST_F(ReportRTFFileTest, AFinishedReportReplacesTheEarlierFile)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    device.WriteFile("My Documents/Inspection_A42.rtf", "the earlier report");
    const std::string written = RunStandard(42, RTF_KIND_INSPECTION, "Inspection_A42.rtf");
    EXPECT_TRUE(CheckRtf(written).Ok()) << CheckRtf(written).problem;
    // The four fixture files plus the report.
    EXPECT_EQ(DocumentFiles().size(), 5u);  // no temporary file left beside it
}

// What killed exports of any report left, beside this file or in the HTML
// export folders, goes; what running writers are writing stays, and so does
// a folder of a part's name where no export makes folders.
TEST_F(ReportRTFFileTest, AWriteClearsWhatKilledExportsOfAnyReportLeft)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    // A temporary name ends in the writer's process ID and a number. The ID of a process that has
    // ended marks the file as left over; this test's own ID stands for a writer still at work.
    const std::string gone = std::to_string(EndedProcessId());
    const std::string running = std::to_string(::getpid());
    const std::string usersFolder = ".Holiday.part-" + gone + "-0";
    device.WriteFile("My Documents/.Inspection_A42.rtf.part-" + gone + "-0", "{\\rtf1 half");
    // Left by a report with another target name, yet it has to go as well: the clearing is not
    // limited to the file now being written.
    device.WriteFile("My Documents/.Exported_.rtf.part-" + gone + "-0", "another file's");
    // Kept because its process is alive, although this run did not create it.
    device.WriteFile("My Documents/.Summary_A42.rtf.part-" + running + "-9", "being written");
    // The name fits the pattern and the process is gone, but it is a folder among the documents,
    // where only files are temporary.
    device.WriteFile("My Documents/" + usersFolder + "/beach.jpg", "the user's photo");
    // In the export folder it is the other way round: here a folder with such a name is a leftover
    // and goes with its contents.
    device.WriteFile("Program Files/Velmora/.Inspection1042.part-" + gone + "-0/inspection.htm", "half a page");
    // A finished export beside the leftover, with no part suffix, must survive the clearing.
    device.WriteFile("Program Files/Velmora/Inspection1042/index.htm", "an export");
    const std::string written = RunStandard(42, RTF_KIND_INSPECTION, "Inspection_A42.rtf");
    EXPECT_TRUE(CheckRtf(written).Ok()) << CheckRtf(written).problem;
    EXPECT_EQ(DocumentFiles(),
              (std::vector<std::string>{usersFolder, ".Summary_A42.rtf.part-" + running + "-9", "Inspection_A42.rtf",
                                        "Inspection_Data.cdb", "Template_Data.cdb", "roof.jpg", "siding.gif"}));
    EXPECT_EQ(device.ReadFile("My Documents/" + usersFolder + "/beach.jpg"), "the user's photo");
    EXPECT_FALSE(device.Exists("Program Files/Velmora/.Inspection1042.part-" + gone + "-0"));
    EXPECT_EQ(device.ReadFile("Program Files/Velmora/Inspection1042/index.htm"), "an export");
}

TEST_F(ReportRTFFileTest, AFileThatCannotBeCreatedIsShownAndAskedForAgain)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    ui.QueueFile(L"\\No Such Folder\\x.rtf");
    // A failed creation leads back to the dialog, so a second answer is needed to end the loop.
    ui.QueueFileCancel();
    const auto inspection = LoadInspection(42);
    CStandardRTFFile writer;
    writer.Setup(*inspection);
    writer.WriteReport(*inspection);
    EXPECT_EQ(ui.FileRequests().size(), 2u);
    // ASSERT rather than EXPECT, because the next line reads the first message and must not run on
    // an empty list.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.Find(L"\\No Such Folder\\x.rtf"), -1) << ui.Messages()[0].text.ToUtf8();
}

TEST_F(ReportRTFFileTest, AFailedRenameIsShownAndLeavesNoTemporaryFile)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    // A file cannot be renamed over a folder, so the failure comes only at the last step, when the
    // temporary file is already written.
    device.MakeFolder("My Documents/taken.rtf/inside");  // a folder stands where the file should go
    RunStandard(42, RTF_KIND_INSPECTION, "taken.rtf");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.Find(L"could not be written"), -1) << ui.Messages()[0].text.ToUtf8();
    // The four fixture files and the folder itself; a temporary file left behind would make six.
    EXPECT_EQ(DocumentFiles().size(), 5u);
    EXPECT_TRUE(device.Exists("My Documents/taken.rtf/inside"));
}

// A writer opened on a file, written to directly and committed.
class TextModeTest : public RtfReportTest {
protected:
    // Opens, sets the mode, writes and commits without Setup, so the file holds the text and
    // nothing else. The checks are EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    std::string WriteInMode(CReportRTFFile::TextMode mode, const CString& text)
    {
        ui.QueueFile(L"\\My Documents\\mode.rtf");
        CStandardRTFFile writer;
        EXPECT_TRUE(writer.OpenReportFile());
        writer.SetTextMode(mode);
        writer.WriteString(text);
        // An empty string must add no bytes in either mode.
        writer.WriteString(CString());
        EXPECT_TRUE(writer.CommitReportFile());
        EXPECT_EQ(writer.GetFilePath().str(), L"\\My Documents\\mode.rtf");
        return device.ReadFile("My Documents/mode.rtf");
    }
};

TEST_F(TextModeTest, PlainModeWritesValuesAsTheyAre)
{
    const std::string bytes = WriteInMode(CReportRTFFile::TextMode::Plain, L"a\r\nb{\\}\x00A4\x00A7\x00E9\x2022\x65E5");
    // Characters become single Windows-1252 bytes: the bullet U+2022 turns into 0x95, and the
    // character U+65E5, which that code page lacks, into a question mark. Braces, backslash and
    // line ends pass unescaped.
    EXPECT_EQ(bytes, std::string("a\r\nb{\\}\xA4\xA7\xE9\x95?"));
}

TEST_F(TextModeTest, RtfModeWritesOnlyAsciiBytes)
{
    const std::string bytes = WriteInMode(CReportRTFFile::TextMode::Rtf, L"\x00E9\x2022\x65E5");
    EXPECT_EQ(bytes, std::string("\\'e9\\'95\\u26085\\'3f"));
}

}  // namespace
