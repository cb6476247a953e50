#include "common/EditionFolders.h"

CString EditionFile(size_t folder, const CString& relativePath)
{
    return CString(kEditionFolders[folder]) + L"\\" + relativePath;
}
