// The items of the franchise full-narrative report, all from 1.0 in.: a
// plain paragraph, a centred heading, and a category: its title over the
// comments of its steps, with the pictures tagged in them stacked below.
#pragma once

#include "platform/text/CString.h"
#include "printing/ItemSplit.h"
#include "printing/ReportItem.h"
#include "printing/TextBlockItem.h"

// Where every item of the report starts, and the right edge of a category.
constexpr double kBrackwellLeft = 1.0;
constexpr double kBrackwellCategoryRight = 7.0;

// The definitions of terms or the general comment, in the report's font
// size, followed by the 0.1 in. the page builder counts for it.
class CBrackwellTextItem : public CTextBlockItem {
public:
    explicit CBrackwellTextItem(const CString& text) : CTextBlockItem(text, kBrackwellLeft) {}

    double Print(CPrintPage& page, double y) override { return CTextBlockItem::Print(page, y) + kGapBelow; }

    static constexpr double kGapBelow = 0.1;

protected:
    std::unique_ptr<CReportItem> WithText(const CString& part) const override
    {
        return std::make_unique<CBrackwellTextItem>(part);
    }
};

// "DEFINITION OF TERMS" or "GENERAL INFORMATION": bold, centred, 14 point,
// with 0.2 in. below.
class CBrackwellHeadingItem : public CReportItem {
public:
    explicit CBrackwellHeadingItem(const CString& text) : text(text) {}

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;

    CString text;
};

// The title in bold and, 0.4 in. below its top (lower when a long title
// needs it), the text without its picture tags, both 12 point; then the
// tagged pictures at 3.0 in., one below the other; then as much room as the
// title takes before the next item. The height counts all of it. A tag of
// an unknown kind is reported when the item prints.
// The title of a category's later part: " (Continued)" added once.
CString ContinuedTitle(const CString& title);

class CBrackwellCategoryItem : public CReportItem {
public:
    CBrackwellCategoryItem(const CString& title, const CString& text) : title(title), text(text) {}

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;
    // The text goes on under the title + " (Continued)" with the pictures.
    ItemSplit Split(CPrintPage& page, double room) override;

    CString title;
    CString text;

private:
    // From the item's top, as the last measuring found them.
    double m_textTop = 0.0;
    double m_picturesTop = 0.0;
};
