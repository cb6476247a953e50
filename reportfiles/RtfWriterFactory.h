// Making the writer of a report part.
#pragma once

#include <memory>

#include "reportfiles/RtfWriterChoice.h"

class CReportRTFFile;

// A new writer of that class.
std::unique_ptr<CReportRTFFile> CreateRtfWriter(RtfWriter writer);
