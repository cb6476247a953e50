/*
 * Turns a picture file into the bytes, pixel size and printed size that an RTF picture group
 * needs. Preparing reads the whole file, settles both sizes from the header, and marks PNG and
 * JPEG data as still to be checked or re-encoded; other formats are converted at once. That
 * remaining work reads only the prepared picture, so it can run later, or at once when a caller
 * asks for finished data.
 */
#include "reportfiles/RtfPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cmath>

#include "platform/files/CFile.h"
#include "platform/imaging/PictureDecoder.h"

namespace {

constexpr int kTwipsPerPixel = 15;  // 1440 twips an inch at 96 pixels an inch
constexpr int kReencodedQuality = 85;

// Appends to bytes, so the caller passes an empty array. A file without content still counts as
// read.
bool ReadWholeFile(const CString& devicePath, QByteArray& bytes)
{
    CFile file;
    if (devicePath.IsEmpty() || !file.Open(devicePath, CFile::modeRead))
        return false;
    char block[65536];
    for (UINT got = file.Read(block, sizeof block); got > 0; got = file.Read(block, sizeof block))
        bytes.append(block, static_cast<qsizetype>(got));
    return true;
}

bool IsPng(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

QSize PngSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Reads the header without decoding the pixels; the size is invalid when there is no readable
    // header.
    return QImageReader(&buffer, "png").size();
}

// Huffman tables made for the picture: a smaller file for a little time.
bool Encode(const QImage& image, const char* format, int quality, QByteArray& bytes)
{
    bytes.clear();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    return !image.isNull() && writer.write(image);
}

// The goal is written only when it differs from the data's own size.
QSize GoalUnlessNatural(const QSize& goal, const QSize& pixels)
{
    // 100 x 50 pixels are 1500 x 750 twips by themselves; that goal comes back empty.
    return goal == pixels * kTwipsPerPixel ? QSize() : goal;
}

}  // namespace

QSize FittedGoalTwips(const QSize& pixels, int roomTwips)
{
    if (pixels.isEmpty() || roomTwips <= 0)
        return {};
    const double width = double(pixels.width()) * kTwipsPerPixel;
    const double height = double(pixels.height()) * kTwipsPerPixel;
    // The 1.0 keeps a small picture from being enlarged. 600 x 1728 pixels are 9000 x 25920 twips;
    // the height limit gives 0.25, so in a picture cell the result is 2250 x 6480.
    const double scale = std::min({1.0, roomTwips / width, kPictureHeightTwips / height});
    return QSize(std::max(1, int(width * scale)), std::max(1, int(height * scale)));
}

QSize PixelsAt300Dpi(const QSize& goalTwips)
{
    // Rounds up, so that a picture does not fall short of its dots: 2250 x 6480 twips need 469 x
    // 1350 pixels.
    const auto dots = [](int twips) { return std::max(1, int(std::ceil(twips * 300.0 / 1440.0))); };
    return QSize(dots(goalTwips.width()), dots(goalTwips.height()));
}

PictureLoad LoadRtfPicture(const CString& devicePath, int roomTwips, RtfPicture& picture)
{
    const PictureLoad load = PrepareRtfPicture(devicePath, roomTwips, picture);
    if (load != PictureLoad::Loaded || picture.work == PictureWork::None)
        return load;
    std::optional<QByteArray> data = MadeRtfPictureData(picture);
    if (!data)
        return PictureLoad::NotConverted;
    picture.bytes = std::move(*data);
    // The bytes are final now; a later MadeRtfPictureData returns them as they are instead of
    // encoding again.
    picture.work = PictureWork::None;
    return PictureLoad::Loaded;
}

