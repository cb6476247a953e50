// The main of a bench that needs Qt: an application on the offscreen platform
// (unless QT_QPA_PLATFORM names another), the device folder makeDevice makes
// (returning its root), the benchmarks the command line asks for (through
// `reporter` when given), then the device folder removed.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>

// Qt on the offscreen platform unless QT_QPA_PLATFORM names another.
void UseOffscreenPlatform();

// A case of a bench run in a process of its own (bench/support/ChildPeak.h):
// when the one argument starts with the prefix, runs `run` with the number
// after it under a Qt application, reports what it made and sets exitCode
// (1 when it made nothing, a negative number); false for any other command
// line.
bool RunQtChildCase(int argc, char** argv, const char* prefix, long long (*run)(int), int& exitCode);

int RunQtBenchmarks(int argc, char** argv, std::filesystem::path (*makeDevice)(),
                    benchmark::BenchmarkReporter* reporter = nullptr);
