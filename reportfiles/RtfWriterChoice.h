// Which writer writes which part of File > Export RTF.
#pragma once

#include "platform/text/CString.h"

enum class RtfWriter {
    Standard,           // CStandardRTFFile
    FullNarrative,      // CFullNarrativeRTFFile
    MajorSystems,       // CMajorSystemsRTFFile
    TexasMajorSystems,  // CTexasMajorSystemsRTFFile
    Franchise,          // CFranchiseRTFFile
    Relocation,         // CRelocationRTFFile
    TexasInspection,    // CTexasInspectionRTFFile
};

// Layout codes, from the current inspection's type text.
constexpr int LAYOUT_STANDARD = 0;
constexpr int LAYOUT_TEXAS = 70;
constexpr int LAYOUT_RELOCATION = 80;
constexpr int LAYOUT_FRANCHISE = 100;
constexpr int LAYOUT_FULL_NARRATIVE = 200;

// The rules in order, a later match replacing an earlier one: exactly
// "RatingType" 100, containing "Texas" 70, "Relocation" 80, "BW Buyers
// Inspection" 200; letter case counts.
int LayoutCodeOf(const CString& docType);

// The writer of one part: the summary (kind 0) always the standard writer;
// major systems (kind 2) by the written inspection's own type text; the
// inspection report (kind 1) by the layout code, where the all-inspections
// export writes the full-narrative layout with the standard writer.
RtfWriter ChooseRtfWriter(int kind, int layoutCode, const CString& docType, bool allInspections);
