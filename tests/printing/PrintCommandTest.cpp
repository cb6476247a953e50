// The Print command's flow: sheet, printer dialog, the chosen report made on
// the options and printed once.
#include <gtest/gtest.h>

#include "datastore/CategoryTable.h"
#include "platform/printkit/PrinterChoice.h"
#include "printing/InspectionReport.h"
#include "printing/PrintCommand.h"
#include "printing/ReportPropertyPage.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

// Runs RunPrintCommand on a stored inspection of two categories, with the property sheet and the
// printer dialog answered from queued replies. A test queues its replies before the call, because
// the dialogs come up while the command runs. The maker passed in sits between command and report:
// it notes the style, name and category count it is given, then builds a CInspectionReport on the
// same options, so both the request and the printed sheets can be checked.
class PrintCommandTest : public PrintedReportTest {
protected:
    PrintCommandTest()
    {
        id = AddInspection(3, L"Notes.");
        AddStep(AddCategory(id, L"1", L"Roof"), StepRow(L"01", L"Covering", L"Poor", L"Worn."));
        AddStep(AddCategory(id, L"2", L"Attic"), StepRow(L"01", L"Insulation", L"Marginal", L"Thin."));
        // The command takes the table as it stands, so it is put on the new inspection's row
        // first.
        inspection.SelectByID(id);
        inspection.GetRow(0);
    }

    // Records what the command asked for and prints the general report.
    ReportMaker Maker()
    {
        return [this](PrintOptions& options, const CString& style) -> std::unique_ptr<CReportPrinter> {
            // Counted on entry, so made stays 0 when the command stops before asking for a report.
            ++made;
            madeStyle = style;
            madeName = options.reportName;
            madeCategories = options.selectedCategories.GetSize();
            return std::make_unique<CInspectionReport>(options);
        };
    }

    int id = 0;
    CInspectionTable inspection;
    CCategoryTable categories;
    int made = 0;
    CString madeStyle;
    CString madeName;
    int madeCategories = 0;
};

TEST_F(PrintCommandTest, OkAndAPrinterPrintTheChosenReport)
{
    ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
    ui.QueuePrint([](QPrinter&) { return true; });
    RunPrintCommand(nullptr, inspection, categories, Maker());
    EXPECT_EQ(ui.DialogTitles().back(), L"Print Properties");
    EXPECT_EQ(made, 1);
    // Nothing on the sheet is changed before OK, so these are the values it offers unasked, with
    // both categories selected.
    EXPECT_EQ(madeStyle, L"2 Column");
    EXPECT_EQ(madeName, L"Residential 2 Column");
    EXPECT_EQ(madeCategories, 2);
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
    EXPECT_EQ(SheetOf(L"Attic"), 3);
}

TEST_F(PrintCommandTest, CancellingTheSheetOrThePrinterPrintsNothing)
{
    // No printer reply is queued for this run: cancelling the sheet has to end the command before
    // the printer dialog, as the count of two below confirms.
    ui.QueueDialog([](QDialog& dialog) { return PressCancel(dialog); });
    RunPrintCommand(nullptr, inspection, categories, Maker());
    ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
    ui.QueuePrintCancel();
    RunPrintCommand(nullptr, inspection, categories, Maker());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(ui.PrintDialogsShown(), 2);  // the fixture's choice and the cancelled one
    EXPECT_EQ(recorder->DocumentsPrinted(), 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PrintCommandTest, ANameTypedOnTheSheetTitlesTheReport)
{
    ui.QueueDialog([](QDialog& dialog) {
        SetEditText(dialog, CReportPropertyPage::IDC_REPORT_NAME, L"Pre-listing Inspection");
        return PressOk(dialog);
    });
    ui.QueuePrint([](QPrinter&) { return true; });
    RunPrintCommand(nullptr, inspection, categories, Maker());
    EXPECT_EQ(madeName, L"Pre-listing Inspection");
    EXPECT_TRUE(SheetHasText(2, L"Pre-listing Inspection"));
}

}  // namespace
