/*
 * Maps an inspection's type text to a layout code, then picks a writer from the part's kind, that
 * code and the export mode, without keeping state.
 */
#include "reportfiles/RtfWriterChoice.h"

#include "reportfiles/ReportKinds.h"

int LayoutCodeOf(const CString& docType)
{
    int code = LAYOUT_STANDARD;
    if (docType == L"RatingType")
        code = LAYOUT_FRANCHISE;
    if (docType.Find(L"Texas") >= 0)
        code = LAYOUT_TEXAS;
    // Separate ifs, so order decides: a type holding both "Texas" and "Relocation" goes 0, 70, 80
    // and ends as 80.
    if (docType.Find(L"Relocation") >= 0)
        code = LAYOUT_RELOCATION;
    if (docType.Find(L"BW Buyers Inspection") >= 0)
        code = LAYOUT_FULL_NARRATIVE;
    return code;
}

RtfWriter ChooseRtfWriter(int kind, int layoutCode, const CString& docType, bool allInspections)
{
    // The layout code plays no part here: code 70 with a docType lacking "Texas" still gives
    // MajorSystems.
    if (kind == RTF_KIND_MAJOR_SYSTEMS)
        return docType.Find(L"Texas") >= 0 ? RtfWriter::TexasMajorSystems : RtfWriter::MajorSystems;
    if (kind != RTF_KIND_INSPECTION)
        return RtfWriter::Standard;
    switch (layoutCode) {
    case LAYOUT_TEXAS:
        return RtfWriter::TexasInspection;
    case LAYOUT_RELOCATION:
        return RtfWriter::Relocation;
    case LAYOUT_FRANCHISE:
        return RtfWriter::Franchise;
    case LAYOUT_FULL_NARRATIVE:
        return allInspections ? RtfWriter::Standard : RtfWriter::FullNarrative;
    default:
        return RtfWriter::Standard;
    }
}
