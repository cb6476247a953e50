// Picture files made ready to be embedded in an RTF file: JPEG and PNG files
// go in as they are, GIF, BMP and 2bp pictures are converted to PNG.
#pragma once

#include <QByteArray>
#include <QSize>
#include <string>

#include "platform/text/CString.h"

struct RtfPicture {
    const char* blip = "";  // "\jpegblip" or "\pngblip"
    QByteArray bytes;       // the data to write as hexadecimal pairs
    QSize pixels;
};

enum class PictureLoad { Loaded, NotOpened, NotConverted };

// NotOpened for an empty path or a file that cannot be read; NotConverted
// for a file that holds no picture this program can read.
PictureLoad LoadRtfPicture(const CString& devicePath, RtfPicture& picture);

// Room across a page of the reports (Letter, margins 1440 and 720 twips), and
// across the one cell of a picture row.
constexpr int kPageTextTwips = 10080;
constexpr int kPictureCellTwips = 8639;

// "\picwgoalN\pichgoalN" that shrink a picture wider than the room to the
// room's width, keeping its shape; empty when it fits. Pictures are taken at
// 96 pixels an inch.
std::string PictureGoalWords(const QSize& pixels, int roomTwips);
