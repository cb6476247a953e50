#include "editor/html/ReportBrowser.h"

#include <QImage>
#include <QScrollBar>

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
        image.loadFromData(resource.toByteArray());
    const int room = PictureRoom();
    if (image.isNull() || room <= 0 || image.width() <= room)
        return resource;
    return image.scaledToWidth(room, Qt::SmoothTransformation);
}
