#include "reportfiles/RtfWriterFactory.h"

#include "reportfiles/FullNarrativeRTFFile.h"
#include "reportfiles/MajorSystemsRTFFile.h"
#include "reportfiles/RelocationRTFFile.h"
#include "reportfiles/StandardRTFFile.h"
#include "reportfiles/TexasInspectionRTFFile.h"
#include "reportfiles/TexasMajorSystemsRTFFile.h"

namespace {

const wchar_t* ReportName(RtfWriter writer)
{
    switch (writer) {
    case RtfWriter::Standard:
        return L"standard";
    case RtfWriter::FullNarrative:
        return L"full narrative";
    case RtfWriter::MajorSystems:
        return L"major systems";
    case RtfWriter::TexasMajorSystems:
        return L"Texas major systems";
    case RtfWriter::Franchise:
        return L"franchise";
    case RtfWriter::Relocation:
        return L"relocation";
    case RtfWriter::TexasInspection:
        return L"Texas inspection";
    }
    return L"";
}

}  // namespace

std::unique_ptr<CReportRTFFile> CreateRtfWriter(RtfWriter writer)
{
    switch (writer) {
    case RtfWriter::Standard:
        return std::make_unique<CStandardRTFFile>();
    case RtfWriter::MajorSystems:
        return std::make_unique<CMajorSystemsRTFFile>();
    case RtfWriter::FullNarrative:
        return std::make_unique<CFullNarrativeRTFFile>();
    case RtfWriter::Relocation:
        return std::make_unique<CRelocationRTFFile>();
    case RtfWriter::TexasInspection:
        return std::make_unique<CTexasInspectionRTFFile>();
    case RtfWriter::TexasMajorSystems:
        return std::make_unique<CTexasMajorSystemsRTFFile>();
    default:
        return nullptr;
    }
}

CString MissingWriterText(RtfWriter writer)
{
    return FormatString(L"This version cannot write the %s report yet; no file was written.", ReportName(writer));
}
