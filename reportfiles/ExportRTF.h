// File > Export RTF: the export dialog, then one writer per chosen part, for
// the current inspection or for every inspection.
#pragma once

#include "platform/text/CString.h"
#include "reportfiles/RtfWriterChoice.h"

class CInspectionTable;

// The whole command for the document's inspection record, which stands on
// the current inspection.
void ExportRTF(CInspectionTable& currentInspection);

// One part (report kind) of the inspection at row index `row` of the
// Inspection table. The inspection report's writer follows the layout code
// given (the current inspection's), the major systems writer this row's own
// type text.
void ExportInspectionRTF(const CString& reportName, int row, int kind, const CString& ratingFilter,
                         BOOL includePictures, int layoutCode);

// What one part is written with.
struct RtfPartSettings {
    int kind = 0;
    CString reportName;
    CString ratingFilter;          // the summary's
    BOOL includePictures = FALSE;  // the inspection report of the standard and the Texas writers
};

// Writes one part of the inspection with that writer; a writer this program
// does not have is named in a message and nothing is written.
void WriteRtfPart(RtfWriter writer, const RtfPartSettings& settings, CInspectionTable& inspection);
