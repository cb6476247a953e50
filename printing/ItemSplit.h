// Cutting a report item that is taller than the room left on its page: its
// long text breaks between two lines, the first part stays where the item
// stands and the rest goes on as an item of its own on the next page. The
// other columns stay with the first part; the pictures go with the rest,
// below the text they follow.
#pragma once

#include <functional>
#include <memory>

#include "platform/text/CString.h"
#include "printing/ReportItem.h"

class CPrintPage;

// The two parts of a cut item, each measured; both empty when the item
// cannot be cut in the room.
struct ItemSplit {
    std::unique_ptr<CReportItem> head;
    std::unique_ptr<CReportItem> rest;
    // The head holds the whole text and none of the pictures that follow it
    // (tagged in the text or the item's own): they would go on alone, away
    // from the text they belong to.
    bool picturesAlone = false;
    explicit operator bool() const { return head && rest; }
};

// How an item makes one of its parts from a piece of its text.
using ItemPart = std::function<std::unique_ptr<CReportItem>(const CString& text)>;

// Whether a text's picture tags stand for pictures (they go with the rest),
// stand for pictures that stay below the text's end as far as they fit, or
// print as written (they are cut like any other text).
enum class TagsInText { Pictures, PicturesAfterText, Printed };

// Cuts text at the last break between words at which makeHead of the text
// before it still takes no more than room; makeRest gets what follows, with
// the text's picture tags after it when they stand for pictures. Empty parts
// when not even the first line fits beside the item's other columns.
ItemSplit SplitAtRoom(CPrintPage& page, double room, const CString& text, TagsInText tags, const ItemPart& makeHead,
                      const ItemPart& makeRest);

// The room an item claims once it is measured at y 0.
double MeasuredRoom(CPrintPage& page, CReportItem& item);
