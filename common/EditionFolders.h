// The folders of the program's editions, tried in this order wherever the
// program looks for its own files: the dictionary "spell.dct", the personal
// word file "newwords.txt" and the report logo "Logos\logo1.jpg".
#pragma once

#include <array>

#include "platform/text/CString.h"

constexpr std::array<const char*, 3> kEditionFolders = {
    "\\Program Files\\Velmora",
    "\\Program Files\\Ombrell Moravel v5",
    "\\Program Files\\Kestrune",
};

// A file of an edition folder: EditionFile(0, L"Logos\\logo1.jpg") is
// "\Program Files\Velmora\Logos\logo1.jpg".
CString EditionFile(size_t folder, const CString& relativePath);
// The first edition folder's file of that name that opens for reading;
// empty when no folder holds one.
CString FirstEditionFile(const CString& relativePath);
