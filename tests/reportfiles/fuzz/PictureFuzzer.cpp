// libFuzzer target: arbitrary bytes as a picture file the inspector
// attached, through detection, the header read, decoding (within small
// limits and within the default ones) and the RTF embedding, which
// re-encodes turned or large JPEGs. A picture measured must decode to the
// size measured or to nothing; an embedded one must fit its place. An
// input that starts with "Exif\0\0" is also taken as the body of an APP1
// segment put into a small JPEG (turned or large by the first byte after
// it), so every mutation of the tags reaches the readers whole.
//
// The seeds (small JPEGs with and without an EXIF orientation, GIF, BMP,
// 2bp) are written by MORAVEL_WRITE_PICTURE_SEEDS=DIR fuzz_picture.
//
//   fuzz_picture -max_len=65536 -timeout=20 CORPUS_COPY tests/reportfiles/fuzz/picture-corpus
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/files/DeviceFolder.h"
#include "platform/imaging/PictureDecoder.h"
#include "reportfiles/RtfPicture.h"
#include "tests/platform/imaging/PictureFixtures.h"
#include "tests/support/OrientedJpeg.h"

namespace {

namespace fs = std::filesystem;

fs::path g_pictureFile;
// Small JPEGs without an EXIF segment: 24 by 16 and 1900 by 40.
QByteArray g_smallJpeg;
QByteArray g_wideJpeg;

void Require(bool holds, const char* what)
{
    if (!holds) {
        fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void WriteFile(const fs::path& path, const QByteArray& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

void WriteSeeds(const fs::path& folder)
{
    fs::create_directories(folder);
    const QImage marked = MarkedCornerPicture(24, 16);
    for (const int orientation : {0, 1, 3, 6, 8})
        WriteFile(folder / ("oriented_" + std::to_string(orientation) + ".jpg"),
                  MakeOrientedJpeg(marked, orientation, 50));
    // Larger than it prints in a cell at 300 dots an inch: re-encoded.
    WriteFile(folder / "large_turned.jpg", MakeOrientedJpeg(MarkedCornerPicture(1900, 40), 6, 10));
    WriteFile(folder / "plain.bmp", SaveImage(marked, "BMP"));
    WriteFile(folder / "four.gif",
              MakeGif(3, 2, {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(0, 0, 0)}, {0, 1, 2, 3, 2, 1}, 3));
    WriteFile(folder / "rows.2bp", MakeTwoBit(5, 3, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2}));
    WriteFile(folder / "topdown.2bp", MakeTwoBit(4, 2, {3, 2, 1, 0, 0, 1, 2, 3}, true, {qRgb(9, 9, 9)}));
}

void CheckDecoding(const QByteArray& bytes, const PictureDecodeLimits& limits)
{
    PictureHeader header;
    const bool measured = ReadPictureBytesHeader(bytes, header, limits);
    const CDecodedPicture picture = DecodePictureBytes(bytes, limits);
    if (std::getenv("MORAVEL_FUZZ_VERBOSE"))
        fprintf(stderr, "measured %d format %d size %dx%d oriented %d decoded %dx%d\n", measured,
                static_cast<int>(header.format), header.size.width(), header.size.height(), header.oriented,
                picture.GetWidth(), picture.GetHeight());
    if (!measured) {
        Require(picture.IsNull(), "nothing measured, nothing decoded");
        return;
    }
    Require(!header.size.isEmpty() && header.format != PictureFormat::Unknown, "a measured picture has a size");
    Require(header.size.width() <= limits.maxWidth && header.size.height() <= limits.maxHeight &&
                std::int64_t(header.size.width()) * header.size.height() <= limits.maxPixels,
            "a measured picture is within the limits");
    Require(picture.IsNull() || picture.GetSize() == header.size, "a decode gives the size measured");
}

void CheckEmbedding(const QByteArray& bytes, int roomTwips)
{
    WriteFile(g_pictureFile, bytes);
    RtfPicture picture;
    const PictureLoad load = LoadRtfPicture(L"\\My Documents\\picture.jpg", roomTwips, picture);
    Require(load != PictureLoad::NotOpened, "the written file opens");
    if (std::getenv("MORAVEL_FUZZ_VERBOSE"))
        fprintf(stderr, "load %d blip %s pixels %dx%d goal %dx%d reencoded %d bytes\n", static_cast<int>(load),
                picture.blip, picture.pixels.width(), picture.pixels.height(), picture.goalTwips.width(),
                picture.goalTwips.height(), static_cast<int>(picture.bytes.size()));
    if (load != PictureLoad::Loaded)
        return;
    Require(!picture.bytes.isEmpty() && !picture.pixels.isEmpty() && picture.work == PictureWork::None,
            "an embedded picture has data");
    Require(!QImage::fromData(picture.bytes).isNull(), "the data of an embedded picture decode");
    const bool jpeg = std::string_view(picture.blip) == "\\jpegblip";
    Require(picture.bytes.startsWith(jpeg ? "\xFF\xD8\xFF" : "\x89PNG\r\n\x1a\n"), "the data is what the RTF says");
    const QSize shown = picture.goalTwips.isEmpty() ? picture.pixels * 15 : picture.goalTwips;
    Require(shown.width() <= std::max(roomTwips, 1) && shown.height() <= kPictureHeightTwips,
            "an embedded picture fits");
}

// The JPEG with an APP1 segment of that body after its start-of-image marker.
QByteArray WithApp1(const QByteArray& jpeg, const QByteArray& body)
{
    if (body.size() > 0xFFFF - 2)
        return {};
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((body.size() + 2) >> 8));
    segment.append(char((body.size() + 2) & 0xFF));
    return jpeg.left(2) + segment + body + jpeg.mid(2);
}

void CheckAll(const QByteArray& bytes)
{
    PictureDecodeLimits small;
    small.maxWidth = 64;
    small.maxHeight = 48;
    small.maxPixels = 2000;
    CheckDecoding(bytes, small);
    CheckDecoding(bytes, PictureDecodeLimits());
    CheckEmbedding(bytes, bytes.size() % 2 ? kPictureCellTwips : kPageTextTwips);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    if (const char* seeds = std::getenv("MORAVEL_WRITE_PICTURE_SEEDS")) {
        WriteSeeds(seeds);
        std::exit(0);
    }
    char pattern[] = "/tmp/moravel-fuzz-XXXXXX";
    const fs::path root = mkdtemp(pattern);
    fs::create_directories(root / "My Documents");
    SetDeviceRoot(root);
    g_pictureFile = root / "My Documents" / "picture.jpg";
    g_smallJpeg = MakeOrientedJpeg(MarkedCornerPicture(24, 16), 0, 50);
    g_wideJpeg = MakeOrientedJpeg(MarkedCornerPicture(1900, 40), 0, 10);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckAll(bytes);
    if (bytes.startsWith(QByteArray("Exif\0\0", 6)) && bytes.size() > 6) {
        const QByteArray& jpeg = (bytes[6] & 1) ? g_wideJpeg : g_smallJpeg;
        CheckAll(WithApp1(jpeg, bytes.left(6) + bytes.mid(7)));
    }
    return 0;
}
