// The rated report's page builder: which categories and steps print, their
// items, and how many items go on each body page.

#include <algorithm>

#include "common/ChoiceList.h"
#include "common/TextLists.h"
#include "datastore/OptionsTable.h"
#include "datastore/StepTable.h"
#include "printing/ItemSplit.h"
#include "printing/PageItemCounts.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"
#include "printing/RatedInspectionReport.h"
#include "printing/RatedRows.h"

namespace {

const wchar_t kGeneralConditions[] = L"GENERAL CONDITIONS";

// Steps that hold a category's limitations, supplemental services or notes,
// and omitted steps, make no row.
bool MakesRow(const CStepTable& step)
{
    return step.InspectResult != L"Omit" && step.StepTitle != L"Limitations" && step.StepTitle != L"Supplemental" &&
           step.StepTitle != L"Notes";
}

CString RowText(const CStepTable& step)
{
    if (step.Materials.IsEmpty())
        return step.Comments;
    return FormatChoiceList(step.Materials, GetOptions()->MaterialsDelimiter) + L"\n" + step.Comments;
}

}  // namespace

struct CRatedInspectionReport::Builder {
    // The height measured on the current page and the items placed on it.
    double y = 0.0;
    int onPage = 0;
    // The current page's limit: less on a page whose header title wraps.
    double limit = kRatedBodyLimit;
    int row = 0;
    CString title;
};

void CRatedInspectionReport::ClosePage(int items)
{
    SetPageItemCount(m_pageItemCounts, m_nPageCount - 1, items);
    ++m_nPageCount;
}

BOOL CRatedInspectionReport::BuildPages(CPrintPage& page, bool continuous)
{
    m_items.Clear();
    m_pageTitles.RemoveAll();
    m_pageItemCounts.clear();
    m_categoryTitles.RemoveAll();
    m_categoryTitles.Add(kGeneralConditions);
    m_nPageCount = 1;
    m_bodyLimit = BodyLimitOn(page, kRatedBodyLimit) - HeaderGrowth(page);
    if (CheckCancel())
        return FALSE;
    Builder b;
    b.limit = m_bodyLimit;
    const int rows = m_categories.GetRecordCount();
    for (b.row = 0; b.row < rows; ++b.row) {
        if (CheckCancel())
            return FALSE;
        m_categories.GetRow(b.row);
        if (FindInStringArray(m_categoryTitles, m_categories.CategoryTitle) < 0 && !AddCategory(page, b, continuous))
            return FALSE;
        SetProgress(b.row * 50 / rows);
        if (CheckCancel())
            return FALSE;
    }
    SetPageItemCount(m_pageItemCounts, m_nPageCount - 1, b.onPage);
    if (continuous && b.onPage > 0)
        ++m_nPageCount;
    m_pageItemCounts.resize(size_t(m_nPageCount - 1));
    return TRUE;
}

BOOL CRatedInspectionReport::AddCategory(CPrintPage& page, Builder& b, bool continuous)
{
    b.title = m_categories.CategoryTitle;
    m_categoryTitles.Add(b.title);
    std::unique_ptr<CReportItem> titleItem;
    std::unique_ptr<CReportItem> commentsItem;
    int made = 0;
    if (b.y != 0.0) {
        titleItem = std::make_unique<CRatedTitleItem>(b.title);
        b.y += titleItem->CalcHeight(page, 0);
        ++made;
    } else {
        // The category opens the page: the header shows its title.
        AddPageTitle(page, b, b.title);
    }
    const CString& comments = m_categories.CategoryComments;
    std::unique_ptr<CReportItem> tallComments;
    if (comments.GetLength() > 1) {
        commentsItem = std::make_unique<CRatedCommentsItem>(comments);
        const double h = commentsItem->CalcHeight(page, 0);
        if (ReachesLimit(h, b.limit)) {
            // Taller than a page: it flows from here like a row.
            tallComments = std::move(commentsItem);
        } else {
            b.y += h;
            ++made;
        }
    }
    b.onPage += made;
    const int before = b.onPage - made;
    if (continuous && ReachesLimit(b.y, b.limit) && before > 0) {
        // The category begins the next page, under its title there.
        ClosePage(before);
        b.y = commentsItem ? commentsItem->height : 0.0;
        b.onPage = commentsItem ? 1 : 0;
        AddPageTitle(page, b, b.title);
        titleItem.reset();
    }
    m_items.Append(std::move(titleItem));
    m_items.Append(std::move(commentsItem));
    if (tallComments)
        AddFlowingItem(page, b, std::move(tallComments));
    if (!AddStepRows(page, b))
        return FALSE;
    if (!continuous) {
        ClosePage(b.onPage);
        b.y = 0.0;
        b.onPage = 0;
    }
    return TRUE;
}

