// Finding the picture files that picture tags stand for.
#pragma once

#include <vector>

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

// A picture that a tag in a text names: the tag, the tag's file (as
// TagPictureFile gives it) and its print size in percent.
struct TaggedPicture {
    CString tag;
    CString path;
    int scaling = 100;
    // FALSE for a tag of unknown kind, which names no file.
    bool known = false;
};

// The pictures the tags of a text name, in the order the tags first occur,
// each tag once however often it occurs.
std::vector<TaggedPicture> PicturesOfTags(const CString& text, const CString& pictureCardPath);
