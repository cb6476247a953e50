// The pane that shows the HTML report inside the program: a picture wider
// than the pane is shown at the pane's width, keeping its shape, so the
// report never scrolls sideways for a photo; a narrower one keeps its size.
// The page and the picture files stay as they are.
#pragma once

#include <QTextBrowser>

class CReportBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override;
    // The widest a picture is shown: the pane less its frame, its vertical
    // scroll bar, the page's margins and the spacing of the table around
    // the picture.
    int PictureRoom() const;
};
