// The general report's page builder: which categories and steps print, their
// items, and how many items go on each body page.
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/StepTable.h"
#include "common/TakenTitles.h"
#include "common/TextLists.h"
#include "printing/ColumnHeaders.h"
#include "printing/InspectionReport.h"
#include "printing/ItemSplit.h"
#include "printing/PageItemCounts.h"
#include "printing/PictureFile.h"
#include "printing/PrintPage.h"
#include "printing/SectionTitleItem.h"
#include "printing/StepRows.h"
#include "printing/TextBlockItem.h"
#include "common/ChoiceList.h"

struct CInspectionReport::Builder {
    bool hideRatings = false;
    double h = 0.0;
    double y = 0.0;
    int count = 0;
    bool firstPrinted = true;
    bool firstStep = true;
    CTakenTitles titles;
    // The category being built.
    CString title;
    CString comments;
    CString picture;
    double scaling = 0.0;
    int headItems = 0;
    bool hasCommentBlock = false;
    // The page the first category begins on, after the fixed items.
    int firstCategoryPage = 1;
};

namespace {

// The builder counts this room below every paragraph; it prints there, so the
// next item (a title's rule, the column headings) stands clear of its text.
constexpr double kBelowParagraph = 0.1;

std::unique_ptr<CTextBlockItem> Paragraph(const CString& text)
{
    return std::make_unique<CTextBlockItem>(text, kTextLeft, kBelowParagraph);
}

}  // namespace

double CInspectionReport::AddItem(CPrintPage& page, std::unique_ptr<CReportItem> item)
{
    const double h = item->CalcHeight(page, 0);
    m_items.Append(std::move(item));
    return h;
}

void CInspectionReport::SetPageEntry(int bodyIndex, const CString& title, const CString& picture, double scaling)
{
    if (bodyIndex < 0)
        return;
    if (bodyIndex >= m_pageTitles.GetSize()) {
        m_pageTitles.Add(title);
        m_pagePictures.Add(picture);
        m_pageScalings.push_back(scaling);
        return;
    }
    m_pageTitles.SetAt(bodyIndex, title);
    m_pagePictures.SetAt(bodyIndex, picture);
    m_pageScalings[size_t(bodyIndex)] = scaling;
}

std::unique_ptr<CReportItem> CInspectionReport::MakeColumnHeader() const
{
    const ColumnWidths widths = OptionsColumnWidths();
    switch (GetColumnCount()) {
    case 4:
        return std::make_unique<CFourColumnHeader>(widths);
    case 3:
        return std::make_unique<CThreeColumnHeader>(widths);
    default:
        return std::make_unique<CTwoColumnHeader>(widths, IsFrenchStyle());
    }
}

std::unique_ptr<CReportItem> CInspectionReport::MakeStepRow(const CStepTable& step, bool hideRatings) const
{
    const ColumnWidths widths = OptionsColumnWidths();
    const CString label = step.StepNumber + L".";
    const bool bold = IsBoldRating(step.ResultType, step.InspectResult);
    const bool red = IsRedRating(step.ResultType, step.InspectResult);
    const bool before = step.PictureBefore != 0;
    const CString materials = FormatChoiceList(step.Materials, GetOptions()->MaterialsDelimiter);
    const CString& rating = step.InspectResult;
    switch (GetColumnCount()) {
    case 4:
        return std::make_unique<CFourColumnStepRow>(label, step.StepTitle, materials, rating, step.Comments,
                                                    step.BitmapPath, before, bold, red, widths);
    case 3:
        return std::make_unique<CThreeColumnStepRow>(label, step.StepTitle, rating, materials + step.Comments,
                                                     step.BitmapPath, before, bold, red, widths);
    default:
        break;
    }
    CString paragraph;
    if (rating.IsEmpty() || rating == L"Comments" || rating == L"Data")
        paragraph = materials + step.Comments;
    else if (step.Comments.IsEmpty() && step.Materials.IsEmpty())
        paragraph = hideRatings ? CString() : rating;
    else
        paragraph = (hideRatings ? CString() : rating + L". ") + materials + step.Comments;
    return std::make_unique<CTwoColumnStepRow>(label, step.StepTitle, paragraph, step.BitmapPath, before, bold, red,
                                               widths);
}

