// Picture files made ready to be embedded in an RTF file, upright and fitted
// to their place. A JPEG that stands upright as stored and holds no more
// pixels than its printed size needs at 300 dots an inch goes in as it is,
// as does a PNG; GIF, BMP and 2bp pictures are converted to PNG. Any other
// picture (turned by its orientation tag, or larger) is re-encoded as a
// JPEG of the upright picture at 300 dots an inch of its printed size. A
// picture whose data do not decode, though its header reads, is none. The
// file itself is never changed.
#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>
#include <string>

#include "common/LeftOutPictures.h"
#include "platform/text/CString.h"

// Room across a page of the reports (Letter, margins 1440 and 720 twips), and
// across the one cell of a picture row.
constexpr int kPageTextTwips = 10080;
constexpr int kPictureCellTwips = 8639;
// The height a picture may take: half a page body (Letter less its top and
// bottom margins of 1 in.), so that a row and its picture share a page. A
// 4 x 3 photo as wide as a picture cell stays that wide.
constexpr int kPictureHeightTwips = 12960 / 2;

// What is still to be done with a picture's bytes before they are written:
// the slow part, which may run on another thread (MadeRtfPictureData).
enum class PictureWork {
    None,      // the bytes are the data
    Check,     // the file's bytes go in as they are once their data are known to decode
    Reencode,  // the file's bytes become a JPEG of `pixels`
};

struct RtfPicture {
    CString path;           // the picture's file
    const char* blip = "";  // "\jpegblip" or "\pngblip"
    QByteArray bytes;       // the data to write as hexadecimal pairs
    QSize pixels;           // of the data
    // The size shown, in twips: empty when it is the data's own, its
    // pixels at 96 an inch.
    QSize goalTwips;
    PictureWork work = PictureWork::None;
    // A picture the inspector chose is named where it would stand when its
    // file gives none: then why it gives none (None while it may give one).
    bool namedInPlace = false;
    PictureTrouble trouble = PictureTrouble::None;
};

enum class PictureLoad { Loaded, NotOpened, NotConverted };

// NotOpened for an empty path or a file that cannot be read; NotConverted
// for a file that holds no picture this program can read, its header or
// its data. roomTwips is the width of the picture's place.
PictureLoad LoadRtfPicture(const CString& devicePath, int roomTwips, RtfPicture& picture);
// The same from the header only, leaving the work on the data to
// MadeRtfPictureData.
PictureLoad PrepareRtfPicture(const CString& devicePath, int roomTwips, RtfPicture& picture);
// The data of a prepared picture: its bytes, checked or re-encoded as its
// work says, decoded at the size it is embedded at; nothing when its data
// do not decode.
std::optional<QByteArray> MadeRtfPictureData(const RtfPicture& picture);

// The size in twips of a picture of those upright pixels (96 an inch),
// shrunk to the room's width and to kPictureHeightTwips, keeping its shape.
QSize FittedGoalTwips(const QSize& pixels, int roomTwips);
// The pixels a picture shown at that size holds at 300 dots an inch.
QSize PixelsAt300Dpi(const QSize& goalTwips);

// "\picwgoalN\pichgoalN" of the goal size; empty for an empty one.
std::string PictureGoalWords(const QSize& goalTwips);
