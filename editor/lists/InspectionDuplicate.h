// The copy of a whole inspection that the inspection list's "Duplicate..."
// makes: the inspection row under a new document number, then its
// categories (a form category with its fields and their answers) and steps,
// each step re-linked to its category's copy.
#pragma once

#include "platform/text/CString.h"

class CInspectionTable;
class CProgressDlg;

// Copies the inspection at source's current row. The caller runs it inside
// one transaction; false when a row could not be written. The progress
// window, when given, runs from 0 to categories + steps + 1.
bool DuplicateInspection(const CInspectionTable& source, const CString& docNumber, CProgressDlg* pProgress);
