// Filling a list again reuses its items: after any refill, shrinking,
// growing or changing texts, the list shows exactly what a list filled once
// with the same rows shows (texts, alignments, item data, column widths),
// with no row selected and no current row.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>

#include "editor/lists/CategoryListCtrl.h"
#include "editor/lists/ListRefill.h"
#include "editor/lists/RowListCtrl.h"

namespace {

using Rows = std::vector<RowListRow>;

// Makes a row with three texts, one for each entry of COLUMNS. A row with fewer texts has to be
// written out by hand, as {{L"Short"}, 7} is below.
RowListRow Row(const std::wstring& a, const std::wstring& b, const std::wstring& c, int data)
{
    return {{a.c_str(), b.c_str(), c.c_str()}, data};
}

// A name that fits its entries, an address that takes the rest, a number
// set right that fits its entries.
const std::vector<RowListColumn> COLUMNS = {
    {L"Name", 60, true}, {L"Address", 80}, {L"Number", 40, true, Qt::AlignRight}};

// Brings a list to the state in which its widths can be compared: columns first, then the same 500
// by 300 size, then shown. Without the fixed size, the width left for the Address column could
// differ between two lists.
void Show(CRowListCtrl& list, const std::vector<RowListColumn>& columns = COLUMNS)
{
    list.SetColumns(columns, 1);
    list.resize(500, 300);
    list.show();
    // Delivers the events that resizing and showing have queued, so that no pending layout changes
    // the widths later.
    QApplication::sendPostedEvents();
}

// Every cell of the two lists the same, and the same column widths.
void ExpectSameList(const CRowListCtrl& refilled, const CRowListCtrl& fresh)
{
    // Stops here on a different count, since topLevelItem gives null past the end and the loop
    // dereferences both items.
    ASSERT_EQ(refilled.topLevelItemCount(), fresh.topLevelItemCount());
    for (int row = 0; row < fresh.topLevelItemCount(); ++row) {
        const QTreeWidgetItem& a = *refilled.topLevelItem(row);
        const QTreeWidgetItem& b = *fresh.topLevelItem(row);
        EXPECT_EQ(a.data(0, Qt::UserRole), b.data(0, Qt::UserRole)) << row;
        // Goes to the larger of the two column counts, so that a text left in a reused item beyond
        // the new row's last text is noticed. Past its own columns an item answers an empty
        // QVariant.
        for (int column = 0; column < std::max(a.columnCount(), b.columnCount()); ++column) {
            EXPECT_EQ(a.data(column, Qt::DisplayRole), b.data(column, Qt::DisplayRole)) << row << "," << column;
            EXPECT_EQ(a.data(column, Qt::TextAlignmentRole), b.data(column, Qt::TextAlignmentRole))
                << row << "," << column;
        }
    }
    for (int column = 0; column < fresh.columnCount(); ++column)
        EXPECT_EQ(refilled.columnWidth(column), fresh.columnWidth(column)) << column;
}

TEST(ListRefillTest, ARefillShowsExactlyTheNewRowsWithNoneSelected)
{
    // The order matters, because what one fill leaves is what the next has to reuse: the row
    // counts go 3, 1, 4, 4, 4, 1, 0, 2.
    const std::vector<Rows> fills = {
        {Row(L"Adams", L"1 Elm St", L"7", 1), Row(L"Baker", L"2 Oak St", L"12", 2), Row(L"Carter", L"3 Ash", L"5", 3)},
        {Row(L"Adams", L"1 Elm St", L"7", 1)},  // fewer rows
        {Row(L"Adams", L"1 Elm St", L"7", 1), Row(L"Dunn", L"4 Fir", L"8", 4), Row(L"Evans", L"5 Yew", L"9", 5),
         Row(L"Fox", L"6 Bay", L"10", 6)},  // more rows
        // The same count: texts longer, shorter, past ASCII and equal; other item data.
        {Row(L"Adams-Worthington the Third", L"1 Elm St", L"7", 9), Row(L"D", L"4 Fir", L"123456789", 4),
         Row(L"\u00c9vans", L"", L"9", 5), Row(L"Fox", L"6 Bay", L"10", 6)},
        {Row(L"Adams", L"1 Elm St", L"7", 1), Row(L"Dunn", L"4 Fir", L"8", 4), Row(L"Evans", L"5 Yew", L"9", 5),
         Row(L"Fox", L"6 Bay", L"10", 6)},  // the wide entries gone again
        {{{L"Short"}, 7}},                  // a row of fewer texts than columns
        {},
        {Row(L"Gray", L"7 Elm", L"1", 7), Row(L"Hale", L"8 Elm", L"2", 8)},
    };
    CRowListCtrl list;
    Show(list);
    for (size_t i = 0; i < fills.size(); ++i) {
        SCOPED_TRACE(i);
        // Gives the coming fill a selection and a current row to drop. The last row is taken
        // because it is the first to go when the list shrinks, as from 3 rows to 1. The first pass
        // and the one after the empty fill have no row to select.
        if (list.topLevelItemCount() > 0) {
            list.setCurrentItem(list.topLevelItem(list.topLevelItemCount() - 1));
            // If the selection had not taken hold, the -1 expected after the fill would prove
            // nothing.
            ASSERT_EQ(list.GetSelectedRow(), list.topLevelItemCount() - 1);
        }
        list.FillRows(fills[i]);
        CRowListCtrl fresh;
        Show(fresh);
        fresh.FillRows(fills[i]);
        ExpectSameList(list, fresh);
        // Qt keeps the current item apart from the selection, so clearing one can leave the other;
        // both are checked.
        EXPECT_EQ(list.GetSelectedRow(), -1);
        EXPECT_EQ(list.GetSelectedCount(), 0);
        EXPECT_EQ(list.currentItem(), nullptr);
    }
}

TEST(ListRefillTest, ItemsChangedOutsideAFillShowTheRowsAgainAfterTheNext)
{
    const Rows rows = {Row(L"Adams", L"1 Elm St", L"7", 1), Row(L"Baker", L"2 Oak St", L"12", 2),
                       Row(L"Carter", L"3 Ash", L"5", 3)};
    // Each change makes the items differ from what the last fill put there: a text, an item data,
    // a row fewer, a row more, no rows. The same rows are then filled again, so a fill that
    // compared the new rows just with its previous ones would find nothing to do and fail here.
    const std::vector<std::function<void(CRowListCtrl&)>> changes = {
        [](CRowListCtrl& list) { list.topLevelItem(1)->setText(0, QStringLiteral("Changed")); },
        [](CRowListCtrl& list) { list.topLevelItem(2)->setData(0, Qt::UserRole, 99); },
        [](CRowListCtrl& list) { delete list.takeTopLevelItem(0); },
        [](CRowListCtrl& list) { list.insertTopLevelItem(1, new QTreeWidgetItem({QStringLiteral("New")})); },
        [](CRowListCtrl& list) { list.DeleteAllItems(); },
    };
    // One reference list serves all the cases, as it is not touched after its fill.
    CRowListCtrl fresh;
    Show(fresh);
    fresh.FillRows(rows);
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        CRowListCtrl list;
        Show(list);
        list.FillRows(rows);
        changes[i](list);
        list.FillRows(rows);
        ExpectSameList(list, fresh);
    }
}

