// The rated report's lines around the step rows: the column letters, the
// legend, the note box, the category title and the category comments. Each
// stores the height it prints, the gap above it included.
#include "printing/RatedRows.h"

#include "common/PictureTags.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"
#include "printing/PrinterCE.h"

namespace {

// CalcHeight counts this gap and Print adds it to y before drawing, so the two must change
// together or the pages are filled by heights that differ from what prints.
constexpr double kGapAbove = 0.1;
constexpr int kLetterSize = 8;
constexpr int kBodySize = 9;
constexpr int kTitleSize = 14;
constexpr double kNoteLabelLeft = 0.55;
constexpr double kNoteTextLeft = 0.6;

const wchar_t kColumnLetters[] = L" S   F   P  NA  NI";
// The letters as they are measured: one line either way.
const wchar_t kMeasuredLetters[] = L" S   F   P NA NI";
const wchar_t kLegend[] = L"S=Satisfactory, F=Fair, P=Poor/Defective, NA=Not Applicable, NI=Not Inspected";
const wchar_t kLegendAdvice[] = L"Review REPORT TERMINOLOGY on Introduction Page. Consult with your Inspector for "
                                L"clarification on ratings or findings if there are any questions.";

}  // namespace

double CRatedGridHeader::CalcHeight(CPrintPage& page, double)
{
    // Measured from 0, so the gap is added separately; the items below measure from kGapAbove
    // instead and get it within their result.
    height = kGapAbove + MeasuredHeight(page.PrintString(0, kRatedGridLeft, PT_MEASURE | PT_PLAIN | PT_BOLD,
                                                         kLetterSize, kMeasuredLetters),
                                        0);
    return height;
}

double CRatedGridHeader::Print(CPrintPage& page, double y)
{
    const double top = y + kGapAbove;
    return NextY(page.PrintString(top, kRatedGridLeft, PT_PLAIN | PT_BOLD, kLetterSize, kColumnLetters), top);
}

double CRatedLegendItem::CalcHeight(CPrintPage& page, double)
{
    // Starting at kGapAbove makes the bottom of the second text the whole height, gap included.
    // Fonts, sizes and order must match those in Print.
    const double first = page.PrintString(kGapAbove, x, PT_MEASURE | PT_PLAIN, kBodySize, kLegend);
    const double second =
        NextY(page.PrintString(NextY(first, kGapAbove), x, PT_MEASURE | PT_PLAIN, kLetterSize, kLegendAdvice), first);
    height = second;
    return height;
}

double CRatedLegendItem::Print(CPrintPage& page, double y)
{
    const double top = y + kGapAbove;
    const double first = NextY(page.PrintString(top, x, PT_PLAIN, kBodySize, kLegend), top);
    return NextY(page.PrintString(first, x, PT_PLAIN, kLetterSize, kLegendAdvice), first);
}

// Tags are stripped once, here, so that measuring, printing and splitting all work on the same
// text.
CRatedNoteItem::CRatedNoteItem(const CString& text, bool labelled) : text(StripAllTags(text)), m_labelled(labelled)
{
}

// One path serves both passes: measure is PT_MEASURE from CalcHeight and 0 from Print, so the
// label takes the same room in each. Without a label the text starts at top itself.
double CRatedNoteItem::TextTop(CPrintPage& page, double top, int measure) const
{
    if (!m_labelled)
        return top;
    return NextY(page.PrintString(top, kNoteLabelLeft, measure | PT_PLAIN | PT_BOLD, kBodySize, L"NOTE:"), top);
}

double CRatedNoteItem::CalcHeight(CPrintPage& page, double)
{
    const double label = TextTop(page, kGapAbove, PT_MEASURE);
    height = NextY(page.PrintString(label, kNoteTextLeft, PT_MEASURE | PT_PLAIN, kBodySize, text), label);
    return height;
}

double CRatedNoteItem::Print(CPrintPage& page, double y)
{
    const double top = y + kGapAbove;
    const double label = TextTop(page, top, 0);
    const double bottom = NextY(page.PrintString(label, kNoteTextLeft, PT_PLAIN, kBodySize, text), label);
    // The box comes after the text because its bottom is known only then. It starts at top, which
    // leaves the gap outside the frame.
    uPPC_PrintBox(InspectionReportUnit(), page, top, kRatedGridLeft, bottom, kRatedGridRight);
    return bottom;
}

ItemSplit CRatedNoteItem::Split(CPrintPage& page, double room)
{
    // The head keeps this item's label state and the rest never has a label, so a note cut over
    // three pages shows "NOTE:" on the first only: its second cut starts from an unlabelled item.
    const bool labelled = m_labelled;
    const ItemPart head = [labelled](const CString& part) { return std::make_unique<CRatedNoteItem>(part, labelled); };
    const ItemPart rest = [](const CString& part) { return std::make_unique<CRatedNoteItem>(part, false); };
    return SplitAtRoom(page, room, text, TagsInText::Printed, head, rest);
}

CRatedTitleItem::CRatedTitleItem(const CString& text) : CRatedTextItem(text, PT_CENTER | PT_BOLD, kTitleSize)
{
}

// Picture tags are for pictures: the comments print without them.
CRatedCommentsItem::CRatedCommentsItem(const CString& text) : CRatedTextItem(StripAllTags(text), PT_PLAIN, kBodySize)
{
}

ItemSplit CRatedCommentsItem::Split(CPrintPage& page, double room)
{
    // Comments carry no label, so one maker serves both the head and the rest.
    const ItemPart part = [](const CString& partText) { return std::make_unique<CRatedCommentsItem>(partText); };
    return SplitAtRoom(page, room, text, TagsInText::Printed, part, part);
}

double CRatedTextItem::CalcHeight(CPrintPage& page, double)
{
    // No gap is added for titles and comments. AddCategory reads the stored height again when it
    // moves the comments to a new page.
    height = MeasuredHeight(page.PrintString(0, kRatedGridLeft, PT_MEASURE | m_flags, m_size, text), 0);
    return height;
}

double CRatedTextItem::Print(CPrintPage& page, double y)
{
    page.PrintString(y, kRatedGridLeft, m_flags, m_size, text);
    // The bottom comes from the stored height, not from the drawing call, so CalcHeight must have
    // run on this item before it prints.
    return y + height;
}
