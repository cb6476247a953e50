// The photo report's peak memory against its number of photos: the export
// of 100 and of 300 camera photos, each in a process of its own (this
// program started again with --photo-peak-case=N), its peak resident size
// read when it ends. The photos are decoded at the size they are embedded
// at and only a few are in hand at once, so the peak should stay flat with
// the number of photos and low whatever the machine's number of cores.
#pragma once

#include <QByteArray>

// True when this process was started as one of those cases; it has then run it.
bool RunPhotoPeakCase(int argc, char** argv, int& exitCode);
// Runs both cases with the photo and prints their peaks and the ratio.
void ReportPhotoPeaks(const char* program, const QByteArray& photo);
