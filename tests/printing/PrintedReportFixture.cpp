/*
 * Prepares a printer and databases for tests that print whole reports, and reads back what was
 * printed. A test adds rows through the builder, calls Options to load the inspection and collect
 * its category titles, prints a report with the result, and then searches the calls kept by the
 * recorder. Options takes the printer DC and the titles as they are at that moment, so the printer
 * must be chosen and the categories added before it is called. The fixture owns the inspection
 * table and the options, and the reference that Options returns points into it.
 */
#include "tests/printing/PrintedReportFixture.h"

#include <QImage>

#include "datastore/CategoryTable.h"
#include "datastore/Connections.h"
#include "datastore/OptionsTable.h"
#include "platform/database/DbConnection.h"
#include "platform/printkit/PrintKit.h"
#include "platform/printkit/PrinterChoice.h"
#include "printing/PrintJob.h"
#include "tests/support/DeviceDatabases.h"

namespace fs = std::filesystem;

PrintedReportTest::PrintedReportTest()
{
    InstallStarterDatabases(device);
    // A constructor cannot use ASSERT, which returns from the function, so a failure is only noted
    // here.
    EXPECT_TRUE(SelectRecorder());
}

// The DC of the former printer is deleted before the new one is chosen. A new recorder also means
// that earlier calls are no longer found by the sheet helpers. The width stays at 2400 pixels, 8
// in; a height of 3000 gives 10 in.
void PrintedReportTest::ChoosePrinterOfHeight(int height)
{
    PDC_DeleteDC(PDC_GetPrinterDC());
    recorder = std::make_shared<RecordingDevice>(DeviceCaps{2400, height, 300, 300, 24});
    ASSERT_TRUE(SelectRecorder());
}

// The device and the scripted answer are both in place before SelectPrinter runs; the answer true
// accepts the dialog.
bool PrintedReportTest::SelectRecorder()
{
    SetPrintDeviceOverride(recorder);
    ui.QueuePrint([](QPrinter&) { return true; });
    PRINTDLG dialog = MakePrinterDialogBlock(nullptr);
    return SelectPrinter(dialog);
}

PrintedReportTest::~PrintedReportTest()
{
    // Members are destroyed only after this body has run, so without the reset the table would
    // outlive the connections closed below. The other calls undo settings that live outside the
    // fixture and would otherwise carry over into the next test. All of this happens before the
    // base class is destroyed.
    m_inspection.reset();
    SetPrintDeviceOverride(nullptr);
    PDC_DeleteDC(PDC_GetPrinterDC());
    DiscardOptions();
    CloseThreadConnections();
}

void PrintedReportTest::RunSql(int database, const std::wstring& sql, const CDbParams& params)
{
    auto connection = GetConnection(database);
    // The ASSERT leaves only this helper. The test is marked as failed with the database's
    // message, but the caller carries on.
    ASSERT_EQ(connection->Run(CString(sql), params), S_OK) << connection->GetLastError().ToUtf8();
}

int PrintedReportTest::AddInspection(int docTypeID, const std::wstring& generalComment)
{
    static const wchar_t* const kTypeNames[] = {L"",
                                                L"Residential 4 Column",
                                                L"Residential 3 Column",
                                                L"Residential 2 Column",
                                                L"Residential French",
                                                L"Residential Narrative"};
    InspectionRow row;
    row.docTypeID = docTypeID;
    // The remainder keeps the index inside the six names: 3 gives "Residential 2 Column", while 6
    // gives index 0, the empty name.
    row.docType = kTypeNames[docTypeID % 6];
    row.generalComment = generalComment;
    return builder.AddInspection(row);
}

// The returned ID is what AddStep needs to attach steps to this category.
int PrintedReportTest::AddCategory(int inspectionID, const std::wstring& number, const std::wstring& title,
                                   const std::wstring& comments, bool notPresent)
{
    CategoryRow row;
    row.number = number;
    row.title = title;
    row.comments = comments;
    row.notPresent = notPresent;
    return builder.AddCategory(inspectionID, row);
}

void PrintedReportTest::AddStep(int categoryID, const StepRow& step)
{
    builder.AddStep(categoryID, step);
}

void PrintedReportTest::SetOption(const std::wstring& column, const CDbValue& value)
{
    // A column name cannot be a bound parameter, so it is joined into the statement, while the
    // value is bound. There is no WHERE, so the column changes in each row of Options. The options
    // in memory are discarded afterwards, or the old value would stay in use.
    RunSql(TEMPLATE_DATABASE, L"UPDATE Options SET " + column + L" = ?", {value});
    DiscardOptions();
}

void PrintedReportTest::WritePicture(const std::string& relativePath, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::darkGreen);
    // Saving an image does not create folders, so the parent folder comes first.
    device.MakeFolder(fs::path(relativePath).parent_path().string());
    ASSERT_TRUE(image.save(QString::fromStdString(device.HostPath(relativePath).string()), "JPG"));
}

