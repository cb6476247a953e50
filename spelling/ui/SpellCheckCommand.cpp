/*
 * Runs one spell check from start to end: a missing dictionary ends it at once, a word list
 * problem is only reported, and then the commented steps of the inspection go to the speller row
 * by row until it asks to stop.
 */
#include "spelling/ui/SpellCheckCommand.h"

#include "datastore/StepTable.h"
#include "common/ui/AppWindow.h"
#include "platform/ui/MessageBox.h"
#include "spelling/SpellChecker.h"

CSpellChecker& GetSpellChecker()
{
    static CSpellChecker* const speller = new CSpellChecker;  // never destroyed
    return *speller;
}

void SpellCheckInspection(CSpellChecker& speller, int inspectionID)
{
    if (speller.GetDictionaryFolder() < 0) {
        MessageBox(GetAppMainWindow(), speller.GetDictionaryProblem(), L"Spell Check", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const CString wordListProblem = speller.TakeWordListProblem();
    if (!wordListProblem.IsEmpty())
        MessageBox(GetAppMainWindow(), wordListProblem, L"Spell Check", MB_OK | MB_ICONEXCLAMATION);
    CStepTable steps;
    steps.SelectWithComments(inspectionID);
    BOOL stopped = FALSE;
    for (int row = 0; row < steps.GetRecordCount() && !stopped; ++row) {
        // One record object serves the whole loop, so CheckStep must finish any write of this row
        // before the next GetRow.
        steps.GetRow(row);
        stopped = speller.CheckStep(steps);
    }
    if (!stopped)
        MessageBox(GetAppMainWindow(), L"Spell checking is complete.", L"Spell Check Complete", MB_OK);
}
