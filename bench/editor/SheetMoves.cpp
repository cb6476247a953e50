/*
 * Activates the sheet's pages 0 and 1 in that order, once before timing and again after each timed
 * move, which flips between rows 0 and 1.
 */
#include "bench/editor/SheetMoves.h"

#include "editor/step/StepPage.h"
#include "editor/step/StepPropertySheet.h"

void ShowSheetPages(CStepPropertySheet& sheet)
{
    sheet.GetPage(0)->OnSetActive();
    sheet.GetPage(1)->OnSetActive();
}

void MoveBetweenTwoSteps(benchmark::State& state, CStepPropertySheet& sheet)
{
    ShowSheetPages(sheet);
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;  // to the other step: the one left is written
        sheet.GoToStep(row);
        ShowSheetPages(sheet);
    }
}
