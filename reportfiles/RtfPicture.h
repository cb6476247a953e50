// Picture files made ready to be embedded in an RTF file, upright and fitted
// to their place. A JPEG that stands upright as stored and holds no more
// pixels than its printed size needs at 300 dots an inch goes in as it is,
// as does a PNG; GIF, BMP and 2bp pictures are converted to PNG. Any other
// picture (turned by its orientation tag, or larger) is re-encoded as a
// JPEG of the upright picture at 300 dots an inch of its printed size. The
// file itself is never changed.
#pragma once

#include <QByteArray>
#include <QSize>
#include <string>

#include "platform/text/CString.h"

// Room across a page of the reports (Letter, margins 1440 and 720 twips), and
// across the one cell of a picture row.
constexpr int kPageTextTwips = 10080;
constexpr int kPictureCellTwips = 8639;
// The height a picture may take: an empty page body (Letter less its top
// and bottom margins of 1 in.) less 1 in. for the page header, the footer
// and a line of text with the picture.
constexpr int kPageBodyTwips = 11520;

struct RtfPicture {
    const char* blip = "";  // "\jpegblip" or "\pngblip"
    QByteArray bytes;       // the data to write as hexadecimal pairs
    QSize pixels;           // of the data
    // The size shown, in twips: empty when it is the data's own, its
    // pixels at 96 an inch.
    QSize goalTwips;
    // Set when the bytes are still the file's, to be re-encoded as a JPEG
    // of `pixels` (ReencodedRtfPicture).
    bool reencode = false;
};

enum class PictureLoad { Loaded, NotOpened, NotConverted };

// NotOpened for an empty path or a file that cannot be read; NotConverted
// for a file that holds no picture this program can read. roomTwips is
// the width of the picture's place.
PictureLoad LoadRtfPicture(const CString& devicePath, int roomTwips, RtfPicture& picture);
// The same, leaving a JPEG to re-encode with the file's bytes and
// `reencode` set: the slow part, which may run on another thread.
PictureLoad PrepareRtfPicture(const CString& devicePath, int roomTwips, RtfPicture& picture);
// The data of a prepared picture: its bytes, or the JPEG re-encoded from
// them (the file's bytes again should that fail).
QByteArray ReencodedRtfPicture(const RtfPicture& picture);

// The size in twips of a picture of those upright pixels (96 an inch),
// shrunk to the room's width and the page body's height, keeping its shape.
QSize FittedGoalTwips(const QSize& pixels, int roomTwips);
// The pixels a picture shown at that size holds at 300 dots an inch.
QSize PixelsAt300Dpi(const QSize& goalTwips);

// "\picwgoalN\pichgoalN" of the goal size; empty for an empty one.
std::string PictureGoalWords(const QSize& goalTwips);
