/*
 * Builds small picture files byte by byte in memory, so a test controls each header field. The GIF
 * and bitmap makers append their fields in file order through the little-endian writers, then add
 * the pixel data: LZW codes for a GIF, padded rows of 2-bit values for a bitmap. The screen
 * patching works on the bytes of a finished GIF, and the GIF without an image is a bare header
 * passed through the same patching.
 */
#include "tests/platform/imaging/PictureFixtures.h"

#include <QBuffer>

namespace {

void PutU16(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Takes 64 bits so that sizes multiplied as qint64 pass through unchanged. A negative value comes
// out in two's complement: -3 is written as FD FF FF FF, which is how a top-down height is stored.
void PutU32(QByteArray& out, qint64 value)
{
    PutU16(out, int(value & 0xFFFF));
    PutU16(out, int((value >> 16) & 0xFFFF));
}

// LZW with a clear code before every pixel, so codes stay 3 bits wide.
QByteArray GifImageData(const std::vector<int>& pixels)
{
    constexpr int kClear = 4;
    constexpr int kEnd = 5;
    QByteArray packed;
    unsigned bits = 0;
    int count = 0;
    // Codes fill each byte from its lowest bit up, and may straddle two bytes. For the single
    // pixel 1 the codes are 4, 1, 5, which make 4 + (1 << 3) + (5 << 6) = 0x14C, written as 4C 01.
    auto putCode = [&](int code) {
        bits |= unsigned(code) << count;
        count += 3;
        while (count >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (int pixel : pixels) {
        putCode(kClear);
        putCode(pixel);
    }
    putCode(kEnd);
    // Up to 7 bits can remain after the end code; without this byte the end code could be cut off.
    if (count > 0)
        packed.append(char(bits & 0xFF));
    QByteArray out;
    out.append(char(2));  // minimum code size
    // GIF data travels in blocks whose length is one byte, hence the limit of 255. The zero length
    // after the loop ends the list.
    for (int at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    return out;
}

}  // namespace

QByteArray SaveImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}

QByteArray MakeGif(int width, int height, const std::vector<QRgb>& colours, const std::vector<int>& pixels,
                   int transparentIndex)
{
    QByteArray out("GIF89a");
    PutU16(out, width);
    PutU16(out, height);
    out.append(char(0x81));  // global colour table of 4 entries
    out.append(char(0));
    out.append(char(0));
    // The table size is fixed by the flags above, so missing colours are filled with black and
    // extra ones are ignored.
    for (int i = 0; i < 4; ++i) {
        const QRgb colour = i < int(colours.size()) ? colours[i] : qRgb(0, 0, 0);
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    if (transparentIndex >= 0) {
        // This block must come before the image it applies to. The explicit length keeps the zero
        // bytes, which would otherwise end the string.
        out.append("\x21\xF9\x04\x01\x00\x00", 6);
        out.append(char(transparentIndex));
        out.append(char(0));
    }
    out.append(char(0x2C));
    PutU16(out, 0);
    PutU16(out, 0);
    PutU16(out, width);
    PutU16(out, height);
    out.append(char(0));
    out.append(GifImageData(pixels));
    out.append(char(0x3B));
    return out;
}

QByteArray MakeTwoBit(int width, int height, const std::vector<int>& pixels, bool topDown,
                      const std::vector<QRgb>& palette)
{
    // Rows are padded to whole 4-byte units: width 5 needs 10 bits, and (10 + 31) / 32 * 4 = 4
    // bytes.
    const int stride = (width * 2 + 31) / 32 * 4;
    const int dataOffset = 14 + 40 + 4 * int(palette.size());
    QByteArray out("BM");
    PutU32(out, dataOffset + qint64(stride) * height);
    PutU32(out, 0);
    PutU32(out, dataOffset);
    PutU32(out, 40);
    PutU32(out, width);
    PutU32(out, topDown ? -height : height);
    PutU16(out, 1);
    PutU16(out, 2);
    PutU32(out, 0);
    PutU32(out, qint64(stride) * height);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, qint64(palette.size()));
    PutU32(out, 0);
    for (QRgb colour : palette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }
    for (int row = 0; row < height; ++row) {
        // Bottom-up files start with the last image row: with height 3, file row 0 holds image row
        // 2.
        const int imageRow = topDown ? row : height - 1 - row;
        QByteArray line(stride, '\0');
        // The leftmost pixel takes the top two bits of its byte, so 0, 1, 2, 3 pack to 0x1B. The
        // vector must hold width * height values.
        for (int x = 0; x < width; ++x)
            line[x / 4] = char(line[x / 4] | (pixels[imageRow * width + x] << (6 - 2 * (x % 4))));
        out.append(line);
    }
    return out;
}

QByteArray WithGifScreen(QByteArray gif, int width, int height)
{
    // The screen size follows the 6-byte signature directly, so the GIF must have at least 10
    // bytes.
    gif[6] = char(width & 0xFF);
    gif[7] = char(width >> 8);
    gif[8] = char(height & 0xFF);
    gif[9] = char(height >> 8);
    return gif;
}

QByteArray GifWithoutImage(int width, int height)
{
    // The length counts 6 signature bytes, 7 for the screen and 1 trailer; it is needed because
    // the literal contains zeros.
    return WithGifScreen(QByteArray("GIF89a\0\0\0\0\0\0\0;", 14), width, height);
}