BOOL CInspectionReport::BuildPages(CPrintPage& page, bool continuous)
{
    const COptionsTable* settings = GetOptions();
    Builder b;
    b.hideRatings = settings->HideRatings != 0;
    m_items.Clear();
    m_pageTitles.RemoveAll();
    m_pagePictures.RemoveAll();
    m_pageScalings.clear();
    m_pageItemCounts.clear();
    m_nPageCount = 1;
    m_y = 0.0;
    m_bodyLimit = BodyLimitOn(page, kInspectionBodyLimit) - HeaderGrowth(page, HeaderTitles());
    if (CheckCancel())
        return FALSE;

    const CString definitions = settings->DefinitionOfTerms;
    if (definitions.GetLength() > 2) {
        b.h = AddItem(page, std::make_unique<CSectionTitleItem>(L"DEFINITION OF TERMS", CString(), 0.0));
        ++b.count;
        b.y = b.h + 0.1;
    }
    PlaceTextBlock(page, b, Paragraph(definitions), CString());
    const CString general = m_pInspection->GeneralComment;
    if (general.GetLength() > 2) {
        b.h = AddItem(page, std::make_unique<CSectionTitleItem>(L"GENERAL INFORMATION", CString(), 0.0));
        ++b.count;
        b.y += b.h + 0.1;
    }
    PlaceTextBlock(page, b, Paragraph(general), CString());
    b.firstCategoryPage = m_nPageCount;

    const int rows = m_categories.GetRecordCount();
    for (int i = 0; i < rows; ++i) {
        if (CheckCancel())
            return FALSE;
        m_categories.GetRow(i);
        if (!AddCategory(page, b, continuous))
            return FALSE;
        SetProgress(i * 50 / rows);
        if (CheckCancel())
            return FALSE;
    }
    SetItemCount(m_nPageCount - 1, b.count);
    if (b.count > 0)
        ++m_nPageCount;
    m_pageItemCounts.resize(size_t(m_nPageCount - 1), 0);
    return TRUE;
}

CStringArray CInspectionReport::HeaderTitles()
{
    CStringArray titles;
    for (int i = 0, n = m_categories.GetRecordCount(); i < n; ++i) {
        m_categories.GetRow(i);
        if (FindInStringArray(titles, m_categories.CategoryTitle) < 0)
            titles.Add(m_categories.CategoryTitle);
    }
    return titles;
}

void CInspectionReport::SetItemCount(int bodyIndex, int count)
{
    SetPageItemCount(m_pageItemCounts, bodyIndex, count);
}

BOOL CInspectionReport::AddCategory(CPrintPage& page, Builder& b, bool continuous)
{
    b.comments = m_categories.CategoryComments;
    b.scaling = 0.0;
    b.picture = FirstTagPicture(b.comments, b.scaling, CString());
    b.title = m_categories.CategoryTitle;
    if (!b.titles.TakeFirst(b.title,
                            FindInStringArray(m_selectedCategories, b.title) >= 0 && m_categories.NotPresentFlag == 0))
        return TRUE;

    // Pages holding only the fixed items show the first category's title.
    while (b.firstPrinted && m_pageTitles.GetSize() < m_nPageCount - 1)
        SetPageEntry(m_pageTitles.GetSize(), b.title, b.picture, b.scaling);
    m_pageTitles.Add(b.title);
    m_pagePictures.Add(b.picture);
    m_pageScalings.push_back(b.scaling);
    b.headItems = 0;
    b.hasCommentBlock = false;

    if ((continuous || b.firstPrinted) && b.count > 0) {
        b.h = AddItem(page, std::make_unique<CSectionTitleItem>(b.title, b.picture, b.scaling));
        ++b.count;
        ++b.headItems;
        b.y += b.h + 0.1;
        if (!b.firstPrinted) {
            // The category runs on: its page's header keeps the title it has.
            m_pageTitles.RemoveAt(m_pageTitles.GetUpperBound());
            m_pagePictures.RemoveAt(m_pagePictures.GetUpperBound());
            m_pageScalings.pop_back();
        }
    }
    if (b.comments.GetLength() > 1) {
        auto block = Paragraph(b.comments);
        const double h = block->CalcHeight(page, 0);
        // In a continuous report the head moves to the next page with the
        // first row when it does not fit here, but a comment can only move
        // whole when it fits a page.
        if (!ReachesLimit(b.y + h, m_bodyLimit) || (continuous && !ReachesLimit(h, m_bodyLimit))) {
            b.h = AddItem(page, std::move(block));
            ++b.count;
            ++b.headItems;
            b.hasCommentBlock = true;
            b.y += b.h + 0.1;
        } else if (PlaceTextBlock(page, b, std::move(block), b.title + L" (Continued)")) {
            // The rows follow the comments' last part; nothing moves with them.
            b.headItems = 0;
        } else {
            ++b.headItems;
            b.hasCommentBlock = true;
        }
    }
    if (!b.firstPrinted) {
        b.h = AddItem(page, MakeColumnHeader());
        ++b.count;
        ++b.headItems;
        b.y += b.h;
    }
    if (!AddStepRows(page, b, continuous))
        return FALSE;
    if (!continuous || (b.firstPrinted && m_nPageCount == b.firstCategoryPage)) {
        SetItemCount(m_nPageCount - 1, b.count);
        b.count = 0;
        b.y = 0.0;
        ++m_nPageCount;
    }
    b.firstPrinted = false;
    return TRUE;
}

BOOL CInspectionReport::AddStepRows(CPrintPage& page, Builder& b, bool continuous)
{
    b.firstStep = true;
    CStepTable steps;
    steps.SelectWithContent(m_categories.CategoryID);
    for (int j = 0, n = steps.GetRecordCount(); j < n; ++j) {
        steps.GetRow(j);
        if (steps.InspectResult == L"Omit")
            continue;
        AddStepRow(page, b, continuous, MakeStepRow(steps, b.hideRatings));
        if (CheckCancel())
            return FALSE;
    }
    return TRUE;
}

