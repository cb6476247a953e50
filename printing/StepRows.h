// The rows that print one step in the general report, one class per report
// style: number and title, rating, materials and comments in the style's
// columns, the step's picture, and the pictures tagged in its comments.
#pragma once

#include "platform/text/CString.h"
#include "printing/ItemSplit.h"
#include "printing/ReportItem.h"
#include "printing/PageMeasures.h"
#include "printing/StepPicture.h"
#include "printing/TextState.h"

// What every step row holds: the number label ("12."), the title, the
// picture, the bold and red flags of its rating and the column widths.
class CStepRow : public CReportItem {
protected:
    CStepRow(const CString& numberLabel, const CString& title, const CString& picturePath, bool pictureBefore,
             bool bold, bool red, const ColumnWidths& widths);

    // The height and the step spacing allowance the options ask for.
    double Room() const;
    // The measured height of a text from left to right (right 0: to the
    // canvas's right limit), 0 when skipped.
    double MeasureColumn(CPrintPage& page, double y, double left, double right, int flags, const CString& text);
    // Draws a text from left to right (0: to the right limit), in red when asked.
    void PrintColumn(CPrintPage& page, double y, double left, double right, int flags, const CString& text, bool inRed);
    // The place of the step picture: right of the first two columns.
    double PictureLeft() const { return kTextLeft + widths.w1 + widths.w2; }
    int RatingFlags() const { return bold ? PT_BOLD : PT_PLAIN; }

public:
    CString numberLabel;
    CString title;
    CString picturePath;
    bool pictureBefore;
    CStepPicture picture;
    bool bold;
    bool red;
    ColumnWidths widths;
};

class CFourColumnStepRow : public CStepRow {
public:
    CFourColumnStepRow(const CString& numberLabel, const CString& title, const CString& materials,
                       const CString& rating, const CString& comments, const CString& picturePath, bool pictureBefore,
                       bool bold, bool red, const ColumnWidths& widths);

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;
    // The comments go on in a row of their own with the pictures.
    ItemSplit Split(CPrintPage& page, double room) override;

    CString materials;
    CString rating;
    CString text;

private:
    double m_pictureRoom = 0.0;
    double m_taggedRoom = 0.0;
};

class CThreeColumnStepRow : public CStepRow {
public:
    // text: the formatted materials followed by the comments. The row prints
    // no tagged pictures, and their tags print nowhere: they are dropped here.
    CThreeColumnStepRow(const CString& numberLabel, const CString& title, const CString& rating, const CString& text,
                        const CString& picturePath, bool pictureBefore, bool bold, bool red,
                        const ColumnWidths& widths);

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;
    // The text goes on in a row of its own with the picture.
    ItemSplit Split(CPrintPage& page, double room) override;

    CString rating;
    CString text;
};

class CTwoColumnStepRow : public CStepRow {
public:
    // paragraph: the rating, the materials and the comments as one text.
    CTwoColumnStepRow(const CString& numberLabel, const CString& title, const CString& paragraph,
                      const CString& picturePath, bool pictureBefore, bool bold, bool red, const ColumnWidths& widths);

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;
    // The paragraph goes on in a row of its own with the pictures.
    ItemSplit Split(CPrintPage& page, double room) override;

    CString text;

private:
    double m_pictureRoom = 0.0;
    double m_taggedRoom = 0.0;
};
