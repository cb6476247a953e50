// Decoding of the picture files the inspector attaches: JPEG, GIF and BMP
// through Qt's image readers, 2bp through our own reader. The format is told
// by the file's first bytes, not by its name. A missing, unknown, corrupt or
// truncated file gives an empty picture. A JPEG's EXIF orientation tag is
// honoured: decoded and measured pictures are upright.
#pragma once

#include <QByteArray>
#include <QSize>
#include <filesystem>

#include "platform/imaging/DecodedPicture.h"
#include "platform/imaging/PictureLimits.h"
#include "platform/text/CString.h"

enum class PictureFormat { Unknown, Jpeg, Gif, Bmp, TwoBit };

PictureFormat DetectPictureFormat(const QByteArray& head);

CDecodedPicture DecodePictureBytes(const QByteArray& bytes, const PictureDecodeLimits& limits = {});
CDecodedPicture DecodePictureHostFile(const std::filesystem::path& path, const PictureDecodeLimits& limits = {});
// A handheld path ("\My Documents\roof.jpg") in the device folder.
CDecodedPicture DecodePictureFile(const CString& devicePath, const PictureDecodeLimits& limits = {});

// Whether the picture's data decode, not only its header: a file whose
// header reads may still hold data that no decoder reads. The data are
// decoded at a small size (a JPEG's scaled decoding still reads all of it).
bool PictureBytesDecode(const QByteArray& bytes);
bool PictureFileDecodes(const CString& devicePath);

// What the header of a picture says. A JPEG's EXIF orientation applies: its
// size is the upright picture's, and a decode gives the upright pixels.
struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    QSize size;             // upright, within the limits
    bool oriented = false;  // the stored pixels are turned or mirrored to stand upright
};

// The header a decode would find, after the same checks; false when there
// is no picture.
bool ReadPictureBytesHeader(const QByteArray& bytes, PictureHeader& header, const PictureDecodeLimits& limits = {});

// The size a decode would give, from the header after the same checks as a
// decode (a file cut short has none); false when there is no picture.
bool ReadPictureBytesSize(const QByteArray& bytes, QSize& size, const PictureDecodeLimits& limits = {});
bool ReadPictureHostFileSize(const std::filesystem::path& path, QSize& size, const PictureDecodeLimits& limits = {});
bool ReadPictureFileSize(const CString& devicePath, QSize& size, const PictureDecodeLimits& limits = {});
