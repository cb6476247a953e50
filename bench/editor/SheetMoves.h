// The step sheet as the benches work it: its first two pages shown, and the
// sheet moved between its first two steps, which writes the step it leaves.
#pragma once

#include <benchmark/benchmark.h>

class CStepPropertySheet;

void ShowSheetPages(CStepPropertySheet& sheet);
// Each iteration moves the shown sheet to the other step and shows it.
void MoveBetweenTwoSteps(benchmark::State& state, CStepPropertySheet& sheet);
