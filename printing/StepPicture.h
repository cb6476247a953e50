// The picture of a step row: measured from its file's header when the row is
// measured, drawn with its bottom on the row's bottom edge (or where a form
// places it). A picture larger
// than its place (from its left edge to the pictures' right end, and never
// taller than a body page allows) is drawn smaller, keeping its shape;
// measuring and drawing use the same size. Its pixels are decoded only while
// its row is drawn, at the size it is drawn at, so a report holds no more
// than one decoded picture whatever its number of photos.
#pragma once

#include "platform/text/CString.h"
#include "printing/PrinterCE.h"

class CPrintPage;

class CStepPicture {
public:
    explicit CStepPicture(const CString& path) : m_path(path) {}

    // The room the picture takes below the texts for a place starting at
    // left (inches): its height plus 0.1 in., 0 without a picture.
    double Measure(CPrintPage& page, double left);
    // The height in inches it is drawn at when fitted into the place, at
    // scaling percent of its own size; 0 without a picture or for a scaling
    // not above 0.
    double MeasureIn(CPrintPage& page, const PicturePlace& place, int scaling = 100);
    // Draws it with its left edge at left and its bottom at bottom (inches).
    void Draw(CPrintPage& page, double left, double bottom);

    int DrawnWidth() const { return m_width; }
    int DrawnHeight() const { return m_height; }

private:
    CString m_path;
    // The size it is drawn at, in printer pixels; 0 when there is none.
    int m_width = 0;
    int m_height = 0;
    bool m_scaled = false;
};
