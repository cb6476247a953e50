#include "tests/printing/ReportFixture.h"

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

ReportTest::ReportTest()
{
    InstallStarterDatabases(device);

    SetPrintDeviceOverride(recorder);
    ui.QueuePrint([](QPrinter&) { return true; });
    PRINTDLG dialog = MakePrinterDialogBlock(nullptr);
    EXPECT_TRUE(SelectPrinter(dialog));
}

ReportTest::~ReportTest()
{
    m_inspection.reset();
    SetPrintDeviceOverride(nullptr);
    PDC_DeleteDC(PDC_GetPrinterDC());
    DiscardOptions();
    CloseThreadConnections();
}

void ReportTest::RunSql(int database, const std::wstring& sql, const CDbParams& params)
{
    auto connection = GetConnection(database);
    ASSERT_EQ(connection->Run(CString(sql), params), S_OK) << connection->GetLastError().ToUtf8();
}

int ReportTest::AddInspection(int docTypeID, const std::wstring& generalComment)
{
    static const wchar_t* const kTypeNames[] = {L"", L"Residential 4 Column", L"Residential 3 Column",
                                                L"Residential 2 Column", L"Residential French",
                                                L"Residential Narrative"};
    const int id = ++m_nextID;
    RunSql(INSPECTION_DATABASE,
           L"INSERT INTO Inspection (InspectionID, DwellingAddress, ClientName, ClientsAgent, GeneralComment, "
           L"InspectionDate, DocType, InspectionNum, DwellingCSZ, ClientAddress, ClientCSZ, DocTypeID, "
           L"RealEstateCompany) VALUES (?, '12 Elm Street', 'Dana Client', 'Sam Agent', ?, "
           L"'2024-03-05 09:30:00', ?, 'A-77', 'Springfield, IL 62701', '4 Oak Road', 'Shelbyville, IL 62565', ?, "
           L"'Main Street Realty')",
           {id, CString(generalComment.c_str()), CString(kTypeNames[docTypeID % 6]), docTypeID});
    return id;
}

int ReportTest::AddCategory(int inspectionID, const std::wstring& number, const std::wstring& title,
                            const std::wstring& comments, bool notPresent)
{
    const int id = ++m_nextID;
    RunSql(INSPECTION_DATABASE,
           L"INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CategoryComments, CompleteFlag, "
           L"NotPresentFlag, InspectionID, CategoryTemplateID, Type) VALUES (?, ?, ?, ?, 0, ?, ?, 0, 0)",
           {id, CString(title.c_str()), CString(number.c_str()), CString(comments.c_str()), notPresent ? -1 : 0,
            inspectionID});
    return id;
}

void ReportTest::AddStep(int categoryID, const StepRow& step)
{
    RunSql(INSPECTION_DATABASE,
           L"INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials, "
           L"ResultType, StepTemplateID, MajorSystem, BitmapPath, PictureBefore) "
           L"VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 'Other', ?, ?)",
           {++m_nextID, CString(step.number.c_str()), CString(step.title.c_str()), categoryID,
            CString(step.rating.c_str()), CString(step.comments.c_str()), CString(step.materials.c_str()),
            CString(step.ratingType.c_str()), CString(step.picture.c_str()), step.pictureBefore ? -1 : 0});
}

void ReportTest::SetOption(const std::wstring& column, const CDbValue& value)
{
    RunSql(TEMPLATE_DATABASE, L"UPDATE Options SET " + column + L" = ?", {value});
    DiscardOptions();
}

void ReportTest::WritePicture(const std::string& relativePath, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    device.MakeFolder(fs::path(relativePath).parent_path().string());
    ASSERT_TRUE(image.save(QString::fromStdString(device.HostPath(relativePath).string()), "JPG"));
}

PrintOptions& ReportTest::Options(int inspectionID)
{
    m_inspection = std::make_unique<CInspectionTable>();
    m_inspection->SelectByID(inspectionID);
    m_inspection->GetRow(0);
    m_options.inspection = m_inspection.get();
    m_options.printerDC = PDC_GetPrinterDC();
    m_options.fromPage = ALL_PAGES;
    m_options.toPage = ALL_PAGES;
    m_options.selectedCategories.Copy(CategoryTitles(inspectionID));
    return m_options;
}

CStringArray ReportTest::CategoryTitles(int inspectionID)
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

std::vector<std::wstring> ReportTest::SheetTexts(int sheet) const
{
    std::vector<std::wstring> texts;
    for (const KitCall& call : recorder->DrawnTexts(sheet))
        texts.push_back(call.text);
    return texts;
}

bool ReportTest::SheetHasText(int sheet, const std::wstring& text) const
{
    const auto texts = SheetTexts(sheet);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

int ReportTest::SheetOf(const std::wstring& text) const
{
    for (const KitCall& call : recorder->DrawnTexts())
        if (call.text == text)
            return call.sheet;
    return 0;
}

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
