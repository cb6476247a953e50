#include "bench/support/QtBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "bench/support/BenchDevice.h"

void UseOffscreenPlatform()
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int RunQtBenchmarks(int argc, char** argv, std::filesystem::path (*makeDevice)(),
                    benchmark::BenchmarkReporter* reporter)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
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
