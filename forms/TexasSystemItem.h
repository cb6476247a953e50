// One item of the Texas major systems report: the four check boxes with the X
// marks of its rating, the item letter, the form's label and instructions of
// its code and the texts of the item's steps.
#pragma once

#include "platform/text/CString.h"
#include "printing/ReportItem.h"

class CTexasSystemItem : public CReportItem {
public:
    CTexasSystemItem(const CString& columnText, const CString& lastTitle, const CString& groupText,
                     const CString& rating, BOOL bold, const CString& itemCode);

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;

    const CString& ItemCode() const { return m_itemCode; }
    const CString& GroupText() const { return m_groupText; }

private:
    // Measured for the height, never printed.
    CString m_columnText;
    CString m_lastTitle;
    CString m_groupText;
    CString m_rating;
    BOOL m_bold;
    CString m_itemCode;
};
