// The import of an export file into the staging tables: the records staged
// under new identifiers with their fields in their columns, the oddities it
// takes, the damaged files it refuses with nothing staged, and the refusals
// of the Part's own messages.
#include <gtest/gtest.h>

#include <vector>

#include "exchange/InspectionImport.h"
#include "tests/exchange/ImportFixture.h"

namespace {

// The record end is one byte, so Cut(body, 1) takes off just the last \xA7, while a larger count
// cuts into the fields. The count must not exceed the length: the unsigned difference would wrap
// to a huge number and substr would hand back the whole text.
std::string Cut(const std::string& bytes, size_t droppedAtEnd)
{
    return bytes.substr(0, bytes.size() - droppedAtEnd);
}

TEST_F(ImportTest, EachRecordGoesIntoItsColumnsUnderNewIdentifiers)
{
    // The live table already holds 900 and the counter stands at 900 too. An import that numbered
    // from one, or from the rows of the empty staging table, would fail the check for an
    // identifier above 900.
    RunSql("INSERT INTO Inspection (InspectionID) VALUES (900)");
    RunSql("UPDATE UniqueID SET NextID = 900 WHERE TableName = 'Inspection'");
    // Nineteen fields follow the kind. Neighbouring values differ so that a shifted column shows
    // up: TRUE is stored as -1 and True as 0, and 17x ends as 17 in DocTypeID. The last field,
    // Jo#1, is not among the columns compared below.
    const std::string inspection = Record(
        {L"INSPECTION", L"12 Elm", L"Client", L"Agent", L"f4",   L"General", L"3/5/2006", L"9:7", L"Home",   L"TRUE",
         L"True",       L"-12",    L"G-7",    L"f12",   L"Town", L"4 Oak",   L"City",     L"17x", L"Realty", L"Jo#1"});
    const std::string category = Record({L"CATEGORY", L"ROOF", L"10", L"f3", L"Notes", L"FALSE", L"TRUE", L"-3", L"1"});
    const std::string step =
        Record({L"STEP", L"2", L"Flashing", L"Marginal", L"Loose", L"Metal;", L"Condition", L"f8", L"Metal;Slate;",
                L"44", L"TRUE", L"Roofing", L"-1", L"Sum", L"\\My Documents\\f.jpg", L"TRUE"});
    ImportFile(Banner() + Company() + inspection + category + step);
    EXPECT_TRUE(ui.Messages().empty());

    // The live counter gives the inspection's identifier: none is shared.
    const long long id = std::stoll(Text("SELECT InspectionID FROM MERGE_Inspection"));
    EXPECT_GT(id, 900);
    // Joining with || gives NULL as soon as one column is NULL, so this one comparison also
    // requires that every listed column was filled.
    EXPECT_EQ(Text("SELECT DwellingAddress || '|' || ClientName || '|' || ClientsAgent || '|' || InspectionField4 ||"
                   " '|' || GeneralComment || '|' || DocType || '|' || InspectionFlag8 || '|' || InspectionFlag9 ||"
                   " '|' || InspectionNumber10 || '|' || InspectionNum || '|' || InspectionField12 || '|' ||"
                   " DwellingCSZ || '|' || ClientAddress || '|' || ClientCSZ || '|' || DocTypeID || '|' ||"
                   " RealEstateCompany FROM MERGE_Inspection"),
              "12 Elm|Client|Agent|f4|General|Home|-1|0|-12|G-7|f12|Town|4 Oak|City|17|Realty");
    // The date and time are the import's, not the file's.
    EXPECT_EQ(Count("MERGE_Inspection", "InspectionDate LIKE '2006-%'"), 0);
    // The closing term compares the category's InspectionID with the inspection's new identifier
    // and yields 1 when they agree. The expected text ends in 1|1: the first is Type from the
    // file, the second is this link.
    EXPECT_EQ(Text("SELECT CategoryTitle || '|' || CategoryNumber || '|' || CategoryField3 || '|' ||"
                   " CategoryComments || '|' || CompleteFlag || '|' || NotPresentFlag || '|' || CategoryTemplateID ||"
                   " '|' || Type || '|' || (InspectionID = " +
                   std::to_string(id) + ") FROM MERGE_Category"),
              "ROOF|10|f3|Notes|0|-1|-3|1|1");
    EXPECT_EQ(Text("SELECT StepNumber || '|' || StepTitle || '|' || InspectResult || '|' || Comments || '|' ||"
                   " Materials || '|' || ResultType || '|' || StepField8 || '|' || MaterialChoices || '|' ||"
                   " StepTemplateID || '|' || StepFlag11 || '|' || MajorSystem || '|' || StepInfoExists || '|' ||"
                   " SummaryComment || '|' || BitmapPath || '|' || PictureBefore || '|' ||"
                   " (CategoryID = (SELECT CategoryID FROM MERGE_Category)) FROM MERGE_Step"),
              "2|Flashing|Marginal|Loose|Metal;|Condition|f8|Metal;Slate;|44|-1|Roofing|-1|Sum|\\My Documents\\f.jpg|"
              "-1|1");
    EXPECT_EQ(Count("Inspection"), 1);  // nothing live changed
}

TEST_F(ImportTest, TheSameFileTwiceStagesTwoInspections)
{
    const std::string file = Banner() + Company() + Inspection() + Category() + Step();
    ImportFile(file);
    ImportFile(file);
    EXPECT_EQ(Count("MERGE_Inspection"), 2);
    EXPECT_EQ(Count("MERGE_Step"), 2);
    // Two rows mean that each category finds exactly its own inspection. Had the second import
    // used the first one's identifiers again, both categories would match both inspections and the
    // join would give four.
    EXPECT_EQ(Count("MERGE_Category c JOIN MERGE_Inspection i ON c.InspectionID = i.InspectionID"), 2);
}

struct AcceptedCase {
    const char* name;
    std::string file;
    long long inspections, categories, steps;
};

TEST_F(ImportTest, OdditiesAreTaken)
{
    const std::string body = Inspection() + Category() + Step();
    // The case with two inspections has to stay last, since the checks after the loop read the
    // rows it leaves. In the case with extra fields the records carry 25, 9 and 20 fields where
    // 19, 8 and 15 are used.
    const std::vector<AcceptedCase> cases = {
        {"no categories", Banner() + Company() + Inspection(), 1, 0, 0},
        {"a category without steps", Banner() + Company() + Inspection() + Category() + Category() + Step(), 1, 2, 1},
        {"no company record", Banner() + body, 1, 1, 1},
        {"an unknown kind between the records",
         Banner() + Company() + Inspection() + Record({L"NOTE", L"anything"}) + Category() + Step(), 1, 1, 1},
        {"a record without any field end", Banner() + body + "stray" + "\xA7", 1, 1, 1},
        {"an empty record", Banner() + Company() + Inspection() + "\xA7" + Category() + Step(), 1, 1, 1},
        {"blanks and line ends after the last record", Banner() + body + " \r\n\r\n", 1, 1, 1},
        {"a last record without its record end", Banner() + Cut(body, 1), 1, 1, 1},
        {"extra trailing fields", Banner() + Inspection(25) + Category(9) + Step(20), 1, 1, 1},
        {"two inspections", Banner() + body + Inspection() + Category() + Category() + Step(), 2, 3, 2},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An import adds to what is already staged, so rows of the case before would be counted
        // again.
        RunSql("DELETE FROM MERGE_Inspection");
        RunSql("DELETE FROM MERGE_Category");
        RunSql("DELETE FROM MERGE_Step");
        ImportFile(c.file);
        EXPECT_TRUE(ui.Messages().empty()) << ui.Messages().front().text.ToUtf8();
        EXPECT_EQ(Count("MERGE_Inspection"), c.inspections);
        EXPECT_EQ(Count("MERGE_Category"), c.categories);
        EXPECT_EQ(Count("MERGE_Step"), c.steps);
    }
    // The categories after the second inspection are its own, and the
    // extra fields of a longer record are passed over.
    EXPECT_EQ(Count("MERGE_Category", "InspectionID = (SELECT MAX(InspectionID) FROM MERGE_Inspection)"), 2);
    EXPECT_EQ(Count("MERGE_Step", "CategoryID IN (SELECT CategoryID FROM MERGE_Category)"), 2);
}

TEST_F(ImportTest, AZeroByteInAValueIsStagedAsAQuestionMark)
{
    // The length is given because the constructor from a bare pointer would stop at the zero and
    // keep only the a.
    const std::wstring zero(L"a\0b", 3);
    ImportFile(Banner() + Record({L"INSPECTION", L"", zero, L"", L"", L"", L"", L"", L"", L"",
                                  L"",           L"", L"",  L"", L"", L"", L"", L"", L"", L""}) +
               Record({L"CATEGORY", zero, L"", L"", L"", L"", L"", L"", L""}) +
               Record({L"STEP", L"", L"", L"", zero + zero, L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L""}));
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(Text("SELECT ClientName FROM MERGE_Inspection"), "a?b");
    EXPECT_EQ(Text("SELECT CategoryTitle FROM MERGE_Category"), "a?b");
    EXPECT_EQ(Text("SELECT Comments FROM MERGE_Step"), "a?ba?b");
}

// The comparison neither folds case nor trims: a trailing blank, another letter case and even -1,
// the value stored for true, all give 0.
TEST_F(ImportTest, FlagsAreTrueOnlyForTheExactWord)
{
    const std::pair<const wchar_t*, int> flags[] = {{L"TRUE", -1}, {L"True", 0},  {L"true", 0},
                                                    {L"-1", 0},    {L"TRUE ", 0}, {L"", 0}};
    for (const auto& [text, stored] : flags) {
        // The query below has no condition, so the category of the previous round has to go first.
        // The inspections may pile up, as no query here reads them.
        RunSql("DELETE FROM MERGE_Category");
        ImportFile(Banner() + Inspection() + Record({L"CATEGORY", L"T", L"1", L"", L"", text, L"", L"", L""}));
        EXPECT_EQ(Text("SELECT CompleteFlag FROM MERGE_Category"), std::to_string(stored)) << CString(text).ToUtf8();
    }
}

struct RefusedCase {
    const char* name;
    std::string file;
    const char* message;  // the whole message
};

// Record numbers in the messages start at 1 with the banner. After banner, company and inspection
// a step is record 4; good holds five records, so an inspection added to it is record 6 and the
// step behind it record 7.
TEST_F(ImportTest, DamagedFilesAreRefusedWithNothingStaged)
{
    const std::string good = Banner() + Company() + Inspection() + Category() + Step();
    const std::string refused = "Invalid Import File.\n\n";
    const std::string nothing = "\n\nNothing was imported.";
    // Cutting off just the final record end is accepted in OdditiesAreTaken; the cut of 30 bytes
    // here is refused because it takes whole fields of the step with it.
    const std::vector<RefusedCase> cases = {
        {"an empty file", "", "Invalid Import File."},
        {"an RTF report", "{\\rtf1\\ansi Report}", "Invalid Import File."},
        {"the banner in other letter case", Record({L"Velmora export file"}) + Inspection(), "Invalid Import File."},
        {"the banner without its field end", "Velmora Export File\xA7" + Inspection(), "Invalid Import File."},
        {"a step before any category", Banner() + Company() + Inspection() + Step(),
         "Record 4 (STEP) comes before any CATEGORY record of its inspection."},
        {"a step of the second inspection before its categories", good + Inspection() + Step(),
         "Record 7 (STEP) comes before any CATEGORY record of its inspection."},
        {"a category before any inspection", Banner() + Category() + Step(),
         "Record 2 (CATEGORY) comes before any INSPECTION record."},
        {"a short inspection record", Banner() + Inspection(18) + Category() + Step(),
         "Record 2 (INSPECTION) holds 18 of its 19 fields."},
        {"a short step after good records", good + Step(14), "Record 6 (STEP) holds 14 of its 15 fields."},
        {"a file cut off inside its last record", Cut(good, 30), "Record 5 (STEP) holds 7 of its 15 fields."},
        {"a kind without fields", good + "CATEGORY\xA7", "Record 6 (CATEGORY) holds 0 of its 8 fields."},
        {"the banner alone", Banner(), "The file holds no inspection."},
        {"no inspection record", Banner() + Company() + Record({L"NOTE", L"anything"}),
         "The file holds no inspection."},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up over the cases, so each import is measured against the count before it.
        // The tables are not emptied in between, since a refused file must leave them empty.
        const size_t before = ui.Messages().size();
        ImportFile(c.file);
        ASSERT_EQ(ui.Messages().size(), before + 1);
        const std::string message = c.message;
        // A file not recognised by its banner gets the bare text. The other refusals are wrapped,
        // for example: Invalid Import File., a blank line, Record 6 (STEP) holds 14 of its 15
        // fields., a blank line, Nothing was imported.
        EXPECT_EQ(ui.Messages().back().text.ToUtf8(),
                  message == "Invalid Import File." ? message : refused + message + nothing);
        EXPECT_EQ(Count("MERGE_Inspection") + Count("MERGE_Category") + Count("MERGE_Step"), 0);
    }
}

// Two tables are missing and both stand in a single message, so the import must not give up at the
// first one. The inspection table is still there but must get no row.
TEST_F(ImportTest, AStagingTableThatCannotBeOpenedIsNamed)
{
    RunSql("DROP TABLE MERGE_Category");
    RunSql("DROP TABLE MERGE_Step");
    ImportFile(Banner() + Inspection());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text.ToUtf8(), "The following tables failed to open:\r\r* MERGE_Category\r* MERGE_Step");
    EXPECT_EQ(Count("MERGE_Inspection"), 0);
}

