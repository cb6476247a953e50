// An inspection exported by the franchise writer and imported again: every
// exported column comes back in the staged rows, each value as far as
// Windows-1252 holds it and with "?" for the two terminators.
#include <gtest/gtest.h>

#include <memory>

#include "datastore/CategoryTable.h"
#include "datastore/Connections.h"
#include "datastore/InspectionTable.h"
#include "datastore/MergeCategoryTable.h"
#include "datastore/MergeInspectionTable.h"
#include "datastore/MergeStepTable.h"
#include "datastore/StepTable.h"
#include "platform/codepage/CodePage.h"
#include "reportfiles/FranchiseRTFFile.h"
#include "reportfiles/ReportKinds.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/support/OwnerRecord.h"

namespace {

// Stores an inspection with difficult values, exports it, imports the file and compares the staged
// rows with the originals column by column. The constructor builds the inspection with two
// categories, one of them with two steps; ExportAndImport then has to run before any staged row is
// read. Carried works out what a text must look like after the trip, and ExpectCarried applies it
// to a whole row. The text here mixes characters that Windows-1252 holds, the two terminators and
// characters it lacks.
const wchar_t kHard[] = L"caf\u00E9 \u20AC5 \u00A7 \u00A4 \U0001F600 \u65E5";

// What a value becomes on its way through the file.
CString Carried(const CString& value)
{
    std::wstring carried;
    for (wchar_t ch : value.str())
        carried += ch == L'\u00A4' || ch == L'\u00A7' || !IsAnsiRepresentable(ch) ? L'?' : ch;
    return CString(carried);
}

class ExportRoundTripTest : public ImportTest {
protected:
    ExportRoundTripTest()
    {
        StoreOwnerRecord(L"Jo Smith#TX1", L"Smith Inspections", L"1 Main St\r\nSpringfield", L"555-0100");
        CInspectionTable inspection;
        inspection.AddNew();
        inspection.DwellingAddress = kHard;
        inspection.ClientName = L"";
        inspection.ClientsAgent = L"Agent \u00A7 1";
        inspection.InspectionField4 = L"line\r\nbreak";
        inspection.GeneralComment = L"\u00A4\u00A4";
        inspection.DocType = L"Home";
        // One flag is set and one is clear, so that neither a lost flag nor one that is always set
        // goes unnoticed.
        inspection.InspectionFlag8 = -1;
        inspection.InspectionFlag9 = 0;
        inspection.InspectionNumber10 = -12;
        inspection.InspectionNum = L"G-7";
        inspection.InspectionField12 = L"\u00E9";
        inspection.DwellingCSZ = L"Town";
        inspection.ClientAddress = L"";
        inspection.ClientCSZ = L"City";
        inspection.DocTypeID = -1;
        inspection.RealEstateCompany = L"\u20AC Realty";
        EXPECT_TRUE(inspection.Update());
        // The categories added below need this id as their parent, so the inspection is stored
        // first.
        m_inspectionID = inspection.InspectionID;

        // This category gets no steps, so a category without any must make the trip too.
        const int empty = AddCategory(L"9", L"EXTERIOR", 0);
        const int roof = AddCategory(L"10", L"ROOF \u00A7", -1);
        (void)empty;
        // The steps go in with number 2 before number 1, and with opposite flags, so that rows
        // mixed up on the way would show.
        AddStep(roof, L"2", kHard, -1, -7);
        AddStep(roof, L"1", L"", 0, 0);
    }

    int AddCategory(const wchar_t* number, const wchar_t* title, int flag)
    {
        CCategoryTable category;
        category.AddNew();
        category.CategoryTitle = title;
        category.CategoryNumber = number;
        category.CategoryField3 = L"";
        category.CategoryComments = kHard;
        category.CompleteFlag = flag;
        // With flags of -1 and 0 the complement is the opposite flag: ~0 is -1 and ~-1 is 0. The
        // two flags of a category therefore always differ, and swapped columns would be caught.
        category.NotPresentFlag = ~flag;
        category.InspectionID = m_inspectionID;
        category.CategoryTemplateID = -3;
        category.Type = 1;
        EXPECT_TRUE(category.Update());
        return category.CategoryID;
    }

    void AddStep(int categoryID, const wchar_t* number, const wchar_t* text, int flag, int value)
    {
        CStepTable step;
        step.AddNew();
        step.StepNumber = number;
        step.StepTitle = CString(L"Step ") + number;
        step.CategoryID = categoryID;
        step.InspectResult = text;
        // The line break stands inside the field, and for the step with an empty text the field
        // begins with it.
        step.Comments = CString(text) + L"\r\nmore";
        step.Materials = L"Slate;";
        step.ResultType = L"Condition";
        step.StepField8 = L"";
        step.MaterialChoices = L"Slate;Metal \u00A4;";
        step.StepTemplateID = value;
        step.StepFlag11 = flag;
        step.MajorSystem = L"Roofing";
        step.StepInfoExists = flag;
        step.SummaryComment = text;
        step.BitmapPath = L"\\My Documents\\f.jpg";
        step.PictureBefore = flag;
        EXPECT_TRUE(step.Update());
    }

