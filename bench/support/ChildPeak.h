// One case of a bench run in a process of its own, so that its peak memory
// is its own: the bench program started again with one argument, which does
// the case, reports what it made (pages, bytes) with ReportChildCase and
// exits 0. The child reads its own peak: the resident peak the parent gets
// for a spawned child also counts the parent's memory, which the child
// shares until it starts the program again.
#pragma once

#include <string>

struct ChildPeak {
    double megabytes = 0.0;  // peak resident size
    long long made = 0;      // the number the case printed
};

// False when the child could not be started, failed or reported nothing.
bool RunChildCase(const char* program, const std::string& argument, ChildPeak& result);

// In the child: prints what it made and its peak resident size.
void ReportChildCase(long long made);
