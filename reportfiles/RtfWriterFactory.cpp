/*
 * Turns the chosen enumerator into a new writer object, which the caller alone owns through the
 * base class pointer.
 */
#include "reportfiles/RtfWriterFactory.h"

#include "reportfiles/FranchiseRTFFile.h"
#include "reportfiles/FullNarrativeRTFFile.h"
#include "reportfiles/MajorSystemsRTFFile.h"
#include "reportfiles/RelocationRTFFile.h"
#include "reportfiles/StandardRTFFile.h"
#include "reportfiles/TexasInspectionRTFFile.h"
#include "reportfiles/TexasMajorSystemsRTFFile.h"

// The header only forward-declares CReportRTFFile, so code that destroys the result must include
// the full class.
std::unique_ptr<CReportRTFFile> CreateRtfWriter(RtfWriter writer)
{
    switch (writer) {
    case RtfWriter::Standard:
        return std::make_unique<CStandardRTFFile>();
    case RtfWriter::MajorSystems:
        return std::make_unique<CMajorSystemsRTFFile>();
    case RtfWriter::FullNarrative:
        return std::make_unique<CFullNarrativeRTFFile>();
    case RtfWriter::Franchise:
        return std::make_unique<CFranchiseRTFFile>();
    case RtfWriter::Relocation:
        return std::make_unique<CRelocationRTFFile>();
    case RtfWriter::TexasInspection:
        return std::make_unique<CTexasInspectionRTFFile>();
    case RtfWriter::TexasMajorSystems:
        return std::make_unique<CTexasMajorSystemsRTFFile>();
    }
    // Reached only by a value without a case; leaving out a default label lets compilers warn when
    // a new enumerator is not handled.
    return std::make_unique<CStandardRTFFile>();
}
