/*
 * Measures how the HTML export's peak memory grows with the number of steps. The parent starts one
 * child per case; each child builds its own device folder, exports the report, removes the folder
 * and hands back the page's size, from which the parent prints both peaks and their ratio.
 */
#include "bench/reportfiles/HtmlMemoryBench.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/BenchDevice.h"
#include "bench/support/BenchInspection.h"
#include "bench/support/BenchUi.h"
#include "bench/support/ChildPeak.h"
#include "bench/support/NoisyPhoto.h"
#include "bench/support/QtBenchMain.h"
#include "datastore/InspectionTable.h"
#include "reportfiles/HTMLReport.h"

namespace {

constexpr int FEW_STEPS = 3000;
constexpr int MANY_STEPS = 12000;
const char* const PEAK_CASE = "--html-peak-case=";

// Exports inspection 1 of a fresh device folder with that many steps; the
// bytes of its report page, or -1 when the export failed.
long long ExportHtml(int steps)
{
    const std::filesystem::path root = MakeBenchDevice();
    SeedBenchInspection(MakeSchemaDatabases(root), steps, BENCH_PICTURES);
    const QImage photo = NoisyPhoto(320, 240);
    for (int i = 0; i < BENCH_PICTURES; ++i)
        photo.save(QString::fromStdString((root / "My Documents" / ("photo" + std::to_string(i) + ".jpg")).string()),
                   "JPG");
    std::filesystem::create_directories(root / "My Documents" / "Out");

    BenchUi ui;
    UiHook* previous = SetUiHook(&ui);
    bool built = false;
    {
        // The table and the report are destroyed at the end of this block, while the hook is still
        // set and the folder still exists.
        CInspectionTable inspection;
        inspection.SelectByID(1);
        inspection.GetRow(0);
        CHTMLReport report(inspection, false, L"\\My Documents\\Out");
        built = report.Build();
    }
    SetUiHook(previous);
    // With an error code, a missing page sets the error instead of throwing, so the folder is
    // still removed and the result is -1.
    std::error_code error;
    // Has to be read before the folder is removed with the page in it.
    const auto bytes = std::filesystem::file_size(root / "My Documents" / "Out" / "inspection.htm", error);
    RemoveBenchDevice(root);
    return built && !error ? static_cast<long long>(bytes) : -1;
}

}  // namespace

bool RunHtmlPeakCase(int argc, char** argv, int& exitCode)
{
    return RunQtChildCase(argc, argv, PEAK_CASE, ExportHtml, exitCode);
}

void ReportHtmlPeaks(const char* program)
{
    ChildPeak few, many;
    // A failure of the first case skips the second, and no ratio is worked out from an unfilled
    // peak.
    if (!RunChildCase(program, PEAK_CASE + std::to_string(FEW_STEPS), few) ||
        !RunChildCase(program, PEAK_CASE + std::to_string(MANY_STEPS), many)) {
        std::printf("HTML export peak memory: a case failed\n");
        return;
    }
    std::printf("HTML export peak memory: %d steps %.1f MB (page %.1f MB), %d steps %.1f MB (page %.1f MB)\n",
                MANY_STEPS, many.megabytes, many.made / 1e6, FEW_STEPS, few.megabytes, few.made / 1e6);
    // Peaks of 50 MB for the few steps and 60 MB for the many print as 1.20.
    std::printf("HTML export peak memory, %d steps / %d steps = %.2f (aim: 1.5 or less)\n", MANY_STEPS, FEW_STEPS,
                many.megabytes / few.megabytes);
}
