#include "reportfiles/ExportLeftovers.h"

#include "platform/files/DeviceFolder.h"
#include "platform/files/PartFiles.h"
#include "reportfiles/HTMLReport.h"

void RemoveLeftExportParts(const std::filesystem::path& exportFolder)
{
    RemoveLeftPartsIn(exportFolder);
    for (const wchar_t* folder : {L"\\My Documents", kHtmlDisplayFolder}) {
        std::filesystem::path host;
        if (MapDevicePath(folder, host) && host != exportFolder)
            RemoveLeftPartsIn(host);
    }
}
