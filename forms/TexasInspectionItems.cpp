/*
 * Draws and measures the body rows of a Texas report: category titles, and step rows whose text is
 * followed by the pictures it names. CalcHeight comes before Print, because it stores the heights
 * that Print uses to place the pictures and to find the y below the item. Measuring and drawing
 * share one picture routine, so both add up the same heights. A row too tall for its page is split
 * into further items, which are measured and printed in the same way.
 */
#include "forms/TexasInspectionItems.h"

#include <algorithm>

#include "common/PictureTags.h"
#include "common/ui/Messages.h"
#include "forms/TexasFormPage.h"
#include "printing/PageMeasures.h"
#include "printing/PictureFile.h"
#include "printing/PrintPage.h"
#include "printing/StepPicture.h"
#include "printing/TaggedPictures.h"

namespace {

constexpr double kLeft = 1.0;
constexpr int kTextSize = 12;
constexpr int kTitleSize = 14;
constexpr double kTextX = 3.5;
// Pictures start half an inch left of the text and so have 7.75 - 3.0 = 4.75 in. of width.
constexpr double kPictureX = 3.0;
// A picture fits between its left edge and the texts' right end, and is
// never taller than the room of a body page.
constexpr PicturePlace kPicturePlace{kTextRight - kPictureX, 8.0};
// Print and CalcHeight must both add this gap, or the y after a row would not match its measured
// height.
constexpr double kRowGap = 0.15;

}  // namespace

double CTexasTitleItem::Print(CPrintPage& page, double y)
{
    page.PrintString(y, kLeft, PT_BOLD | PT_CENTER, kTitleSize, m_title);
    return y + height;
}

double CTexasTitleItem::CalcHeight(CPrintPage& page, double)
{
    height = MeasuredHeight(page.PrintString(0, kLeft, PT_MEASURE | PT_BOLD | PT_CENTER, kTitleSize, m_title), 0);
    return height;
}

CTexasStepItem::CTexasStepItem(const CString& label, const CString& title, const CString& text, const CString& rating,
                               BOOL bold)
    : m_label(label), m_title(title), m_text(text), m_rating(rating), m_bold(bold)
{
}

// The label, title and rating stay empty here; m_continued keeps Print from drawing the check
// boxes a second time.
CTexasStepItem::CTexasStepItem(Continued, const CString& text, BOOL bold)
    : m_continued(true), m_text(text), m_bold(bold)
{
}

double CTexasStepItem::Print(CPrintPage& page, double y)
{
    if (!m_continued) {
        PrintTexasCheckBoxes(page, y, kLeft, kTextSize, m_rating);
        page.PrintStringInRect(y, 2.1, 0, 2.4, PT_PLAIN | PT_BOLD, kTextSize, m_label);
        page.PrintStringInRect(y, 2.4, 0, 3.4, PT_PLAIN | PT_BOLD, kTextSize, m_title);
    }
    // Only the printed text loses its tags; m_text keeps them because PrintPictures finds the
    // files through them.
    page.PrintString(y, kTextX, m_bold ? PT_PLAIN | PT_BOLD : PT_PLAIN, kTextSize, StripAllTags(m_text));
    const double pictures = PrintPictures(page, y + m_textHeight, L"Print");
    return y + m_textHeight + pictures + kRowGap;
}

double CTexasStepItem::CalcHeight(CPrintPage& page, double y)
{
    const int measure = PT_MEASURE | PT_PLAIN;
    const double label = page.PrintStringInRect(0, 2.0, 0, 2.4, measure | PT_BOLD, kTextSize, m_label);
    const double title = page.PrintStringInRect(0, 2.4, 0, 3.4, measure | PT_BOLD, kTextSize, m_title);
    const double text =
        page.PrintString(0, kTextX, m_bold ? measure | PT_BOLD : measure, kTextSize, StripAllTags(m_text));
    // The title's column is only an inch wide and may wrap further than the text: a title of 0.6
    // in. beside a text of 0.2 in. makes the row 0.6 in., and the pictures start below that.
    m_textHeight = std::max({label, title, text});
    height = m_textHeight + PrintPictures(page, y, L"CalcHeight") + kRowGap;
    return height;
}

ItemSplit CTexasStepItem::Split(CPrintPage& page, double room)
{
    // Plain new is used because std::make_unique cannot reach the private constructor.
    const ItemPart rest = [&](const CString& part) {
        return std::unique_ptr<CReportItem>(new CTexasStepItem(Continued(), part, m_bold));
    };
    const ItemPart head = [&](const CString& part) {
        // A rest that is cut again yields another rest, so the check boxes stay with the very
        // first part.
        if (m_continued)
            return rest(part);
        return std::unique_ptr<CReportItem>(std::make_unique<CTexasStepItem>(m_label, m_title, part, m_rating, m_bold));
    };
    return SplitAtRoom(page, room, m_text, TagsInText::Pictures, head, rest);
}

double CTexasStepItem::PrintPictures(CPrintPage& page, double y, const CString& mode)
{
    double total = 0.0;
    ForEachTaggedPicture(m_text, [&](const CString& path, int scaling) {
        if (!PictureFileOpens(path)) {
            Alert(L"The file does not exist: '" + path + L"'");
            return;
        }
        CStepPicture picture(path);
        const double pictureHeight = picture.MeasureIn(page, kPicturePlace, scaling);
        if (mode == L"Print")
            picture.Draw(page, kPictureX, y + total + pictureHeight);
        // Draw above gets the y at the picture's lower end: from y 2.5, pictures of 1.5 and 2.0
        // in. are drawn with 4.0 and 6.0, and the total returned is 3.5.
        total += pictureHeight;
    });
    return total;
}
