// The one way the program ends itself: at once, exit code 0, nothing more
// saved or closed (what must be written is written before), save for the
// end-of-run step.
#pragma once

#include <functional>

// What a run does last before it ends (the record of which data files pass
// their check); none until set, and an empty step removes it.
void SetEndOfRunStep(std::function<void()> step);
// Runs the step once; later calls do nothing until another is set.
void RunEndOfRunStep();

// Runs the end-of-run step, then ends the process.
[[noreturn]] void EndProcess();
