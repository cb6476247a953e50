// One item of the Texas major systems report: the four check boxes with the X
// marks of its rating, the item letter, the form's label and instructions of
// its code and the texts of the item's steps.
#pragma once

#include "platform/text/CString.h"
#include "printing/ItemSplit.h"
#include "printing/ReportItem.h"

class CTexasSystemItem : public CReportItem {
public:
    CTexasSystemItem(const CString& columnText, const CString& lastTitle, const CString& groupText,
                     const CString& rating, BOOL bold, const CString& itemCode);

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;
    // Cut between two lines of the group text: the boxes, letter, label and
    // instructions stay with the first part; the rest goes on alone (with
    // the text's picture tags, which print nowhere).
    ItemSplit Split(CPrintPage& page, double room) override;

    const CString& ItemCode() const { return m_itemCode; }
    const CString& GroupText() const { return m_groupText; }

private:
    // The rest of a cut item: its group text alone.
    struct Continued {};
    CTexasSystemItem(Continued, const CString& groupText, BOOL bold, const CString& itemCode);

    int TextFlags() const;

    bool m_continued = false;
    // Measured for the height, never printed.
    CString m_columnText;
    CString m_lastTitle;
    CString m_groupText;
    CString m_rating;
    BOOL m_bold;
    CString m_itemCode;
};
