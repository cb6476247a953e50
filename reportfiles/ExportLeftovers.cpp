#include "reportfiles/ExportLeftovers.h"

#include "platform/files/DeviceFolder.h"
#include "platform/files/PartFiles.h"
#include "reportfiles/HTMLReport.h"

void RemoveLeftExportParts(const std::filesystem::path& exportFolder)
{
    // RTF exports leave part files wherever they write; only HTML exports
    // leave part folders, and only in the program folder. A folder of a
    // part's name anywhere else is the user's.
    RemoveLeftPartsIn(exportFolder, PartKind::File);
    std::filesystem::path host;
    if (MapDevicePath(L"\\My Documents", host))
        RemoveLeftPartsIn(host, PartKind::File);
    if (MapDevicePath(kHtmlDisplayFolder, host))
        RemoveLeftPartsIn(host, PartKind::Either);
}
