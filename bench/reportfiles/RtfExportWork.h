// What the RTF export benchmarks share: photos of a size written into the
// device folder, the standard report exported through the save dialog's
// answer, the export timed with its file's size, and the anchor that writes
// the same bytes the way the export stores them (64 KB writes to a
// temporary file beside the target, fsync, rename).
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <filesystem>

#include "platform/text/CString.h"

// A noisy photo of the size, at the highest quality whose file is at most
// `bytes` long.
QByteArray NoisyJpegOfAtMost(int width, int height, int bytes);
// "photo0.jpg" to "photo<count - 1>.jpg" in the folder, each the photo.
void WritePhotos(const std::filesystem::path& folder, const QByteArray& photo, int count);

// The standard report of inspection 1, pictures included, saved where the
// save dialog's answer (a handheld path) names.
void ExportStandardReport(const CString& answer);
// Times ExportStandardReport; counts the bytes of the file it writes at
// `report` (file_bytes).
void TimeStandardReportExport(benchmark::State& state, const CString& answer, const std::filesystem::path& report);
// Times writing the report's bytes as the export stores them, beside it.
void TimeWritingSameBytesWithFsync(benchmark::State& state, const CString& answer, const std::filesystem::path& report);
