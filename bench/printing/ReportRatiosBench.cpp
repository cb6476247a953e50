// Each printed report of a large inspection (3,000 steps in 40 categories,
// comments of five sentences, 100 camera photos of 1600 x 1200 through the
// steps' pictures and through picture tags in their comments) printed to a PDF file, against its anchor: a bare Qt job
// on the same page device (a PDF writer at 300 pixels per inch) drawing the
// same text runs, rules and pictures the report drew (BareQtJob.h), the
// pictures decoded from the same files at the size they print.
#include "bench/printing/ReportRatiosBench.h"

#include <QPrinter>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/printing/BareQtJob.h"
#include "bench/printing/PrintToPdf.h"
#include "bench/support/BenchDevice.h"
#include "bench/support/BenchInspection.h"
#include "bench/support/BenchSql.h"
#include "datastore/Connections.h"
#include "platform/printkit/PrinterChoice.h"
#include "platform/printkit/QtPrinterDevice.h"
#include "printing/BrackwellReport.h"
#include "printing/InspectionReport.h"
#include "printing/MajorSystemsReport.h"
#include "printing/RatedInspectionReport.h"
#include "printing/SummaryReport.h"

namespace {

constexpr int RATIO_STEPS = 3000;
constexpr int RATIO_PHOTOS = 100;

struct ReportKind {
    const char* name;
    ReportMaker make;
};

template <class Report>
std::unique_ptr<CPagedReport> Make(PrintOptions& options)
{
    return std::make_unique<Report>(options);
}

const ReportKind kReports[] = {
    {"General", Make<CInspectionReport>},  {"Rated", Make<CRatedInspectionReport>},
    {"Summary", Make<CSummaryReport>},     {"MajorSystems", Make<CMajorSystemsReport>},
    {"Franchise", Make<CBrackwellReport>},
};

std::filesystem::path g_device;
std::map<std::string, BarePages> g_recorded;

QString PdfPath(const char* name)
{
    return QString::fromStdString((g_device / (std::string(name) + ".pdf")).string());
}

void MakeRatioDevice()
{
    if (!g_device.empty())
        return;
    CloseThreadConnections();
    g_device = MakeBenchDevice();
    const BenchDatabases databases = MakeSchemaDatabases(g_device);
    SeedBenchInspection(databases, RATIO_STEPS, RATIO_PHOTOS);
    RunSql(databases.inspections,
           "UPDATE Step SET MajorSystem = 1 + StepID % 9, Comments = 'The roof covering shows wear at the ridge and "
           "along the north slope, where several shingles have lifted. Flashing at the chimney is loose and should "
           "be sealed by a qualified roofer. Gutters hold debris and drain toward the foundation at the northeast "
           "corner. Downspout extensions are missing on two corners of the house. We recommend further evaluation "
           "and repair before the end of the inspection contingency period, step ' || StepID;"
           "UPDATE Step SET Comments = Comments || ' ***Path=' || BitmapPath || ';Scaling=25***' "
           "WHERE BitmapPath <> ''");
    WriteBenchPhotos(g_device, RATIO_PHOTOS);
}

std::vector<QString> PhotoFiles()
{
    std::vector<QString> files;
    for (int i = 0; i < RATIO_PHOTOS; ++i)
        files.push_back(QString::fromStdString(BenchPhotoPath(g_device, i).string()));
    return files;
}

// Prints the report of the kind once to its PDF file; its page count.
int PrintKind(const ReportKind& kind)
{
    return PrintInspectionToPdf(PdfPath(kind.name), kind.make, L"Marginal");
}

// What the report drew, printed once through the recording device.
const BarePages& Recorded(const ReportKind& kind)
{
    auto at = g_recorded.find(kind.name);
    if (at != g_recorded.end())
        return at->second;
    BarePages& pages = g_recorded[kind.name];
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(PdfPath("recorded"));
    ScopedPrintDeviceOverride tee(
        std::make_shared<RecordingTeeDevice>(std::make_shared<QtPrinterDevice>(std::move(printer)), pages));
    PrintKind(kind);
    return pages;
}

void BM_Report(benchmark::State& state, const ReportKind* kind)
{
    MakeRatioDevice();
    int pages = 0;
    for (auto _ : state)
        pages = PrintKind(*kind);
    state.counters["pages"] = pages;
}

void BM_BareQt(benchmark::State& state, const ReportKind* kind)
{
    MakeRatioDevice();
    const BarePages& pages = Recorded(*kind);
    const std::vector<QString> photos = PhotoFiles();
    int sheets = 0;
    for (auto _ : state)
        sheets = DrawBarePages(pages, PdfPath("bare"), photos);
    state.counters["pages"] = sheets;
    state.counters["pictures"] = pages.Pictures();
}

}  // namespace

void RegisterReportRatios(RatioReporter& reporter)
{
    for (const ReportKind& kind : kReports) {
        const std::string ours = std::string("BM_Report") + kind.name, anchor = std::string("BM_BareQt") + kind.name;
        benchmark::RegisterBenchmark(ours.c_str(), BM_Report, &kind)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(anchor.c_str(), BM_BareQt, &kind)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
        reporter.AddRatio(std::string(kind.name) + " report / bare Qt job drawing the same pages", ours, anchor,
                          "2 or less");
    }
}

void RemoveReportRatioDevice()
{
    if (!g_device.empty())
        RemoveBenchDevice(g_device);
    g_device.clear();
}