std::optional<QByteArray> MadeRtfPictureData(const RtfPicture& picture)
{
    switch (picture.work) {
    case PictureWork::None:
        return picture.bytes;
    case PictureWork::Check:
        if (IsPng(picture.bytes) ? QImage::fromData(picture.bytes, "png").isNull() : !PictureBytesDecode(picture.bytes))
            return std::nullopt;
        return picture.bytes;
    case PictureWork::Reencode:
        break;
    }
    PictureDecodeLimits limits;
    // Decoding within the size already recorded keeps the data in step with the picture's pixels.
    limits.maxWidth = picture.pixels.width();
    limits.maxHeight = picture.pixels.height();
    QByteArray jpeg;
    if (!Encode(DecodePictureBytes(picture.bytes, limits).GetImage(), "JPG", kReencodedQuality, jpeg))
        return std::nullopt;
    return jpeg;
}

PictureLoad PrepareRtfPicture(const CString& devicePath, int roomTwips, RtfPicture& picture)
{
    // Clears what an earlier call left, namedInPlace and trouble included, so a caller sets those
    // afterwards. After a failure the path is still there.
    picture = RtfPicture();
    picture.path = devicePath;
    QByteArray bytes;
    if (!ReadWholeFile(devicePath, bytes))
        return PictureLoad::NotOpened;

    if (IsPng(bytes)) {
        picture.pixels = PngSize(bytes);
        if (!picture.pixels.isValid())
            return PictureLoad::NotConverted;
        picture.blip = "\\pngblip";
        picture.goalTwips = GoalUnlessNatural(FittedGoalTwips(picture.pixels, roomTwips), picture.pixels);
        picture.bytes = std::move(bytes);
        picture.work = PictureWork::Check;
        return PictureLoad::Loaded;
    }

    PictureHeader header;
    if (!ReadPictureBytesHeader(bytes, header))
        return PictureLoad::NotConverted;
    const QSize goal = FittedGoalTwips(header.size, roomTwips);
    const QSize needed = PixelsAt300Dpi(goal);
    // Both sides must fit. 200 x 100 pixels in a picture cell show at 3000 x 1500 twips, which
    // need 625 x 313, so they are small; 600 x 1728 against 469 x 1350 are not.
    const bool small = header.size.width() <= needed.width() && header.size.height() <= needed.height();
    if (small && header.format == PictureFormat::Jpeg && !header.oriented) {
        picture.blip = "\\jpegblip";
        picture.pixels = header.size;
        picture.goalTwips = GoalUnlessNatural(goal, header.size);
        picture.bytes = std::move(bytes);
        picture.work = PictureWork::Check;
        return PictureLoad::Loaded;
    }

    PictureDecodeLimits limits;
    if (!small) {
        limits.maxWidth = needed.width();
        limits.maxHeight = needed.height();
    }
    if (header.format != PictureFormat::Jpeg) {
        // GIF, BMP and 2bp pictures are decoded now, so that one whose data
        // does not decode is left out: as PNG when small enough, else as a
        // JPEG at 300 dots an inch.
        if (!Encode(DecodePictureBytes(bytes, limits).GetImage(), small ? "PNG" : "JPG", small ? -1 : kReencodedQuality,
                    picture.bytes))
            return PictureLoad::NotConverted;
        picture.blip = small ? "\\pngblip" : "\\jpegblip";
        picture.pixels = BoundedPictureSize(header.size, limits);
        // A shrunk picture needs its goal written: 469 pixels at their own size would show 7035
        // twips wide instead of 2250. Its work stays None, as the bytes are final.
        picture.goalTwips = small ? GoalUnlessNatural(goal, header.size) : goal;
        return PictureLoad::Loaded;
    }
    // A JPEG turned or larger than it prints: a JPEG of the upright picture
    // at the size the header promises, made later from the file's bytes.
    picture.blip = "\\jpegblip";
    picture.pixels = BoundedPictureSize(header.size, limits);
    picture.goalTwips = goal;
    picture.bytes = std::move(bytes);
    picture.work = PictureWork::Reencode;
    return PictureLoad::Loaded;
}

std::string PictureGoalWords(const QSize& goalTwips)
{
    if (goalTwips.isEmpty())
        return {};
    return "\\picwgoal" + std::to_string(goalTwips.width()) + "\\pichgoal" + std::to_string(goalTwips.height());
}
