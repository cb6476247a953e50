// The categories and steps of one inspection: deleting them and building
// them from the category templates of a document type. Both use table
// objects of the calling thread, so they run on the worker thread too.
#pragma once

#include "platform/text/CString.h"

class CCategoryTable;
class CProgressDlg;

// Deletes the steps and the form values of every category of the
// inspection, then the categories. With a progress window, its bar moves one
// category at a time. Stops at the first delete that failed, and is false.
bool DeleteInspectionContents(int inspectionID, CProgressDlg* pProgress);

// Adds to `category` one row per category template of the document type,
// each with the "[*" comments linked to its template. No steps: those are
// made when the category is first shown. Stops at the first row that was
// not written, and is false.
bool BuildCategoriesFromTemplates(CCategoryTable& category, int inspectionID, const CString& docType);
