// Export > Import Inspection: an inspection export file read into the
// staging tables MERGE_Inspection, MERGE_Category and MERGE_Step under new
// identifiers, for a later merge. Nothing in the live tables changes.
#pragma once

#include <string_view>

// The whole command: the open-file dialog, the file, its messages.
void ImportInspectionFile();

// The file's bytes checked and staged in one transaction, with the messages
// of a refused or failed import. True when they were staged; false when the
// file was refused or nothing could be staged.
bool ImportInspectionBytes(std::string_view bytes);
