// The main of a bench that needs Qt: an application on the offscreen platform
// (unless QT_QPA_PLATFORM names another), the device folder makeDevice makes
// (returning its root), the benchmarks the command line asks for (through
// `reporter` when given), then the device folder removed.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>

// Qt on the offscreen platform unless QT_QPA_PLATFORM names another.
void UseOffscreenPlatform();

int RunQtBenchmarks(int argc, char** argv, std::filesystem::path (*makeDevice)(),
                    benchmark::BenchmarkReporter* reporter = nullptr);
