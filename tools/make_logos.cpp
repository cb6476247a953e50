// make_logos FOLDER: draws the report logos of the starter set into FOLDER
// as JPEG files at 96 pixels an inch.
//   Logo1.jpg  the program's mark: a house outline and "Home Inspection".
//   Logo2.jpg  the badge beside it on the franchise pages.
//   Logo3.jpg  the rating column headings of the franchise report. It is
//              printed at 33 percent under each category's title row, so its
//              five captions stand over the five rating cells (boundaries at
//              270, 490, 724, 958 and 1192 twips, the row starting at 22).
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int kDotsPerMeter = 3780;  // 96 pixels an inch
const QColor kInk(24, 58, 110);

QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

QFont Font(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void DrawHouse(QPainter& painter, const QRectF& box)
{
    QPainterPath house;
    const qreal w = box.width();
    const qreal h = box.height();
    house.moveTo(box.left(), box.top() + h * 0.45);
    house.lineTo(box.left() + w / 2, box.top());
    house.lineTo(box.right(), box.top() + h * 0.45);
    house.moveTo(box.left() + w * 0.15, box.top() + h * 0.32);
    house.lineTo(box.left() + w * 0.15, box.bottom());
    house.lineTo(box.right() - w * 0.15, box.bottom());
    house.lineTo(box.right() - w * 0.15, box.top() + h * 0.32);
    painter.setPen(QPen(kInk, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(house);
    painter.fillRect(QRectF(box.left() + w * 0.42, box.top() + h * 0.62, w * 0.16, h * 0.38), kInk);
}

QImage ProgramMark()
{
    QImage image = Canvas(360, 120);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawHouse(painter, QRectF(12, 12, 100, 96));
    painter.setPen(kInk);
    painter.setFont(Font(38, true));
    painter.drawText(QRectF(124, 14, 230, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Home"));
    painter.setFont(Font(30, false));
    painter.drawText(QRectF(124, 62, 230, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Inspection"));
    return image;
}

QImage Badge()
{
    QImage image = Canvas(220, 80);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInk, 4));
    painter.drawRoundedRect(QRectF(4, 4, 212, 72), 14, 14);
    painter.setFont(Font(24, true));
    painter.drawText(QRectF(4, 8, 212, 34), Qt::AlignCenter, QStringLiteral("PROPERTY"));
    painter.setFont(Font(20, false));
    painter.drawText(QRectF(4, 40, 212, 30), Qt::AlignCenter, QStringLiteral("Inspection Report"));
    return image;
}

// One pixel of the picture at 33 percent is 15 * 0.33 twips.
int TwipsToPixels(int twips)
{
    return qRound(twips / (15 * 0.33));
}

QImage RatingHeadings()
{
    const int edges[] = {22, 270, 490, 724, 958, 1192};
    const char* captions[] = {"Satisfactory", "Fair", "Poor/Defective", "Not Applicable", "Not Inspected"};
    const int height = 200;
    QImage image = Canvas(TwipsToPixels(edges[5]) + 2, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(kInk, 2));
    painter.setFont(Font(22, true));
    for (int i = 0; i < 5; ++i) {
        const int left = TwipsToPixels(edges[i]);
        const int right = TwipsToPixels(edges[i + 1]);
        painter.drawLine(right, 0, right, height);
        if (i == 0)
            painter.drawLine(left, 0, left, height);
        // Each caption runs upwards, centred in its column.
        painter.save();
        painter.translate((left + right) / 2.0, height - 6);
        painter.rotate(-90);
        painter.drawText(QRectF(0, -20, height - 12, 40), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromLatin1(captions[i]));
        painter.restore();
    }
    return image;
}

bool Save(const QImage& image, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (image.save(path, "JPG", 92))
        return true;
    std::fprintf(stderr, "make_logos: %s could not be written\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_logos FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make_logos: %s could not be made\n", argv[1]);
        return 1;
    }
    const bool saved = Save(ProgramMark(), folder, "Logo1.jpg") && Save(Badge(), folder, "Logo2.jpg") &&
                       Save(RatingHeadings(), folder, "Logo3.jpg");
    return saved ? 0 : 1;
}
