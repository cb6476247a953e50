/*
 * Offers suggestions from a stored picker, an inline list written into the picker name, or both,
 * and turns a chosen entry into plain text.
 */
#include "common/ui/SuggestionCombo.h"

#include <QComboBox>

#include "datastore/PickersTable.h"
#include "common/TextLists.h"

CStringArray InlineListItems(const CString& pickerName)
{
    CStringArray items;
    if (pickerName.Left(1) != L"(")
        return items;
    const int close = pickerName.Find(L')', 1);
    const CString list = close < 0 ? pickerName.Mid(1) : pickerName.Mid(1, close - 1);
    int start = 0;
    // For "(North,South)" the list is "North,South": the comma at 5 yields "North", and the search
    // resumes at 6.
    for (int comma = list.Find(L',', start); comma >= 0; comma = list.Find(L',', start)) {
        items.Add(list.Mid(start, comma - start));
        start = comma + 1;
    }
    // The last item has no comma after it; "()" therefore gives one empty item.
    items.Add(list.Mid(start));
    return items;
}

int FillSuggestionCombo(QComboBox& combo, const CString& pickerName)
{
    combo.clear();
    int choices = 0;
    if (!pickerName.IsEmpty()) {
        CPickersTable pickers;
        pickers.SelectByName(pickerName);
        choices = pickers.GetRecordCount();
        for (int row = 0; row < choices; ++row) {
            pickers.GetRow(row);
            combo.addItem(pickers.PickerChoice.ToQString());
        }
    }
    for (const CString& item : InlineListItems(pickerName))
        combo.addItem(item.ToQString());
    combo.setCurrentIndex(-1);
    // Inline items are left out, so 0 does not mean the combo is empty.
    return choices;
}

CString SuggestionText(const QComboBox& combo, int index)
{
    return StripBracketPrefix(CString::FromQString(combo.itemText(index)));
}
