#include "editor/html/ReportBrowser.h"

#include <QImage>
#include <QScrollBar>

#include "platform/imaging/PictureDecoder.h"

namespace {

// What the report's tables take across beside a picture's cell: the
// spacing between their columns and the cells' padding.
constexpr int kTableAllowance = 24;

}  // namespace

// Room is kept for the vertical scroll bar, which a report that is still
// loading may not show yet.
int CReportBrowser::PictureRoom() const
{
    return width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() -
           int(2 * document()->documentMargin()) - kTableAllowance;
}

QVariant CReportBrowser::loadResource(int type, const QUrl& name)
{
    const QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource)
        return resource;
    QImage image;
    if (resource.typeId() == QMetaType::QImage)
        image = resource.value<QImage>();
    else if (resource.typeId() == QMetaType::QByteArray)
        image = DecodePictureBytes(resource.toByteArray()).GetImage();  // upright by its orientation tag
    if (image.isNull())
        return resource;
    const int room = PictureRoom();
    if (room <= 0 || image.width() <= room)
        return image;
    return image.scaledToWidth(room, Qt::SmoothTransformation);
}
