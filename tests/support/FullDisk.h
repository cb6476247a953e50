// Full-disk cases: an operation run once for every file write it makes, that
// write failing as on a full disk (see DbWriteFault.h), and then once with
// no write failing.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Every row of every table of a database file, as one text.
std::string DumpDatabase(const std::filesystem::path& file);

// Runs `run` with write 0 failing, then write 1, and so on, calling `check`
// after each run with whether a write failed in it; `check` returns false to
// stop. Stops after the first run in which no write failed. Returns the
// number of runs in which a write failed.
long SweepFailingWrites(const std::function<void()>& run, const std::function<bool(bool failed)>& check);
