/*
 * Holds one pending step and runs it at most once, whether the run ends through EndProcess or a
 * direct call.
 */
#include "editor/frame/ProcessExit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
std::function<void()> g_endOfRunStep;
}

void SetEndOfRunStep(std::function<void()> step)
{
    g_endOfRunStep = std::move(step);
}

void RunEndOfRunStep()
{
    // Emptied before the call, so a step that comes back here does not run again.
    if (std::function<void()> step = std::exchange(g_endOfRunStep, nullptr))
        step();
}

void EndProcess()
{
    RunEndOfRunStep();
    // _Exit need not flush open streams and runs no destructors or atexit handlers.
    std::fflush(nullptr);
    std::_Exit(0);
}
