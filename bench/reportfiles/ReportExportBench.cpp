// Exporting the standard inspection report of a large inspection: 40
// categories of 25 steps each and 20 pictures of about 200 KB. Prints the
// time of one export and the bytes written per second.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/BenchDevice.h"
#include "bench/support/BenchSql.h"
#include "bench/support/BenchUi.h"
#include "bench/support/NoisyPhoto.h"
#include "bench/support/QtBenchMain.h"
#include "datastore/InspectionTable.h"
#include "reportfiles/StandardRTFFile.h"

namespace {

constexpr int CATEGORIES = 40;
constexpr int STEPS_PER_CATEGORY = 25;
constexpr int PICTURES = 20;
constexpr int PICTURE_BYTES = 200 * 1024;

std::filesystem::path g_root;

// Every save dialog answers the report file.
class SaveReportUi : public BenchUi {
public:
    bool ChooseFile(const FileChooserRequest&, CString& answer) override
    {
        answer = L"\\My Documents\\Bench.rtf";
        return true;
    }
};

// A noisy photo, saved at the quality that brings it near the wanted size.
QByteArray CameraPhoto()
{
    const QImage image = NoisyPhoto(640, 480);
    QByteArray bytes;
    for (int quality = 95; quality > 10; quality -= 5) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", quality);
        if (bytes.size() <= PICTURE_BYTES) break;
    }
    return bytes;
}

std::filesystem::path MakeDevice()
{
    g_root = MakeBenchDevice();
    const std::filesystem::path documents = g_root / "My Documents";
    const BenchDatabases databases = MakeSchemaDatabases(g_root);
    RunSql(databases.templates,
           "INSERT INTO Options (String7, DataVersion, ColumnWidth1, ColumnWidth2, ColumnWidth3, ColumnWidth4, "
           "ColumnWidth5, ReportFontSize, StepSpacing, ReportFontName, String5) VALUES (',', '5.0', 0.6, 1.28, "
           "1.12, 1.0, 1.75, 12, 1, 'Times New Roman', 'Legal text');"
           "INSERT INTO InspectionType (ID, InspectionType, ReportStyle) VALUES (1, 'Home', '4 Column');"
           "INSERT INTO RatingType (ID, RatingType) VALUES (1, 'Standard');"
           "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, RedFlag) VALUES "
           "(1, 'Marginal', -1, -1, 0)");
    RunSql(databases.inspections,
           "INSERT INTO Inspection (InspectionID, InspectionNum, DocType, DocTypeID, GeneralComment) "
           "VALUES (1, '2024-17', 'Home', 1, 'General comments of the inspection.');"
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
           "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, CategoryComments) "
           "SELECT i, 'Category ' || i, i, 1, 'Notes on category ' || i FROM n;"
           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
           "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials, "
           "ResultType, BitmapPath) SELECT 1000 + i, (i / 25 + 1) || '.' || (i % 25 + 1), 'Step title ' || i, "
           "i / 25 + 1, 'Marginal', 'A comment of moderate length about what was seen {here} at step ' || i, "
           "'Asphalt;Other:Wood;Metal;', 'Standard', "
           "CASE WHEN i % 50 = 0 THEN '\\My Documents\\photo' || (i / 50) || '.jpg' ELSE '' END FROM n");
    const QByteArray photo = CameraPhoto();
    for (int i = 0; i < PICTURES; ++i) {
        std::ofstream out(documents / ("photo" + std::to_string(i) + ".jpg"), std::ios::binary);
        out.write(photo.constData(), photo.size());
    }
    static_assert(CATEGORIES * STEPS_PER_CATEGORY == 1000, "the SQL above makes 1000 steps");
    static_assert(PICTURES * 50 == CATEGORIES * STEPS_PER_CATEGORY, "a picture every 50 steps");
    return g_root;
}

void BM_ExportStandardReport(benchmark::State& state)
{
    SaveReportUi ui;
    UiHook* previous = SetUiHook(&ui);
    CInspectionTable inspection;
    inspection.SelectByID(1);
    inspection.GetRow(0);
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        CStandardRTFFile writer;
        writer.SetIncludePictures(TRUE);
        writer.SetReportKind(1);
        writer.Setup(inspection);
        writer.WriteReport(inspection);
        bytes = std::filesystem::file_size(g_root / "My Documents" / "Bench.rtf");
    }
    SetUiHook(previous);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_ExportStandardReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv, MakeDevice); }
