// An item of a narrative printed report: it measures itself once, when the
// page builder makes it, and draws itself at a y of the page once per printed
// copy. Items are linked in print order; the report's item list owns them.
#pragma once

class CPrintPage;
struct ItemSplit;

class CReportItem {
public:
    virtual ~CReportItem() = default;

    // Draws the item with its top at y; the y at which the next item begins.
    virtual double Print(CPrintPage& page, double y) = 0;
    // Measures without drawing, stores the height; the room the item takes.
    virtual double CalcHeight(CPrintPage& page, double y) = 0;
    // The item cut in two, its first part taking no more than room (see
    // ItemSplit.h); empty parts for an item that cannot be cut there.
    virtual ItemSplit Split(CPrintPage& page, double room);

    CReportItem* next = nullptr;
    double height = 0.0;
};
