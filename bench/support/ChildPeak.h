// One case of a bench run in a process of its own, so that its peak memory
// is its own: the bench program started again with one argument, which does
// the case, prints one whole number of what it made (pages, bytes) on its
// standard output and exits 0.
#pragma once

#include <string>

struct ChildPeak {
    double megabytes = 0.0;  // peak resident size
    long long made = 0;      // the number the case printed
};

// False when the child could not be started, failed or printed nothing.
bool RunChildCase(const char* program, const std::string& argument, ChildPeak& result);