bool CInspectionReport::PlaceTextBlock(CPrintPage& page, Builder& b, std::unique_ptr<CReportItem> block,
                                       const CString& nextTitle)
{
    bool cut = false;
    double h = block->CalcHeight(page, 0);
    while (ReachesLimit(b.y + h, m_bodyLimit)) {
        ItemSplit parts = block->Split(page, RoomBefore(b.y));
        if (!parts && b.y <= 1e-9)
            break;
        if (parts) {
            m_items.Append(std::move(parts.head));
            ++b.count;
            block = std::move(parts.rest);
            h = MeasuredRoom(page, *block);
            cut = true;
        }
        CloseTextPage(b, nextTitle);
    }
    m_items.Append(std::move(block));
    ++b.count;
    b.h = h;
    b.y += h + 0.1;
    return cut;
}

void CInspectionReport::CloseTextPage(Builder& b, const CString& nextTitle)
{
    SetItemCount(m_nPageCount - 1, b.count);
    if (!nextTitle.IsEmpty())
        SetPageEntry(m_nPageCount, nextTitle, b.picture, b.scaling);
    ++m_nPageCount;
    b.count = 0;
    b.y = 0.0;
}

// A row that does not fit in the room left moves to the next page; one
// taller than that page's room, or the first row of a category, is cut where
// the page ends and goes on at the top of the next, so that a category's
// head stands alone at a page's foot only when not even the first line of
// its first row fits below it (then, in a continuous report, it moves along).
// A row's title keeps its text and its first picture: when that picture does
// not fit below the text, the row moves to the next page.
void CInspectionReport::AddStepRow(CPrintPage& page, Builder& b, bool continuous, std::unique_ptr<CReportItem> row)
{
    double rowRoom = row->CalcHeight(page, 0);
    for (;;) {
        b.h = rowRoom;
        ++b.count;
        b.y += rowRoom;
        ItemSplit parts;
        if (ReachesLimit(b.y, m_bodyLimit)) {
            if (b.firstStep || ReachesLimit(rowRoom, m_bodyLimit - ColumnHeaderRoom(page)))
                parts = row->Split(page, RoomBefore(b.y - rowRoom));
            // Pictures go on without their text only where the next page
            // would part them from it too.
            if (parts.picturesAlone && PicturesStayWithText(page, *row, rowRoom, ColumnHeaderRoom(page)))
                parts = {};
            if (!parts) {
                BreakPage(page, b, continuous && b.firstStep && HeadMovesWithRow(page, b, *row, rowRoom));
                if (ReachesLimit(b.y, m_bodyLimit))
                    parts = row->Split(page, RoomBefore(b.y - rowRoom));
            }
        }
        b.firstStep = false;
        if (!parts) {
            m_items.Append(std::move(row));
            return;
        }
        b.y += MeasuredRoom(page, *parts.head) - rowRoom;
        m_items.Append(std::move(parts.head));
        row = std::move(parts.rest);
        rowRoom = MeasuredRoom(page, *row);
    }
}

double CInspectionReport::RoomBefore(double used) const
{
    // Just short of the limit, so that the part that fills it stays on its page.
    return m_bodyLimit - used - 1e-6;
}

double CInspectionReport::ColumnHeaderRoom(CPrintPage& page) const
{
    return MeasuredRoom(page, *MakeColumnHeader());
}

bool CInspectionReport::HeadMovesWithRow(CPrintPage& page, const Builder& b, CReportItem& row, double rowRoom)
{
    double head = ColumnHeaderRoom(page);
    if (b.hasCommentBlock)
        head += MeasuredRoom(page, *Paragraph(b.comments)) + 0.1;
    return PicturesStayWithText(page, row, rowRoom, head);
}

bool CInspectionReport::PicturesStayWithText(CPrintPage& page, CReportItem& row, double rowRoom, double above)
{
    if (!ReachesLimit(above + rowRoom, m_bodyLimit))
        return true;
    return !row.Split(page, RoomBefore(above)).picturesAlone;
}

void CInspectionReport::BreakPage(CPrintPage& page, Builder& b, bool moveHead)
{
    int closing = b.count - 1;
    b.count = 1;
    CString title = b.title + L" (Continued)";
    if (moveHead) {
        // The category's head moves to the new page with its first row.
        for (int k = 0; k < b.headItems; ++k)
            m_items.RemoveLastItem();
        closing -= b.headItems;
        if (b.hasCommentBlock) {
            b.h += AddItem(page, Paragraph(b.comments)) + 0.1;
            b.count = 2;
        }
        title = b.title;
    }
    if (closing > 0) {
        SetItemCount(m_nPageCount - 1, closing);
        SetPageEntry(m_nPageCount, title, b.picture, b.scaling);
        ++m_nPageCount;
    } else {
        // Nothing is left on this page: the rows begin here instead of on an empty page.
        SetPageEntry(m_nPageCount - 1, title, b.picture, b.scaling);
    }
    b.y = AddItem(page, MakeColumnHeader()) + b.h;
    ++b.count;
}
