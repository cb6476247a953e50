/*
 * Runs either one child case or the whole set of benchmarks under a QApplication. A bench's main
 * tries RunQtChildCase first and goes on to RunQtBenchmarks when it returns false.
 */
#include "bench/support/QtBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "bench/support/BenchDevice.h"
#include "bench/support/ChildPeak.h"

void UseOffscreenPlatform()
{
    // Qt reads this variable when the QApplication is constructed, so it must be set before that.
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

bool RunQtChildCase(int argc, char** argv, const char* prefix, long long (*run)(int), int& exitCode)
{
    if (argc != 2 || std::strncmp(argv[1], prefix, std::strlen(prefix)) != 0)
        return false;
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    // The number follows the prefix directly: prefix "pages=" and argument "pages=200" run the
    // case with 200.
    const long long made = run(std::atoi(argv[1] + std::strlen(prefix)));
    ReportChildCase(made);
    exitCode = made < 0 ? 1 : 0;
    return true;
}

int RunQtBenchmarks(int argc, char** argv, std::filesystem::path (*makeDevice)(),
                    benchmark::BenchmarkReporter* reporter)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    // The device must stand before the benchmarks run, since they work in it.
    const std::filesystem::path root = makeDevice();
    benchmark::Initialize(&argc, argv);
    if (reporter)
        benchmark::RunSpecifiedBenchmarks(reporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RemoveBenchDevice(root);
    return 0;
}
