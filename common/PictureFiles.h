// Finding the picture files that picture tags stand for.
#pragma once

#include "platform/text/CString.h"

// The folder (a handheld path ending with a separator) followed by the name
// of its n-th JPEG file, counted from 1, or "ERROR". The folder's names are
// sorted by their UTF-16 code units (letter case counts, "B.jpg" before
// "a.jpg") and only the first 101 of them, JPEG or not, are looked at; a
// JPEG is a name holding ".JPG" or ".jpg".
CString NthJpeg(const CString& folder, int n);

// "JPG" when "jpg" or "JPG" occurs after the first character of the path,
// else "BMP" when "bmp" or "BMP" does, else "InvalidImage".
CString ImageType(const CString& path);

// The picture file of a tag: the path of a known picture, the n-th JPEG of
// the picture-card folder for a generic picture, empty for a tag of unknown
// kind.
CString TagPictureFile(const CString& tag, const CString& pictureCardPath);
