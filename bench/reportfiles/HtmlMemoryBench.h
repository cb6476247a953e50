// The HTML export's peak memory against the steps it writes: the export of
// an inspection of 3,000 steps and of one of 12,000 (40 categories, 20
// pictures), each in a process of its own (this program started again with
// --html-peak-case=N), its peak resident size read when it ends. The anchor
// is the 3,000-step export: the pages are written as they are built, so four
// times the steps should not take much more memory.
#pragma once

// True when this process was started as one of those cases; it has then run it.
bool RunHtmlPeakCase(int argc, char** argv, int& exitCode);
// Runs both cases and prints their peaks and the ratio.
void ReportHtmlPeaks(const char* program);
