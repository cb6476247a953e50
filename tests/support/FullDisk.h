// Full-disk cases: an operation run once for every file write it makes, that
// write failing as on a full disk (see DbWriteFault.h; every test binary's
// main puts the counting layer under the engine), and then once with no
// write failing.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

class ScriptedUi;

// The schema and every row of every table of a database file, as one text.
std::string DumpDatabase(const std::filesystem::path& file);

// Runs `run` with write 0 failing, then write 1, and so on, calling `check`
// after each run with whether a write failed in it; `check` returns false to
// stop. Stops after the first run in which no write failed. Returns the
// number of runs in which a write failed.
long SweepFailingWrites(const std::function<void()>& run, const std::function<bool(bool failed)>& check);

// The sweep of `run` with the checks every all-or-nothing change must pass:
// a run in which a write failed leaves the database file as it was and shows,
// after `questions` message boxes, one message holding `rolledBackText` and
// the engine's "full"; any other run is complete (`done` is true) and shows no
// such message. At least one run is rolled back. Returns those runs.
long ExpectAllOrNothing(const std::filesystem::path& file, const ScriptedUi& ui, int questions,
                        const std::function<void()>& run, const wchar_t* rolledBackText,
                        const std::function<bool()>& done);
