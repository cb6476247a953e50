/*
 * Builds the rating filter lists from the rating choices table, dropping repeated names and
 * inserting each entry at its sorted place. The two public fill functions differ only in which
 * rows they select; the shared filler does the rest. The order comes from ComboSortsBefore alone,
 * so the combo's own sorting is not used.
 */
#include "common/ui/RatingFilterCombo.h"

#include <QComboBox>
#include <algorithm>
#include <cwctype>

#include "datastore/RatingChoicesTable.h"

namespace {

// Ranks a character for sorting: signs and blanks 0, digits 1, letters 2.
int SortClass(wchar_t ch)
{
    if (std::iswdigit(static_cast<wint_t>(ch)))
        return 1;
    if (std::iswalpha(static_cast<wint_t>(ch)))
        return 2;
    return 0;
}

// Inserts the text where the sorted combo would put it.
void AddSorted(QComboBox& combo, const CString& text)
{
    int at = 0;
    // Stops at the first entry the text sorts strictly before, so a text equal in order goes after
    // its equals.
    while (at < combo.count() && !ComboSortsBefore(text, CString::FromQString(combo.itemText(at))))
        ++at;
    combo.insertItem(at, text.ToQString());
}

}  // namespace

bool ComboSortsBefore(const CString& a, const CString& b)
{
    const int common = std::min(a.GetLength(), b.GetLength());
    for (int i = 0; i < common; ++i) {
        const wchar_t x = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(a[i])));
        const wchar_t y = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(b[i])));
        if (x == y)
            continue;
        const int cx = SortClass(x);
        const int cy = SortClass(y);
        // The class decides before the character code does: "<" is 0 and "g" is 2, so "<All
        // Ratings>" precedes "Good".
        return cx != cy ? cx < cy : x < y;
    }
    // With a shared beginning the shorter text comes first: "Fair" before "Fair Plus".
    return a.GetLength() < b.GetLength();
}

namespace {

// Empties the combo and adds "<All Ratings>" and each choice name of the
// selected rows once, in sorted order; "<All Ratings>" is selected.
void FillSortedChoices(QComboBox& combo, CRatingChoicesTable& choices, bool selected)
{
    combo.clear();
    if (selected) {
        for (int i = 0; i < choices.GetRecordCount(); ++i) {
            choices.GetRow(i);
            // MatchFixedString ignores letter case, so of "Good" and "GOOD" the one read first
            // stays.
            if (combo.findText(choices.ChoiceName.ToQString(), Qt::MatchFixedString) < 0)
                AddSorted(combo, choices.ChoiceName);
        }
    }
    AddSorted(combo, kAllRatings);
    combo.setCurrentIndex(combo.findText(QString::fromWCharArray(kAllRatings)));
}

}  // namespace

void FillRatingFilterCombo(QComboBox& combo)
{
    CRatingChoicesTable choices;
    const bool selected = choices.SelectSummary();
    FillSortedChoices(combo, choices, selected);
}

void FillAllRatingsCombo(QComboBox& combo)
{
    CRatingChoicesTable choices;
    const bool selected = choices.Open();
    FillSortedChoices(combo, choices, selected);
}
