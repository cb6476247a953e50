// The items of the Texas property inspection report: a category's title
// line where it begins below the top of a page, and a step's row of check
// boxes, number, title and text with the pictures its picture tags name
// below them. The comment paragraphs are CTexasCommentItem.
#pragma once

#include "platform/text/CString.h"
#include "printing/ItemSplit.h"
#include "printing/ReportItem.h"

class CTexasTitleItem : public CReportItem {
public:
    explicit CTexasTitleItem(const CString& title) : m_title(title) {}

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;

    const CString& Title() const { return m_title; }

private:
    CString m_title;
};

class CTexasStepItem : public CReportItem {
public:
    CTexasStepItem(const CString& label, const CString& title, const CString& text, const CString& rating, BOOL bold);

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;
    // Cut between two lines of the text: the check boxes, number and title
    // stay with the first part; the rest goes on alone, with the pictures.
    ItemSplit Split(CPrintPage& page, double room) override;

    // The pictures' total height, each below the one before from y, drawn
    // in the mode "Print" and only measured in any other mode. A missing
    // file is said and takes no room.
    double PrintPictures(CPrintPage& page, double y, const CString& mode);

    const CString& Label() const { return m_label; }
    // The height of the texts, without the pictures.
    double TextHeight() const { return m_textHeight; }

private:
    // The rest of a cut row: its text and pictures, without the check boxes,
    // number and title.
    struct Continued {};
    CTexasStepItem(Continued, const CString& text, BOOL bold);

    bool m_continued = false;
    CString m_label;
    CString m_title;
    CString m_text;
    CString m_rating;
    BOOL m_bold;
    double m_textHeight = 0.0;
};
