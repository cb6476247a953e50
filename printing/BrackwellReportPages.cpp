// The franchise report's page builder: the second page's fixed items, one
// item per chosen category (continuation items for a category taller than a
// page), and how many items go on each page after the cover.
#include "common/TakenTitles.h"
#include "common/TextLists.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/StepTable.h"
#include "printing/BrackwellItems.h"
#include "printing/BrackwellReport.h"
#include "printing/ItemSplit.h"
#include "printing/PageItemCounts.h"
#include "printing/PageMeasures.h"

namespace {

// The comments of the category's steps with content, in step order.
CStringArray StepComments(int categoryID)
{
    CStepTable steps;
    steps.SelectWithContent(categoryID);
    CStringArray comments;
    for (int j = 0, n = steps.GetRecordCount(); j < n; ++j) {
        steps.GetRow(j);
        comments.Add(steps.Comments);
    }
    return comments;
}

// The item of the comments from first to before end, joined by single
// blanks, measured.
std::unique_ptr<CBrackwellCategoryItem> MeasuredItem(CPrintPage& page, const CString& title,
                                                     const CStringArray& comments, int first, int end)
{
    CStringArray part;
    for (int k = first; k < end; ++k)
        part.Add(comments[k]);
    auto item = std::make_unique<CBrackwellCategoryItem>(title, JoinStringArray(part, L" "));
    item->CalcHeight(page, 0);
    return item;
}

// The end of the longest piece from `first` (at least its first comment,
// which `piece` holds measured) whose height stays below room; `piece` is left
// holding it. An item grows with every comment added, so the piece is found by
// doubling its length until one does not fit and then halving the difference:
// about twice the logarithm of its comments in measurements, each of no more
// than twice the piece, where adding one comment at a time measured the piece
// again for every comment.
int LongestFittingPiece(CPrintPage& page, const CString& title, const CStringArray& comments, int first, double room,
                        std::unique_ptr<CBrackwellCategoryItem>& piece)
{
    const int n = comments.GetSize();
    int fits = first + 1;
    int fails = n + 1;
    const auto tryEnd = [&](int end) {
        std::unique_ptr<CBrackwellCategoryItem> longer = MeasuredItem(page, title, comments, first, end);
        if (ReachesLimit(longer->height, room)) {
            fails = end;
            return false;
        }
        fits = end;
        piece = std::move(longer);
        return true;
    };
    for (int step = 1; fits + step <= n && tryEnd(fits + step); step *= 2) {
    }
    while (fails - fits > 1 && fits < n)
        tryEnd(fits + (fails - fits) / 2);
    return fits;
}

}  // namespace

struct CBrackwellReport::Builder {
    CTakenTitles titles;
    // The room the items of the page being built claim, and their number.
    double fill = 0.0;
    int count = 0;
};

double CBrackwellReport::PageLimit() const
{
    return m_nPageCount == 1 ? m_secondPageLimit : m_laterPageLimit;
}

BOOL CBrackwellReport::BuildPages(CPrintPage& page, bool)
{
    m_items.Clear();
    m_pageItemCounts.clear();
    m_nPageCount = 1;
    m_y = 0.0;
    m_secondPageLimit = BodyLimitOn(page, kBrackwellSecondPageLimit);
    m_laterPageLimit = BodyLimitOn(page, kBrackwellPageLimit);
    Builder b;
    if (CheckCancel())
        return FALSE;

    // All of them go on the second page.
    const CString definitions = GetOptions()->DefinitionOfTerms;
    if (definitions.GetLength() > 2)
        AddFixedItem(page, b, std::make_unique<CBrackwellHeadingItem>(L"DEFINITION OF TERMS"));
    AddFixedItem(page, b, std::make_unique<CBrackwellTextItem>(definitions));
    const CString general = m_pInspection->GeneralComment;
    if (general.GetLength() > 2)
        AddFixedItem(page, b, std::make_unique<CBrackwellHeadingItem>(L"GENERAL INFORMATION"));
    AddFixedItem(page, b, std::make_unique<CBrackwellTextItem>(general));

    const int rows = m_categories.GetRecordCount();
    for (int i = 0; i < rows; ++i) {
        if (CheckCancel())
            return FALSE;
        m_categories.GetRow(i);
        const CString& title = m_categories.CategoryTitle;
        const bool wanted = FindInStringArray(m_selectedCategories, title) >= 0 && m_categories.NotPresentFlag == 0;
        if (b.titles.TakeFirst(title, wanted))
            AddCategory(page, b);
        SetProgress(i * 50 / rows);
        if (CheckCancel())
            return FALSE;
    }
    SetPageItemCount(m_pageItemCounts, m_nPageCount - 1, b.count);
    if (b.count > 0 && b.fill > 0.0)
        ++m_nPageCount;
    return TRUE;
}

// The fixed items count 0.1 in. below each.
void CBrackwellReport::AddFixedItem(CPrintPage& page, Builder& b, std::unique_ptr<CReportItem> item)
{
    item->CalcHeight(page, 0);
    PlaceItem(page, b, std::move(item), CBrackwellTextItem::kGapBelow);
}

void CBrackwellReport::PlaceItem(CPrintPage& page, Builder& b, std::unique_ptr<CReportItem> item, double gap)
{
    while (ReachesLimit(b.fill + item->height + gap, PageLimit()) &&
           ReachesLimit(item->height + gap, m_laterPageLimit)) {
        // Cut where this page ends, else where the next one does.
        ItemSplit parts = item->Split(page, PageLimit() - b.fill - gap - 1e-6);
        if (!parts)
            parts = item->Split(page, m_laterPageLimit - gap - 1e-6);
        if (!parts)
            break;
        AddItem(b, std::move(parts.head), gap);
        item = std::move(parts.rest);
    }
    AddItem(b, std::move(item), gap);
}

void CBrackwellReport::AddItem(Builder& b, std::unique_ptr<CReportItem> item, double gap)
{
    const double room = item->height + gap;
    m_items.Append(std::move(item));
    ++b.count;
    b.fill += room;
    if (ReachesLimit(b.fill, PageLimit())) {
        SetPageItemCount(m_pageItemCounts, m_nPageCount - 1, b.count - 1);
        ++m_nPageCount;
        b.count = 1;
        b.fill = room;
    }
}

// A category taller than a page would run off its sheet: it goes on in
// continuation items, split between the comments of two steps, each as long
// as the room left on its page allows (a whole page when not even one step's
// comments fit there).
void CBrackwellReport::AddCategory(CPrintPage& page, Builder& b)
{
    const CString title = m_categories.CategoryTitle;
    const CStringArray comments = StepComments(m_categories.CategoryID);
    const int n = comments.GetSize();
    std::unique_ptr<CBrackwellCategoryItem> whole = MeasuredItem(page, title, comments, 0, n);
    if (n < 2 || !ReachesLimit(whole->height, m_laterPageLimit)) {
        PlaceItem(page, b, std::move(whole));
        return;
    }
    for (int first = 0; first < n;) {
        const CString pieceTitle = first == 0 ? title : ContinuedTitle(title);
        int end = first + 1;
        std::unique_ptr<CBrackwellCategoryItem> piece = MeasuredItem(page, pieceTitle, comments, first, end);
        double room = PageLimit() - b.fill;
        if (ReachesLimit(piece->height, room))
            room = m_laterPageLimit;
        end = LongestFittingPiece(page, pieceTitle, comments, first, room, piece);
        PlaceItem(page, b, std::move(piece));
        first = end;
    }
}
