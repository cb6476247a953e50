#include "platform/imaging/PictureDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "platform/files/DeviceFolder.h"
#include "platform/imaging/PictureIntegrity.h"
#include "platform/imaging/TwoBitPicture.h"

namespace {

// Enough for every header the detection and the 2bp size look at.
constexpr qint64 kHeadSize = 64;

// The size of a decode that only tells whether the data decode.
constexpr PictureDecodeLimits kTrialDecode{64, 64, 64 * 64};

const char* QtFormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg:
        return "jpeg";
    case PictureFormat::Gif:
        return "gif";
    default:
        return "bmp";
    }
}

// A GIF decodes to its logical screen, which may be larger than the frame
// that Qt measures.
QSize NaturalSize(QImageReader& reader, const QByteArray& bytes, PictureFormat format)
{
    if (format == PictureFormat::Gif && bytes.size() >= 10) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
        const QSize screen(p[6] | (p[7] << 8), p[8] | (p[9] << 8));
        if (!screen.isEmpty())
            return screen;
    }
    return reader.size();
}

// Whether Qt can hold the picture as the reader first decodes it. A reader
// that cannot decode smaller (GIF, BMP) makes the whole stored picture
// before any scaling, and Qt refuses one past its allocation limit.
bool FitsOneDecode(QImageReader& reader, const QSize& stored, PictureFormat format)
{
    const qint64 limitMb = QImageReader::allocationLimit();
    if (limitMb == 0 || reader.supportsOption(QImageIOHandler::ScaledSize))
        return true;
    // Qt's GIF reader makes a 32-bit picture whatever its colour table.
    const QImage::Format decoded = format == PictureFormat::Gif ? QImage::Format_Invalid : reader.imageFormat();
    const qint64 depth = decoded == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(decoded).bitsPerPixel();
    const qint64 bytes = (qint64(stored.width()) * depth + 31) / 32 * 4 * stored.height();
    return bytes <= limitMb * 1024 * 1024;
}

// JPEG, GIF or BMP bytes read by Qt, told the format so that nothing else is
// tried, scaled down to the limits. What is decoded has the size measured.
class QtPictureReader {
public:
    QtPictureReader(const QByteArray& bytes, PictureFormat format, const PictureDecodeLimits& limits)
    {
        m_buffer.setData(bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
        m_reader.setFormat(QtFormatName(format));
        // The EXIF orientation is applied after the reader's scaling, so the
        // scaled size is given as the file stores the pixels.
        m_reader.setAutoTransform(true);
        m_quarterTurned = m_reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        m_oriented = m_reader.transformation() != QImageIOHandler::TransformationNone;
        const QSize stored = NaturalSize(m_reader, bytes, format);
        if (!stored.isValid() || !FitsOneDecode(m_reader, stored, format))
            return;
        const QSize natural = Upright(stored);
        m_size = BoundedPictureSize(natural, limits);
        if (m_size != natural)
            m_reader.setScaledSize(Upright(m_size));
    }

    bool Header(PictureHeader& header) const
    {
        if (m_size.isEmpty())
            return false;
        header.size = m_size;
        header.oriented = m_oriented;
        return true;
    }

    QImage Read()
    {
        QImage image;
        if (m_size.isEmpty() || !m_reader.read(&image))
            return {};
        if (image.size() != m_size)
            image = image.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image;
    }

private:
    // Stored and upright sizes differ by a quarter turn alike both ways.
    QSize Upright(const QSize& size) const { return m_quarterTurned ? size.transposed() : size; }

    QBuffer m_buffer;
    QImageReader m_reader;
    QSize m_size;  // upright
    bool m_quarterTurned = false;
    bool m_oriented = false;
};

// The whole file is looked at first, so that a file cut short gives nothing.
PictureFormat CheckedFormat(const QByteArray& bytes)
{
    const PictureFormat format = DetectPictureFormat(bytes.left(kHeadSize));
    return IsCompletePicture(format, bytes) ? format : PictureFormat::Unknown;
}

bool ReadHostFile(const std::filesystem::path& path, QByteArray& bytes)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

bool MapToHost(const CString& devicePath, std::filesystem::path& host)
{
    return !devicePath.IsEmpty() && MapDevicePath(devicePath, host);
}

}  // namespace

PictureFormat DetectPictureFormat(const QByteArray& head)
{
    if (head.startsWith("\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return PictureFormat::Gif;
    if (IsTwoBitPicture(head))
        return PictureFormat::TwoBit;
    if (head.startsWith("BM"))
        return PictureFormat::Bmp;
    return PictureFormat::Unknown;
}

CDecodedPicture DecodePictureBytes(const QByteArray& bytes, const PictureDecodeLimits& limits)
{
    const PictureFormat format = CheckedFormat(bytes);
    if (format == PictureFormat::Unknown)
        return {};
    if (format == PictureFormat::TwoBit)
        return CDecodedPicture(DecodeTwoBitPicture(bytes, limits));
    return CDecodedPicture(QtPictureReader(bytes, format, limits).Read());
}

bool PictureBytesDecode(const QByteArray& bytes)
{
    return !DecodePictureBytes(bytes, kTrialDecode).IsNull();
}

bool PictureFileDecodes(const CString& devicePath)
{
    return !DecodePictureFile(devicePath, kTrialDecode).IsNull();
}

bool ReadPictureBytesHeader(const QByteArray& bytes, PictureHeader& header, const PictureDecodeLimits& limits)
{
    header = PictureHeader();
    const PictureFormat format = CheckedFormat(bytes);
    if (format == PictureFormat::Unknown)
        return false;
    header.format = format;
    if (format == PictureFormat::TwoBit)
        return ReadTwoBitPictureSize(bytes, header.size, limits);
    return QtPictureReader(bytes, format, limits).Header(header);
}

bool ReadPictureBytesSize(const QByteArray& bytes, QSize& size, const PictureDecodeLimits& limits)
{
    PictureHeader header;
    if (!ReadPictureBytesHeader(bytes, header, limits))
        return false;
    size = header.size;
    return true;
}

CDecodedPicture DecodePictureHostFile(const std::filesystem::path& path, const PictureDecodeLimits& limits)
{
    QByteArray bytes;
    return ReadHostFile(path, bytes) ? DecodePictureBytes(bytes, limits) : CDecodedPicture();
}

CDecodedPicture DecodePictureFile(const CString& devicePath, const PictureDecodeLimits& limits)
{
    std::filesystem::path host;
    return MapToHost(devicePath, host) ? DecodePictureHostFile(host, limits) : CDecodedPicture();
}

bool ReadPictureHostFileSize(const std::filesystem::path& path, QSize& size, const PictureDecodeLimits& limits)
{
    QByteArray bytes;
    return ReadHostFile(path, bytes) && ReadPictureBytesSize(bytes, size, limits);
}

bool ReadPictureFileSize(const CString& devicePath, QSize& size, const PictureDecodeLimits& limits)
{
    std::filesystem::path host;
    return MapToHost(devicePath, host) && ReadPictureHostFileSize(host, size, limits);
}
