// The items of the rated inspection report's body: a step row with its
// five-column rating grid, the line of column letters above and below a
// category's rows, the legend, the closing note, a category title and the
// category comments. Every item stores the height it prints, so that the
// page builder and the printed page agree.
#pragma once

#include "platform/text/CString.h"
#include "printing/ItemSplit.h"
#include "printing/ReportItem.h"

// The left edge of the grid's five cells, and the right end of its last box:
// a little right of where the row texts end, and inside the printable area
// of every page (8.0 in. wide on a PDF file), so the rule prints whole.
constexpr double kRatedGridLeft = 0.5;
constexpr double kRatedGridRight = 7.85;

// The grid column a rating marks, 0 (S) to 4 (NI); -1 when it marks none.
// A rating marks a column when it begins with one of the column's texts,
// exactly; "R " and "C " mark S.
int RatedGridColumn(const CString& rating);
// The x of the bullet in a column, in inches.
double RatedBulletX(int column);

class CRatedStepRow : public CReportItem {
public:
    CRatedStepRow(const CString& label, const CString& title, const CString& text, const CString& rating, bool bold)
        : label(label), title(title), text(text), rating(rating), bold(bold)
    {
    }

    // The stored height is the row's texts and the pictures tagged in its
    // text; the room returned for the page builder is 0.15 in. more.
    double CalcHeight(CPrintPage& page, double y) override;
    // The bullet, the title, the text without its tags, the tagged pictures
    // one below the other under the texts, and the grid boxes down to the
    // last picture's bottom, which it returns.
    double Print(CPrintPage& page, double y) override;
    // The text goes on in a row of its own with the tagged pictures, its
    // grid boxes empty.
    ItemSplit Split(CPrintPage& page, double room) override;

    CString label;
    CString title;
    CString text;
    CString rating;
    bool bold;

private:
    int TextFlags() const;
    double m_textHeight = 0.0;
};

// The column letters " S   F   P  NA  NI" 0.1 in. below y.
class CRatedGridHeader : public CReportItem {
public:
    double CalcHeight(CPrintPage& page, double y) override;
    double Print(CPrintPage& page, double y) override;
};

// What the letters stand for and where the terms are explained.
class CRatedLegendItem : public CReportItem {
public:
    explicit CRatedLegendItem(double x = kRatedGridLeft) : x(x) {}

    double CalcHeight(CPrintPage& page, double y) override;
    double Print(CPrintPage& page, double y) override;

    double x;
};

// "NOTE:" and the comments of the category's last step in a box.
class CRatedNoteItem : public CReportItem {
public:
    // Picture tags are for pictures: the note prints without them. The part
    // of a note that goes on on the next page has no label.
    explicit CRatedNoteItem(const CString& text, bool labelled = true);

    double CalcHeight(CPrintPage& page, double y) override;
    double Print(CPrintPage& page, double y) override;
    // A note taller than a page goes on in a box of its own on the next.
    ItemSplit Split(CPrintPage& page, double room) override;

    CString text;

private:
    // The top of the note's text below the label, when it has one.
    double TextTop(CPrintPage& page, double top, int measure) const;

    bool m_labelled;
};

// A text from 0.5 in. to the right edge, as tall as it needs.
class CRatedTextItem : public CReportItem {
public:
    double CalcHeight(CPrintPage& page, double y) override;
    double Print(CPrintPage& page, double y) override;

    CString text;

protected:
    CRatedTextItem(const CString& text, int flags, int size) : text(text), m_flags(flags), m_size(size) {}

private:
    int m_flags;
    int m_size;
};

// A category's title, centred, where the category begins in the middle of a page.
class CRatedTitleItem : public CRatedTextItem {
public:
    explicit CRatedTitleItem(const CString& text);
};

class CRatedCommentsItem : public CRatedTextItem {
public:
    explicit CRatedCommentsItem(const CString& text);

    // Cut between two lines.
    ItemSplit Split(CPrintPage& page, double room) override;
};