// An item that reaches the limit opens a new page, unless nothing measured
// stands before it on this one; one taller than a page is cut where the page
// ends and goes on at the top of the next.
void CRatedInspectionReport::AddFlowingItem(CPrintPage& page, Builder& b, std::unique_ptr<CReportItem> item)
{
    double h = item->CalcHeight(page, 0);
    for (;;) {
        ItemSplit parts;
        if (ReachesLimit(b.y + h, b.limit)) {
            if (ReachesLimit(h, b.limit))
                parts = item->Split(page, RoomLeft(b));
            if (!parts && b.y > 1e-9) {
                OpenContinuedPage(page, b);
                if (ReachesLimit(h, b.limit))
                    parts = item->Split(page, RoomLeft(b));
            }
        }
        if (!parts) {
            AppendItem(b, std::move(item), h);
            return;
        }
        AppendItem(b, std::move(parts.head), MeasuredRoom(page, *parts.head));
        item = std::move(parts.rest);
        h = MeasuredRoom(page, *item);
    }
}

double CRatedInspectionReport::RoomLeft(const Builder& b) const
{
    // Just short of the limit, so that the part that fills it stays on its page.
    return b.limit - b.y - 1e-6;
}

void CRatedInspectionReport::OpenContinuedPage(CPrintPage& page, Builder& b)
{
    ClosePage(b.onPage);
    b.y = 0.0;
    b.onPage = 0;
    AddPageTitle(page, b, b.title + L" (Continued)");
}

void CRatedInspectionReport::AddPageTitle(CPrintPage& page, Builder& b, const CString& title)
{
    m_pageTitles.Add(title);
    const double lines =
        MeasuredHeight(page.PrintString(0, kTextLeft, PT_MEASURE | PT_PLAIN | PT_BOLD, kPageTitleSize, title), 0);
    const double line = OneLineHeight(page, kTextLeft, PT_PLAIN | PT_BOLD, kPageTitleSize);
    b.limit = m_bodyLimit - std::max(0.0, lines - line);
}

void CRatedInspectionReport::AppendItem(Builder& b, std::unique_ptr<CReportItem> item, double room)
{
    m_items.Append(std::move(item));
    ++b.onPage;
    b.y += room;
}

BOOL CRatedInspectionReport::AddStepRows(CPrintPage& page, Builder& b)
{
    CStepTable steps;
    steps.SelectWithContent(m_categories.CategoryID);
    // The note speaks for the category's last step when that step prints
    // no row (its notes); a comment printed in a row is not repeated there.
    CString noteText;
    for (int s = 0, n = steps.GetRecordCount(); s < n; ++s) {
        steps.GetRow(s);
        const bool makesRow = MakesRow(steps);
        noteText = makesRow ? CString() : steps.Comments;
        if (!makesRow)
            continue;
        if (s == 0) {
            // The column letters above the rows take no room of the page's limit.
            auto letters = std::make_unique<CRatedGridHeader>();
            letters->CalcHeight(page, 0);
            m_items.Append(std::move(letters));
            ++b.onPage;
        }
        const bool bold = IsBoldRating(steps.ResultType, steps.InspectResult);
        AddFlowingItem(page, b,
                       std::make_unique<CRatedStepRow>(steps.StepNumber + L".", steps.StepTitle, RowText(steps),
                                                       steps.InspectResult, bold));
        if (CheckCancel())
            return FALSE;
    }
    AddFlowingItem(page, b, std::make_unique<CRatedGridHeader>());
    if (b.row > 0)
        AddFlowingItem(page, b, std::make_unique<CRatedLegendItem>());
    AddFlowingItem(page, b, std::make_unique<CRatedNoteItem>(noteText));
    return TRUE;
}