TEST_F(ImportTest, AFailedWriteStagesNothingAndSaysSo)
{
    // Only a step titled v2 is refused. The handwritten step is titled ok and gets through, so the
    // failure comes from Step(), whose title has to be v2 for this test to work. Whatever was
    // written before that must be gone again.
    RunSql("CREATE TRIGGER refuse BEFORE INSERT ON MERGE_Step WHEN NEW.StepTitle = 'v2'"
           " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ImportFile(Banner() + Inspection() + Category() +
               Record({L"STEP", L"1", L"ok", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L""}) +
               Step());
    EXPECT_EQ(Count("MERGE_Inspection") + Count("MERGE_Category") + Count("MERGE_Step"), 0);
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_NE(ui.Messages().back().text.Find(L"The inspection could not be imported. Nothing was changed."), -1)
        << ui.Messages().back().text.ToUtf8();
}

TEST_F(ImportTest, AFileThatCannotBeOpenedIsAnInvalidImportFile)
{
    ui.QueueFile(L"\\My Documents");  // a folder
    ImportInspectionFile();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text.ToUtf8(), "Invalid Import File.");
    EXPECT_EQ(Count("MERGE_Inspection"), 0);
}

TEST_F(ImportTest, ACancelledChooserReadsNothing)
{
    ui.QueueFileCancel();
    ImportInspectionFile();
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(ui.FileRequests().size(), 1u);
    // The filter offers *.rtf although the import refuses a real RTF document, as the damaged
    // files above show; the banner at the start counts, not the extension.
    EXPECT_EQ(ui.FileRequests()[0].filter.ToUtf8(), "Rich Text Format (*.rtf)|*.rtf|");
    EXPECT_TRUE(ui.FileRequests()[0].mustExist);
    EXPECT_FALSE(ui.FileRequests()[0].save);
}

}  // namespace