// Each call fills the same options object: a reference from an earlier call then describes the new
// inspection, and settings not assigned here keep what the test gave them.
PrintOptions& PrintedReportTest::Options(int inspectionID)
{
    m_inspection = std::make_unique<CInspectionTable>();
    m_inspection->SelectByID(inspectionID);
    m_inspection->GetRow(0);
    // The options hold a plain pointer; the table stays owned by the fixture and lives until the
    // next call or the end of the test.
    m_options.inspection = m_inspection.get();
    m_options.printerDC = PDC_GetPrinterDC();
    m_options.fromPage = ALL_PAGES;
    m_options.toPage = ALL_PAGES;
    // The titles are copied, so a category added after this call is not among the chosen ones.
    m_options.selectedCategories.Copy(CategoryTitles(inspectionID));
    return m_options;
}

// GetRow loads one row into the table's fields, so the title must be read before the next row is
// fetched. Equal titles are kept: two bedrooms give two entries.
CStringArray PrintedReportTest::CategoryTitles(int inspectionID)
{
    CCategoryTable categories;
    categories.SelectByInspection(inspectionID);
    CStringArray titles;
    for (int i = 0; i < categories.GetRecordCount(); ++i) {
        categories.GetRow(i);
        titles.Add(categories.CategoryTitle);
    }
    return titles;
}

std::vector<std::wstring> PrintedReportTest::SheetTexts(int sheet) const
{
    std::vector<std::wstring> texts;
    for (const KitCall& call : recorder->DrawnTexts(sheet))
        texts.push_back(call.text);
    return texts;
}

bool PrintedReportTest::SheetHasText(int sheet, const std::wstring& text) const
{
    const auto texts = SheetTexts(sheet);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The whole text must match, and the first match in drawing order wins. Sheets count from 1, which
// leaves 0 free for "not found".
int PrintedReportTest::SheetOf(const std::wstring& text) const
{
    for (const KitCall& call : recorder->DrawnTexts())
        if (call.text == text)
            return call.sheet;
    return 0;
}

int PrintedReportTest::SheetWithin(const std::wstring& part) const
{
    for (const KitCall& call : recorder->DrawnTexts())
        if (call.text.find(part) != std::wstring::npos)
            return call.sheet;
    return 0;
}

std::vector<std::wstring> PrintedReportTest::PrintedPageNumbers() const
{
    std::vector<std::wstring> numbers;
    for (int sheet = 1; sheet <= recorder->SheetCount(); ++sheet)
        for (const std::wstring& text : SheetTexts(sheet))
            if (text.rfind(L"Page: ", 0) == 0)
                numbers.push_back(text);
    return numbers;
}

std::vector<KitCall> PrintedReportTest::DrawnPictures() const
{
    std::vector<KitCall> drawn;
    // Calls with sheet 0 are not on paper and are left out; the tests count on this when a picture
    // is only measured.
    for (const KitCall& call : recorder->CallsOf(KitCallKind::ObjectPicture))
        if (call.sheet > 0)
            drawn.push_back(call);
    return drawn;
}

// The picture is only named here, so a test that wants it drawn must also call WritePicture. The
// sixty heating steps make the report run over several sheets.
int PrintedReportTest::AddLongInspection(int docTypeID)
{
    const int id = AddInspection(docTypeID, L"Two-storey house, occupied, dry weather.");
    const int roof = AddCategory(id, L"1", L"Roof", L"Viewed from the ground.");
    StepRow covering(L"01", L"Roof Covering", L"Poor", L"Several shingles are missing on the north slope.");
    covering.materials = L"Asphalt shingles;Other:Metal flashing;";
    covering.picture = L"\\My Documents\\roof.jpg";
    AddStep(roof, covering);
    AddStep(roof, StepRow(L"02", L"Gutters", L"Satisfactory", L"Clean and well attached."));
    const int heating = AddCategory(id, L"2", L"Heating");
    // Numbers below 10 get a leading zero, giving "01" to "09" and then "10" to "60".
    for (int i = 1; i <= 60; ++i)
        AddStep(heating, StepRow((i < 10 ? L"0" : L"") + std::to_wstring(i), L"Furnace part " + std::to_wstring(i),
                                 L"Marginal", L"Service is recommended before the heating season."));
    return id;
}

bool IsPictureDrawing(const KitCall& call)
{
    return call.kind == KitCallKind::StretchBlt || call.kind == KitCallKind::BitBlt ||
           (call.kind == KitCallKind::ObjectPicture && call.flags != 1);
}

// NumberedSteps(5, 3, ...) gives the numbers "05", "06" and "07" with the titles "Step 05" to
// "Step 07"; a count of 0 gives an empty list.
std::vector<StepRow> NumberedSteps(int first, int count, const std::wstring& comments)
{
    std::vector<StepRow> steps;
    for (int i = first; i < first + count; ++i) {
        wchar_t number[8];
        swprintf(number, 8, L"%02d", i);
        steps.emplace_back(number, L"Step " + std::wstring(number), L"Marginal", comments);
    }
    return steps;
}
