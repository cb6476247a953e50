// A paragraph of the Texas forms: plain text from left across to the texts'
// right edge, in size, gap below the item before it. A category's comment,
// and the cover's additional information where it goes on in the body pages.
// Its picture tags print as written.
#pragma once

#include <memory>

#include "platform/text/CString.h"
#include "printing/ItemSplit.h"
#include "printing/ReportItem.h"

class CTexasCommentItem : public CReportItem {
public:
    explicit CTexasCommentItem(const CString& text, double left = 1.0, int size = 12, double gap = 0.0)
        : m_text(text), m_left(left), m_size(size), m_gap(gap)
    {
    }

    // The y below the text.
    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;
    // Cut between two lines; both parts keep the gap.
    ItemSplit Split(CPrintPage& page, double room) override;

private:
    CString m_text;
    double m_left;
    int m_size;
    double m_gap;
};
