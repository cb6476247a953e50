// The order in which the driver calls the writer protocol, seen through a
// writer that records every call but WriteString.
#include <gtest/gtest.h>

#include "reportfiles/ReportKinds.h"
#include "reportfiles/StandardRTFFile.h"
#include "tests/reportfiles/RtfReportFixture.h"

namespace {

// Records the calls a report run makes on its writer and compares them with the expected sequence.
// RecordingWriter notes a call first and then forwards it to CStandardRTFFile, so the report is
// still written and a call made from inside another is listed after it. Run adds the fixture
// inspection, drives one report and returns the notes; the tests compare them with kBeginning
// followed by the calls particular to the report. An override that did not forward would change
// the run under test.
class RecordingWriter : public CStandardRTFFile {
public:
    std::vector<std::string> calls;

    void WriteSummaryPrologue(const CString& text) override
    {
        Note("WriteSummaryPrologue", text);
        CStandardRTFFile::WriteSummaryPrologue(text);
    }
    void WriteSummarySectionHeader(const CString& text) override
    {
        Note("WriteSummarySectionHeader", text);
        CStandardRTFFile::WriteSummarySectionHeader(text);
    }
    // The kind is noted as a decimal number: 1 for the inspection report and 0 for the summary.
    void SetReportKind(int kind) override
    {
        Note("SetReportKind", FormatString(L"%d", kind));
        CStandardRTFFile::SetReportKind(kind);
    }
    BOOL OpenReportFile() override
    {
        Note("OpenReportFile");
        return CStandardRTFFile::OpenReportFile();
    }
    void WritePrologue(const CString& title, const CString& comments) override
    {
        Note("WritePrologue", title);
        CStandardRTFFile::WritePrologue(title, comments);
    }
    void WriteTrailer() override
    {
        Note("WriteTrailer");
        CStandardRTFFile::WriteTrailer();
    }
    // The widths are left out of the note, so the two calls in kBeginning look alike.
    void SetColumnWidths(double w1, double w2, double w3, double w4, double w5) override
    {
        Note("SetColumnWidths");
        CStandardRTFFile::SetColumnWidths(w1, w2, w3, w4, w5);
    }
    void WriteRowDefinition() override
    {
        Note("WriteRowDefinition");
        CStandardRTFFile::WriteRowDefinition();
    }
    void WriteSectionHeader(const CString& title, const CString& comments) override
    {
        Note("WriteSectionHeader", title);
        CStandardRTFFile::WriteSectionHeader(title, comments);
    }
    // Only the number and the two flags are noted, as in "WriteStepRow 2.1 bold red"; a changed
    // title, rating or comment does not show in these tests.
    void WriteStepRow(const CString& number, const CString& title, const CString& rating, const CString& materials,
                      const CString& comments, BOOL bold, BOOL red) override
    {
        Note("WriteStepRow", number + (bold ? L" bold" : L"") + (red ? L" red" : L""));
        CStandardRTFFile::WriteStepRow(number, title, rating, materials, comments, bold, red);
    }
    void WritePicture(const CString& path, const CString& scaleX, const CString& scaleY) override
    {
        Note("WritePicture", path + L" " + scaleX + L" " + scaleY);
        CStandardRTFFile::WritePicture(path, scaleX, scaleY);
    }
    void WriteReport(CInspectionTable& inspection) override
    {
        Note("WriteReport");
        CStandardRTFFile::WriteReport(inspection);
    }
    void SetReportTitle(const CString& title) override
    {
        Note("SetReportTitle", title);
        CStandardRTFFile::SetReportTitle(title);
    }

private:
    // An empty argument leaves the bare name without a trailing space, which is how a prologue
    // with an empty title becomes "WritePrologue".
    void Note(const char* name, const CString& argument = CString())
    {
        calls.push_back(argument.IsEmpty() ? name : std::string(name) + " " + argument.ToUtf8());
    }
};

using Calls = std::vector<std::string>;

class WriterProtocolTest : public RtfReportTest {
protected:
    // Pictures are switched on for the summary too, so the lack of WritePicture there comes from
    // the kind of report and not from this setting. The two setters called here are not overridden
    // and leave no note.
    Calls Run(int style, int kind)
    {
        AddFixtureInspection(style);
        RecordingWriter writer;
        writer.SetIncludePictures(TRUE);
        writer.SetRatingFilter(L"<All Ratings>");
        RunWriter(writer, 42, kind, "calls.rtf", L"Title");
        return writer.calls;
    }
};

// The kind stands at index 1, which the summary test overwrites; inserting a call before it means
// changing that index.
const Calls kBeginning = {"SetReportTitle Title", "SetReportKind 1", "SetColumnWidths",
                          "WriteReport",          "OpenReportFile",  "SetColumnWidths"};

// Takes the first list by value, so appending leaves the shared kBeginning as it was.
Calls Concat(Calls first, const Calls& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The prologue follows the first section header only. Attic has a header and no rows, so a section
// without steps still appears in this report.
TEST_F(WriterProtocolTest, InspectionReport)
{
    const std::string roof = "WritePicture \\My Documents\\roof.jpg 100 100";
    // A step without a picture still gets the call, with an empty path; that is why two spaces
    // follow the name.
    const std::string none = "WritePicture  100 100";
    const std::string siding = "WritePicture \\My Documents\\siding.gif 100 100";
    EXPECT_EQ(Run(STYLE_4_COLUMN, RTF_KIND_INSPECTION),
              Concat(kBeginning,
                     {"WriteSectionHeader Roof", "WritePrologue Roof", "WriteStepRow 1.1 bold", "WriteRowDefinition",
                      roof, "WriteStepRow 1.2", "WriteRowDefinition", none, "WriteSectionHeader Exterior",
                      "WriteStepRow 2.1 bold red", "WriteRowDefinition", siding, "WriteStepRow 2.2",
                      "WriteRowDefinition", none, "WriteSectionHeader Attic", "WriteTrailer"}));
}

// Steps 1.2 and 2.2, which are not bold in the full report, are missing here, and so is the Attic
// header. The summary prologue comes once, after the first section's two headers.
TEST_F(WriterProtocolTest, Summary)
{
    Calls expected = Concat(kBeginning, {"WriteSectionHeader Roof", "WriteSummarySectionHeader Roof",
                                         "WriteSummaryPrologue Roof", "WriteStepRow 1.1 bold", "WriteRowDefinition",
                                         "WriteSectionHeader Exterior", "WriteSummarySectionHeader Exterior",
                                         "WriteStepRow 2.1 bold red", "WriteRowDefinition", "WriteTrailer"});
    expected[1] = "SetReportKind 0";
    EXPECT_EQ(Run(STYLE_2_COLUMN, RTF_KIND_SUMMARY), expected);
}

TEST_F(WriterProtocolTest, FullNarrativeWritesOnlyTheOpeningAndTheCategoryTexts)
{
    EXPECT_EQ(Run(STYLE_FULL_NARRATIVE, RTF_KIND_INSPECTION), Concat(kBeginning, {"WritePrologue", "WriteTrailer"}));
}

// Inspection 7 is added without sections or steps. Run is not used because it would add the
// fixture's content. The notice goes through WriteSummaryPrologue even though the kind is the
// inspection report.
TEST_F(WriterProtocolTest, NothingToWriteGivesTheSummaryOpening)
{
    AddInspection(7, STYLE_4_COLUMN, "7");
    RecordingWriter writer;
    RunWriter(writer, 7, RTF_KIND_INSPECTION, "empty.rtf", L"Title");
    EXPECT_EQ(writer.calls, Concat(kBeginning, {"WriteSummaryPrologue NO SUMMARY ITEMS WERE FOUND", "WriteTrailer"}));
}

}  // namespace
