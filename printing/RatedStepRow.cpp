// A step of the rated report: a bullet in the column of its rating, the
// title and the text in the text cell, and the six boxes of the grid.
#include <algorithm>
#include <cwchar>

#include "common/PictureTags.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"
#include "printing/PrinterCE.h"
#include "printing/RatedRows.h"
#include "printing/TaggedPictures.h"

namespace {

constexpr double kCellWidth = 0.16;
constexpr int kColumns = 5;
// The room the page builder allows below every row.
constexpr double kRowSpacing = 0.15;
constexpr int kRowSize = 9;
constexpr int kBulletSize = 16;
constexpr double kBulletRise = 0.05;
// The label is never printed, but a row is as tall as its label measures.
constexpr double kLabelLeft = 1.5;
constexpr double kLabelRight = 1.9;
constexpr int kLabelSize = 8;
constexpr double kTitleLeft = 1.35;
constexpr double kTitleRight = 3.3;
constexpr double kRowTextLeft = 3.4;

// The rating texts that mark each column, tried in this order.
const wchar_t* const kColumnRatings[kColumns][3] = {
    {L"Satisfactory", L"R ", L"C "}, {L"Fair"}, {L"Poor/Defective"}, {L"Not Applicable"}, {L"Not Inspected"},
};

double CellLeft(int column)
{
    return kRatedGridLeft + kCellWidth * column;
}

}  // namespace

int RatedGridColumn(const CString& rating)
{
    for (int column = 0; column < kColumns; ++column)
        for (const wchar_t* start : kColumnRatings[column])
            if (start && rating.Left(int(wcslen(start))) == start)
                return column;
    return -1;
}

double RatedBulletX(int column)
{
    return CellLeft(column) + 0.06;
}

int CRatedStepRow::TextFlags() const
{
    return bold ? PT_PLAIN | PT_BOLD : PT_PLAIN;
}

double CRatedStepRow::CalcHeight(CPrintPage& page, double)
{
    const int measure = PT_MEASURE | PT_PLAIN | PT_BOLD;
    const double labelBottom = page.PrintStringInRect(0, kLabelLeft, 0, kLabelRight, measure, kLabelSize, label);
    const double titleBottom = page.PrintStringInRect(0, kTitleLeft, 0, kTitleRight, measure, kRowSize, title);
    const double textBottom = page.PrintString(0, kRowTextLeft, PT_MEASURE | TextFlags(), kRowSize, StripAllTags(text));
    const double tallest =
        std::max({MeasuredHeight(labelBottom, 0), MeasuredHeight(titleBottom, 0), MeasuredHeight(textBottom, 0)});
    m_textHeight = tallest;
    height = tallest + MeasureTaggedPictures(page, text);
    return height + kRowSpacing;
}

double CRatedStepRow::Print(CPrintPage& page, double y)
{
    const int column = RatedGridColumn(rating);
    if (column >= 0)
        page.PrintString(y - kBulletRise, RatedBulletX(column), PT_PLAIN, kBulletSize, L"\u2022");
    page.PrintStringInRect(y, kTitleLeft, 0, kTitleRight, PT_PLAIN | PT_BOLD, kRowSize, title);
    page.PrintString(y, kRowTextLeft, TextFlags(), kRowSize, StripAllTags(text));
    PrintTaggedPictures(page, text, y + m_textHeight);
    const double bottom = y + height;
    for (int cell = 0; cell < kColumns; ++cell)
        uPPC_PrintBox(InspectionReportUnit(), page, y, CellLeft(cell), bottom, CellLeft(cell + 1));
    uPPC_PrintBox(InspectionReportUnit(), page, y, CellLeft(kColumns), bottom, kRatedGridRight);
    return bottom;
}

ItemSplit CRatedStepRow::Split(CPrintPage& page, double room)
{
    const auto head = [&](const CString& part) {
        return std::make_unique<CRatedStepRow>(label, title, part, rating, bold);
    };
    const auto rest = [&](const CString& part) {
        return std::make_unique<CRatedStepRow>(CString(), CString(), part, CString(), bold);
    };
    return SplitAtRoom(page, room, text, TagsInText::Pictures, head, rest);
}
