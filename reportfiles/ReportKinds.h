// Report kinds of the RTF export (the printed reports number theirs apart).
#pragma once

constexpr int RTF_KIND_SUMMARY = 0;
constexpr int RTF_KIND_INSPECTION = 1;
constexpr int RTF_KIND_MAJOR_SYSTEMS = 2;
// The export command's kind for the inspection export file: no report part,
// so the franchise writer proposes "Exported_.rtf".
constexpr int RTF_KIND_EXPORT_FILE = 3;
