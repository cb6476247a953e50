// A canvas that lays texts out as the canvas it is made from would and draws
// nothing: every text is only measured, rules, boxes and bitmaps are passed
// over. A page builder learns with it where a page's fixed parts end before
// the page is printed.
#pragma once

#include "printing/PrintPage.h"

class CMeasuringPage : public CPrintPage {
public:
    // The same device, size, face and line spacing as like.
    explicit CMeasuringPage(CPrintPage& like);

    int PrintText(const CString& text, int x, int flags, int size) override;
    double PrintStringInRect(double top, double left, double bottom, double right, int flags, int size,
                             const CString& text) override;
    double PrintStringInRectPx(int top, int left, int bottom, int right, int flags, int size,
                               const CString& text) override;
    void PrintLinePx(int, int, int, int, int, int) override {}
    void PrintBoxPx(int, int, int, int, int, int, int) override {}
    void PrintBitMap(double, double, double, double, HBITMAP) override {}
};
