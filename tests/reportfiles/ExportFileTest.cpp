// The inspection export file the franchise writer writes: one fixture
// inspection byte for byte against the stored file, the company record of an
// empty owner, and a write that fails half-way.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "reportfiles/FranchiseRTFFile.h"
#include "reportfiles/ReportKinds.h"
#include "tests/reportfiles/RtfReportFixture.h"
#include "tests/support/FileRoom.h"
#include "tests/support/OwnerRecord.h"

namespace {

// The macro has to be a string literal, because the path is formed by joining adjacent literals at
// compile time.
const char kGoldenFile[] = MORAVEL_SOURCE_DIR "/tests/reportfiles/golden/Exported.rtf";

// Read in binary mode so that line ends are compared as stored. A file that cannot be opened gives
// an empty string, which the caller must check for.
std::string ReadGolden()
{
    std::ifstream in(kGoldenFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ExportFileTest : public RtfReportTest {
protected:
    // Inspection 7: flags set and clear, negative numbers, empty values, the
    // terminators and characters outside Windows-1252 in values; categories
    // "10" and "9" (text order) of which "9" has no steps.
    ExportFileTest()
    {
        // The rows are added against the expected order: category 9 before 10, although "10" sorts
        // first as text, and step 2 before step 1. The order in the file therefore cannot come
        // from the order of insertion.
        AddInspection(7, STYLE_2_COLUMN, "G-7", "Home \u00A4 Away");
        // Of the characters in the general comment, "é" and "€" exist in Windows-1252 and "日" does
        // not, so that field is reported for one character.
        RunSql(INSPECTION_DATABASE,
               "UPDATE Inspection SET ClientsAgent = '', InspectionField4 = 'line\r\nbreak', InspectionFlag8 = -1,"
               " InspectionFlag9 = 0, InspectionNumber10 = -12, InspectionField12 = '\u00A7 sign',"
               " DocTypeID = -1, GeneralComment = 'caf\u00E9 \u20AC5 \u65E5' WHERE InspectionID = 7");
        AddCategory(71, 7, 9, "EXTERIOR", "", true);
        AddCategory(70, 7, 10, "ROOF", "Roof notes");
        AddStep(700, 70, "2", "Flashing", "Marginal", "Loose", "Metal;", "\\My Documents\\f.jpg");
        AddStep(701, 70, "1", "Covering", "", "");
        RunSql(INSPECTION_DATABASE,
               "UPDATE Category SET CompleteFlag = -1, CategoryTemplateID = -3, Type = 1, CategoryField3 = 'x'"
               " WHERE CategoryID = 70;"
               "UPDATE Step SET StepInfoExists = -1, PictureBefore = -1, StepFlag11 = -1, StepTemplateID = 44,"
               " SummaryComment = 'Sum', StepField8 = 'f8', MaterialChoices = 'Metal;Slate;' WHERE StepID = 700");
    }

    // The file name is queued before the export because the writer asks for it while it runs. The
    // kind is set before Setup, and the result is what was stored on the device, read back as
    // bytes.
    std::string Export(const std::string& fileName = "Exported.rtf")
    {
        ui.QueueFile(L"\\My Documents\\" + CString::FromUtf8(fileName));
        const std::unique_ptr<CInspectionTable> inspection = LoadInspection(7);
        CFranchiseRTFFile writer;
        writer.SetReportKind(RTF_KIND_EXPORT_FILE);
        writer.Setup(*inspection);
        writer.WriteExportFile(*inspection);
        return device.ReadFile("My Documents/" + fileName);
    }
};

TEST_F(ExportFileTest, TheFixtureInspectionGivesTheStoredFile)
{
    const std::string golden = ReadGolden();
    // A missing stored file stops the test here and shows its path, instead of failing below with
    // a long difference against nothing.
    ASSERT_FALSE(golden.empty()) << kGoldenFile;
    EXPECT_EQ(Export(), golden);
    ASSERT_EQ(ui.FileRequests().size(), 1u);
    // The name offered in the dialog differs from the name queued as the answer; the export is
    // found under the answered one.
    EXPECT_EQ(ui.FileRequests()[0].initialName.ToUtf8(), "Exported_.rtf");
    EXPECT_EQ(ui.FileRequests()[0].filter.ToUtf8(), "Rich Text Format (*.rtf)|*.rtf|");
    // "日" of the general comment, "¤" of the type and "§" of field 12 went
    // into the file as "?".
    ASSERT_EQ(ui.Messages().size(), 1u);
    // Matching the end of the message also proves that no category or step is listed after the
    // inspection's three fields.
    EXPECT_TRUE(ui.Messages()[0].text.str().ends_with(
        L"\n\nInspection \"12 Elm St\" (Doc # G-7): GeneralComment, DocType, InspectionField12"))
        << ui.Messages()[0].text.ToUtf8();
}

TEST_F(ExportFileTest, CharactersTheCodePageLacksAreWrittenAsQuestionMarksAndToldOnce)
{
    // The first statement also clears the three fields that the fixture fills with unstorable
    // characters, leaving ClientName as the inspection's one reported field.
    RunSql(INSPECTION_DATABASE,
           "UPDATE Inspection SET DwellingAddress = '12 Elm St', GeneralComment = 'Dry', DocType = 'Home',"
           " InspectionField12 = 'sign', ClientName = '\u0391\u03BB\u03AD\u03BE\u03B7\u03C2' WHERE InspectionID = 7;"
           "UPDATE Category SET CategoryComments = 'Slope \u2265 4/12' WHERE CategoryID = 70;"
           "UPDATE Step SET Comments = 'Sealed \u2713', Materials = '\u0428\u0438\u0444\u0435\u0440;',"
           " SummaryComment = 'Ok \U0001F600' WHERE StepID = 701");
    const std::string file = Export();
    // One question mark is written per character: five Cyrillic letters give five, and the ";"
    // after them is kept. Comments and Materials follow each other with a single terminator
    // between them.
    EXPECT_NE(file.find("\xA4Sealed ?\xA4?????;\xA4"), std::string::npos);
    EXPECT_NE(file.find("\xA4Slope ? 4/12\xA4"), std::string::npos);
    // The emoji lies beyond the range of a single UTF-16 unit and takes two, yet it must give one
    // "?" and not two.
    EXPECT_NE(file.find("\xA4Ok ?\xA4"), std::string::npos);
    EXPECT_NE(file.find("\xA4??????\xA4"), std::string::npos);

    ASSERT_EQ(ui.Messages().size(), 1u);
    const CString text = ui.Messages()[0].text;
    EXPECT_NE(text.Find(L"My Documents\\Exported.rtf"), -1) << text.ToUtf8();
    EXPECT_NE(text.Find(L"cannot be stored in its code page (Windows-1252) and were written as \"?\""), -1)
        << text.ToUtf8();
    // The line breaks on both sides check that each record has a line of its own, holding just the
    // fields that lost characters.
    EXPECT_NE(text.Find(L"\nInspection \"12 Elm St\" (Doc # G-7): ClientName\n"), -1) << text.ToUtf8();
    EXPECT_NE(text.Find(L"\nCategory \"ROOF\": CategoryComments\n"), -1) << text.ToUtf8();
    EXPECT_NE(text.Find(L"\nStep 1 \"Covering\" of \"ROOF\": Comments, Materials, SummaryComment"), -1)
        << text.ToUtf8();
    EXPECT_EQ(text.Find(L"Flashing"), -1) << "a step whose values fit is not named";
}

// "¤" and "§" end the file's fields and records: a value cannot carry them,
// and the same one message names where they were.
TEST_F(ExportFileTest, TheFilesOwnTerminatorsInValuesAreWrittenAsQuestionMarksAndTold)
{
    // With the inspection's own fields made storable, the category is the one record left to
    // report. Both terminators exist in Windows-1252, so the message gives them as the reason and
    // does not mention the code page.
    RunSql(INSPECTION_DATABASE,
           "UPDATE Inspection SET DocType = 'Home', InspectionField12 = '', GeneralComment = 'Dry'"
           " WHERE InspectionID = 7;"
           "UPDATE Category SET CategoryComments = 'See \u00A7 12.3, fee \u00A45' WHERE CategoryID = 70");
    const std::string file = Export();
    // Only the terminator itself is replaced: the blank after "§" and the "5" after "¤" stay as
    // typed.
    EXPECT_NE(file.find("\xA4See ? 12.3, fee ?5\xA4"), std::string::npos);

    ASSERT_EQ(ui.Messages().size(), 1u);
    const CString text = ui.Messages()[0].text;
    EXPECT_TRUE(text.str().ends_with(L"Exported.rtf was written, but some characters end its fields and records"
                                     L" (\"\u00A4\", \"\u00A7\") and were written as \"?\":\n\n"
                                     L"Category \"ROOF\": CategoryComments"))
        << text.ToUtf8();
}

TEST_F(ExportFileTest, TextTheCodePageHoldsIsWrittenAsItIsWithoutAMessage)
{
    RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET DocType = 'Home', InspectionField12 = 'sign',"
                                " GeneralComment = '72\u00B0F \u00BD \u2014 \u201Cok\u201D' WHERE InspectionID = 7");
    const std::string file = Export();
    // The literal is split before "72" and before "F" because both begin with hex digits that the
    // escape in front would take in. The dash and the curly quotes become the single bytes 97, 93
    // and 94.
    EXPECT_NE(file.find("\xA4"
                        "72\xB0"
                        "F \xBD \x97 \x93ok\x94\xA4"),
              std::string::npos);
    // The first message is read only when the check fails, and then there is one, so the index is
    // valid.
    EXPECT_TRUE(ui.Messages().empty()) << ui.Messages()[0].text.ToUtf8();
}

TEST_F(ExportFileTest, AnEmptyOwnerGivesEmptyCompanyValuesButTheEmail)
{
    StoreOwnerRecord(L"", L"", L"", L"");
    const std::string file = Export();
    // Empty values keep their attributes with empty quotes, and the record still ends with its
    // terminators before INSPECTION begins.
    EXPECT_NE(
        file.find("INSPECTIONCOMPANY\xA4<InspectionCompany Name= \"\" ContactName= \"\" Address= \"\" CSZ= \"\""
                  " Phone_Work= \"\" Phone_Fax= \"\" Email= \"Not currently supported.\" />\xA4\xA7INSPECTION\xA4"),
        std::string::npos);
}

TEST_F(ExportFileTest, AFailedWriteLeavesTheEarlierFileAsItWas)
{
    // Exported.rtf is also the name Export answers with, so the failing write is aimed at a file
    // that already has content.
    device.WriteFile("My Documents/Exported.rtf", "the earlier export");
    {
        // The inner braces end the limit before the checks, so they read the folder under normal
        // conditions.
        const FileRoom room(64);
        Export();
    }
    EXPECT_EQ(device.ReadFile("My Documents/Exported.rtf"), "the earlier export");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.Find(L"could not be written"), -1) << ui.Messages()[0].text.ToUtf8();
    // Counting the folder's entries shows a leftover under whatever name it might have, which
    // looking for one particular file would not.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(device.HostPath("My Documents"))) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 3u);  // the two databases and the earlier file: no temporary file is left
}

}  // namespace