    void ExportAndImport()
    {
        CInspectionTable inspection;
        ASSERT_TRUE(inspection.SelectByID(m_inspectionID));
        // Selecting finds the row; GetRow loads it into the members that the writer reads.
        inspection.GetRow(0);
        // The answer to the file question has to be queued before the writer asks for it.
        ui.QueueFile(L"\\My Documents\\Exported_.rtf");
        CFranchiseRTFFile writer;
        writer.SetReportKind(RTF_KIND_EXPORT_FILE);
        writer.Setup(inspection);
        writer.WriteExportFile(inspection);
        // The exported bytes go through ImportFile, which stores them under its own name and
        // queues its own answer. Messages from both halves collect in the same list.
        ImportFile(device.ReadFile("My Documents/Exported_.rtf"));
        // The export's one notice of the characters it wrote as "?"; the
        // import has nothing to say.
        ASSERT_EQ(ui.Messages().size(), 1u) << ui.Messages().back().text.ToUtf8();
        EXPECT_NE(ui.Messages()[0].text.Find(L"were written as \"?\""), -1) << ui.Messages()[0].text.ToUtf8();
    }

    int m_inspectionID = 0;
};

// Table is the base class that the stored and the staged table share, so one member pointer reads
// both rows. The three lists stand for three ways a column travels: texts as Carried says, flags
// as set or clear, numbers unchanged.
template <class Table>
void ExpectCarried(const Table& original, const Table& staged, std::initializer_list<CString Table::*> texts,
                   std::initializer_list<int Table::*> flags, std::initializer_list<int Table::*> numbers)
{
    int column = 0;
    for (CString Table::*text : texts)
        EXPECT_EQ(staged.*text, Carried(original.*text)) << "text " << column++;
    // Any value but 0 counts as set and comes back as -1, so an original 1 would be expected as
    // -1.
    for (int Table::*flag : flags)
        EXPECT_EQ(staged.*flag, original.*flag != 0 ? -1 : 0) << "flag " << column++;
    for (int Table::*number : numbers)
        EXPECT_EQ(staged.*number, original.*number) << "number " << column++;
}

TEST_F(ExportRoundTripTest, EveryExportedColumnComesBackInTheStagedRows)
{
    ExportAndImport();

    using I = CInspectionTableBase;
    CInspectionTable original;
    original.SelectByID(m_inspectionID);
    original.GetRow(0);
    CMergeInspectionTable staged;
    staged.Open();
    ASSERT_EQ(staged.GetRecordCount(), 1);
    staged.GetRow(0);
    // The staged inspection has an id of its own, so its categories must be looked up by that id
    // and not by m_inspectionID.
    EXPECT_NE(staged.InspectionID, original.InspectionID);
    // Written out instead of computed, which also checks Carried against a fixed result: the two
    // terminators, the emoji and the last character give the four question marks.
    EXPECT_EQ(staged.DwellingAddress, CString(L"caf\u00E9 \u20AC5 ? ? ? ?"));
    // The base class is named because the two arguments have different types, from which the
    // compiler could not deduce a single Table.
    ExpectCarried<I>(original, staged,
                     {&I::DwellingAddress, &I::ClientName, &I::ClientsAgent, &I::InspectionField4, &I::GeneralComment,
                      &I::DocType, &I::InspectionNum, &I::InspectionField12, &I::DwellingCSZ, &I::ClientAddress,
                      &I::ClientCSZ, &I::RealEstateCompany},
                     {&I::InspectionFlag8, &I::InspectionFlag9}, {&I::InspectionNumber10, &I::DocTypeID});

    using C = CCategoryTableBase;
    using S = CStepTableBase;
    CCategoryTable categories;
    categories.SelectByInspection(m_inspectionID);
    CMergeCategoryTable stagedCategories;
    stagedCategories.SelectByInspection(staged.InspectionID);
    ASSERT_EQ(stagedCategories.GetRecordCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Row i of one set is compared with row i of the other, which relies on both being
        // selected in the same order.
        categories.GetRow(i);
        stagedCategories.GetRow(i);
        ExpectCarried<C>(categories, stagedCategories,
                         {&C::CategoryTitle, &C::CategoryNumber, &C::CategoryField3, &C::CategoryComments},
                         {&C::CompleteFlag, &C::NotPresentFlag}, {&C::CategoryTemplateID, &C::Type});

        CStepTable steps;
        steps.SelectByCategory(categories.CategoryID);
        CMergeStepTable stagedSteps;
        stagedSteps.SelectByCategory(stagedCategories.CategoryID);
        // The counts must agree before rows are paired. The category without steps gives 0 on both
        // sides, and the loop below does not run.
        ASSERT_EQ(stagedSteps.GetRecordCount(), steps.GetRecordCount());
        for (int j = 0; j < steps.GetRecordCount(); ++j) {
            steps.GetRow(j);
            stagedSteps.GetRow(j);
            ExpectCarried<S>(steps, stagedSteps,
                             {&S::StepNumber, &S::StepTitle, &S::InspectResult, &S::Comments, &S::Materials,
                              &S::ResultType, &S::StepField8, &S::MaterialChoices, &S::MajorSystem, &S::SummaryComment,
                              &S::BitmapPath},
                             {&S::StepFlag11, &S::PictureBefore}, {&S::StepTemplateID, &S::StepInfoExists});
        }
    }
    // "10" before "9": the categories stand in the text order of their numbers.
    EXPECT_EQ(stagedCategories.CategoryNumber, CString(L"9"));
}

}  // namespace
