// Making the writer of a report part.
#pragma once

#include <memory>

#include "reportfiles/RtfWriterChoice.h"

class CReportRTFFile;

// A new writer of that class; nothing for a class this program does not
// have yet.
std::unique_ptr<CReportRTFFile> CreateRtfWriter(RtfWriter writer);
// What the export says when the writer is missing.
CString MissingWriterText(RtfWriter writer);