TEST(ListRefillTest, RowsStandingTakeNewColumnAlignments)
{
    CRowListCtrl list;
    Show(list);
    const Rows rows = {Row(L"Adams", L"1 Elm St", L"7", 1), Row(L"Baker", L"2 Oak St", L"12", 2)};
    list.FillRows(rows);
    // Name gains right alignment and Number loses it, so the items must both take a new alignment
    // and drop an old one. The rows stay the same, which leaves the columns as the one reason to
    // update them.
    const std::vector<RowListColumn> realigned = {
        {L"Name", 60, true, Qt::AlignRight}, {L"Address", 80}, {L"Number", 40, true}};
    list.SetColumns(realigned, 1);
    list.FillRows(rows);
    CRowListCtrl fresh;
    Show(fresh, realigned);
    fresh.FillRows(rows);
    ExpectSameList(list, fresh);
}

TEST(ListRefillTest, TheCategoryListRefilledHasItsNewRowsAndNoCheck)
{
    CCategoryListCtrl list;
    list.FillRows({{L"Roof", L"Complete"}, {L"Attic", L"Incomplete"}, {L"Yard", L"Not Present"}});
    // Checks row 1, so that the first refill has a check to drop.
    list.TapRow(1, 1);  // the check column
    ASSERT_EQ(list.GetCheckedRows(), std::vector<unsigned>{1});
    // The first fill goes from three rows to two and the second back to three, so items are both
    // dropped and added.
    const std::vector<std::pair<CString, CString>> fills[] = {
        {{L"Roof", L"Incomplete"}, {L"Cellar", L"Complete"}},
        {{L"Roof", L"Incomplete"}, {L"Cellar", L"Complete"}, {L"Garage", L"Incomplete"}},
    };
    for (const auto& rows : fills) {
        list.FillRows(rows);
        EXPECT_TRUE(list.GetCheckedRows().empty());
        // Has to hold before the loop, which uses the list's row numbers as indexes into rows.
        ASSERT_EQ(list.topLevelItemCount(), static_cast<int>(rows.size()));
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            const QTreeWidgetItem& item = *list.topLevelItem(row);
            EXPECT_EQ(item.text(CCategoryListCtrl::COLUMN_CHECK), QStringLiteral("false")) << row;
            EXPECT_EQ(item.text(CCategoryListCtrl::COLUMN_TITLE), rows[row].first.ToQString()) << row;
            EXPECT_EQ(list.GetStatus(row), rows[row].second) << row;
        }
        // Checks row 0 again for the next pass, whose refill must clear it.
        list.TapRow(0, 1);
    }
}

}  // namespace
