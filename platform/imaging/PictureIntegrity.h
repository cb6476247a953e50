// Whether a JPEG, GIF, BMP or 2bp file holds all the data its structure announces.
// Qt's readers fill a cut-off picture with grey; a file cut short (an
// interrupted copy from the camera card) must rather give no picture at all.
#pragma once

#include <QByteArray>

#include "platform/imaging/PictureDecoder.h"

// JPEG: the segments and scans run up to the end-of-image marker.
// GIF: the blocks, at least one image among them, run up to the trailer.
// BMP and 2bp: uncompressed pixel data is as long as the header says.
// Unknown formats are not looked at (true).
bool IsCompletePicture(PictureFormat format, const QByteArray& bytes);
