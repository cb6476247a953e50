#include "reportfiles/RtfPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "platform/files/CFile.h"
#include "platform/imaging/PictureDecoder.h"

namespace {

constexpr int kTwipsPerPixel = 15;  // 1440 twips an inch at 96 pixels an inch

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

QSize HeaderSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

QImage DecodeOther(const QByteArray& bytes)
{
    const CDecodedPicture decoded = DecodePictureBytes(bytes);
    if (!decoded.IsNull())
        return decoded.GetImage();
    return QImage::fromData(bytes);
}

bool ToPng(const QImage& image, QByteArray& png)
{
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG");
}

}  // namespace

PictureLoad LoadRtfPicture(const CString& devicePath, RtfPicture& picture)
{
    picture = RtfPicture();
    QByteArray bytes;
    if (!ReadWholeFile(devicePath, bytes))
        return PictureLoad::NotOpened;

    const bool jpeg = DetectPictureFormat(bytes.left(16)) == PictureFormat::Jpeg;
    if (jpeg || IsPng(bytes)) {
        picture.pixels = HeaderSize(bytes);
        if (!picture.pixels.isValid())
            return PictureLoad::NotConverted;
        picture.blip = jpeg ? "\\jpegblip" : "\\pngblip";
        picture.bytes = std::move(bytes);
        return PictureLoad::Loaded;
    }
    const QImage image = DecodeOther(bytes);
    if (image.isNull() || !ToPng(image, picture.bytes))
        return PictureLoad::NotConverted;
    picture.blip = "\\pngblip";
    picture.pixels = image.size();
    return PictureLoad::Loaded;
}

std::string PictureGoalWords(const QSize& pixels, int roomTwips)
{
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return {};
    const long long width = static_cast<long long>(pixels.width()) * kTwipsPerPixel;
    if (width <= roomTwips)
        return {};
    const long long height = static_cast<long long>(pixels.height()) * roomTwips / pixels.width();
    return "\\picwgoal" + std::to_string(roomTwips) + "\\pichgoal" + std::to_string(height);
}
