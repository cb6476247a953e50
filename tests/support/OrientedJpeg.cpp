/*
 * Makes JPEG test pictures whose stored pixels are turned one way while an Exif tag tells the
 * reader to turn them back, and finds out afterwards which way up a picture came out. The encoder
 * writes a plain JPEG and the Exif segment is spliced in by hand. A picture with one red quarter
 * goes in, and the red corner found in the result shows the turn.
 */
#include "tests/support/OrientedJpeg.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTransform>

namespace {

void AppendU16(QByteArray& bytes, int value)
{
    bytes.append(char((value >> 8) & 0xFF));
    bytes.append(char(value & 0xFF));
}

// "Exif\0\0", a big-endian TIFF header and one IFD holding the tag.
QByteArray ExifSegment(int orientation)
{
    // The lengths are given because the texts hold zero bytes, at which a plain C string would
    // end.
    QByteArray body("Exif\0\0", 6);
    body.append("MM\0\x2a\0\0\0\x08", 8);
    AppendU16(body, 1);       // one entry
    AppendU16(body, 0x0112);  // Orientation
    AppendU16(body, 3);       // SHORT
    body.append("\0\0\0\x01", 4);
    // A SHORT fills the first two bytes of the four-byte value field; the zero after it pads the
    // rest.
    AppendU16(body, orientation);
    AppendU16(body, 0);
    body.append("\0\0\0\0", 4);  // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    // The segment length counts its own two bytes but not the marker: a body of 32 bytes gives 34.
    AppendU16(segment, static_cast<int>(body.size()) + 2);
    return segment + body;
}

// The inverse of the turn the tag asks for: orientation 6 is shown turned 90 degrees clockwise, so
// its pixels are stored turned 90 the other way. Other values, the mirrored ones included, leave
// the pixels unturned.
int StoredTurn(int orientation)
{
    switch (orientation) {
    case 3:
        return 180;
    case 6:
        return -90;
    case 8:
        return 90;
    default:
        return 0;
    }
}

bool MostlyRed(const QImage& image, const QRect& area)
{
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel) > 160 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
        }
    // More than three quarters must be red: of 64 pixels, at least 49. The loose colour limits
    // allow for JPEG losses.
    return red * 4 > area.width() * area.height() * 3;
}

}  // namespace

QImage StoredPixels(const QImage& upright, int orientation)
{
    const int turn = StoredTurn(orientation);
    return turn == 0 ? upright : upright.transformed(QTransform().rotate(turn));
}

QByteArray MakeOrientedJpeg(const QImage& upright, int orientation, int quality, bool progressive)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(StoredPixels(upright, orientation));
    if (orientation == 0)
        return jpeg;
    // The first two bytes are the start-of-image marker, which has to stay in front of the Exif
    // segment.
    return jpeg.left(2) + ExifSegment(orientation) + jpeg.mid(2);
}

QByteArray MakeUndecodableJpeg(const QImage& upright, int orientation)
{
    // Progressive writing is needed here, as it gives the file a second scan to damage.
    QByteArray jpeg = MakeOrientedJpeg(upright, orientation, 90, true);
    // The second start-of-scan: its marker, length, component count, two
    // bytes a component, then the spectral selection start and end.
    const qsizetype first = jpeg.indexOf("\xFF\xDA");
    const qsizetype second = jpeg.indexOf("\xFF\xDA", first + 2);
    // With one component in the scan this is second + 7.
    const qsizetype selection = second + 5 + 2 * static_cast<unsigned char>(jpeg[second + 4]);
    // A range from 63 to 1 begins after it ends, which is not valid, while the headers and the
    // first scan stay intact.
    jpeg[selection] = char(63);
    jpeg[selection + 1] = char(1);
    return jpeg;
}

QImage MarkedCornerPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

Corner RedCorner(const QImage& image)
{
    const int w = image.width(), h = image.height();
    // The middle of each quarter, away from the lossy edges between them.
    const int qw = std::max(1, w / 4), qh = std::max(1, h / 4);
    // For an 80 by 40 picture each quarter is 40 by 20, and the first sample is 20 by 10 starting
    // at (10, 5).
    const QRect quarters[] = {QRect(w / 8, h / 8, qw, qh), QRect(w / 2 + w / 8, h / 8, qw, qh),
                              QRect(w / 8, h / 2 + h / 8, qw, qh), QRect(w / 2 + w / 8, h / 2 + h / 8, qw, qh)};
    const Corner corners[] = {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight};
    Corner found = Corner::None;
    for (int i = 0; i < 4; ++i)
        if (MostlyRed(image, quarters[i])) {
            // Two red quarters give no clear answer, so the result is None, as when there is no
            // red at all.
            if (found != Corner::None)
                return Corner::None;
            found = corners[i];
        }
    return found;
}
