// The picture of a step row: decoded when the row is measured, drawn with its
// bottom on the row's bottom edge. A picture larger than its place (from its
// left edge to the right end of the texts, and never taller than a body page
// allows) is drawn smaller, keeping its shape; measuring and drawing use the
// same size. The decoded picture is given up after drawing and decoded again
// when the row prints once more (a further copy).
#pragma once

#include <memory>

#include "common/PictureBitmap.h"
#include "platform/text/CString.h"

class CPrintPage;

class CStepPicture {
public:
    explicit CStepPicture(const CString& path) : m_path(path) {}

    // Decodes the picture for a place starting at left (inches); the room it
    // takes below the texts: its height plus 0.1 in., 0 without a picture.
    double Measure(CPrintPage& page, double left);
    // Draws it with its left edge at left and its bottom at bottom (inches).
    void Draw(CPrintPage& page, double left, double bottom);

    bool IsDecoded() const { return m_picture != nullptr; }
    int DrawnWidth() const { return m_width; }
    int DrawnHeight() const { return m_height; }

private:
    bool Decode(CPrintPage& page);

    CString m_path;
    std::unique_ptr<CPictureBitmap> m_picture;
    // The size it is drawn at, in printer pixels; 0 when there is none.
    int m_width = 0;
    int m_height = 0;
    bool m_scaled = false;
};
