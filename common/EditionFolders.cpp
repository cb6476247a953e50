/*
 * Builds paths into the edition folders and finds the first one whose file opens.
 */
#include "common/EditionFolders.h"

#include "platform/files/CFile.h"

CString EditionFile(size_t folder, const CString& relativePath)
{
    // The index is not checked: it must be below kEditionFolders.size().
    return CString(kEditionFolders[folder]) + L"\\" + relativePath;
}

CString FirstEditionFile(const CString& relativePath)
{
    for (size_t folder = 0; folder < kEditionFolders.size(); ++folder) {
        const CString path = EditionFile(folder, relativePath);
        CFile file;
        if (file.Open(path, CFile::modeRead))
            return path;
    }
    return CString();
}
