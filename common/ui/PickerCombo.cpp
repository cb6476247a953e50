/*
 * Fills combos from stored pickers, closes each with an edit entry, and finds or shows stored
 * texts in them. Both fill functions leave nothing selected, so a stored text is to be shown after
 * filling, not before. The edit entry is told apart by position and text together, and the search
 * skips it by that same test.
 */
#include "common/ui/PickerCombo.h"

#include <QComboBox>
#include <QLineEdit>

#include "datastore/PickersTable.h"

const wchar_t* const kEditListEntry = L"Edit List...";

namespace {

// The picker's choices in their stored order; false when it has none.
bool AddChoices(QComboBox& combo, const CString& picker)
{
    CPickersTable pickers;
    pickers.SelectByName(picker);
    const int rows = pickers.GetRecordCount();
    for (int row = 0; row < rows; ++row) {
        pickers.GetRow(row);
        combo.addItem(pickers.PickerChoice.ToQString());
    }
    return rows > 0;
}

}  // namespace

CString FillPickerCombo(QComboBox& combo, const CString& firstPicker, const CString& secondPicker)
{
    combo.clear();
    CString used = firstPicker;
    // When neither picker has rows, the second is still the one returned, and the combo holds the
    // edit entry alone.
    if (!AddChoices(combo, firstPicker)) {
        used = secondPicker;
        AddChoices(combo, secondPicker);
    }
    combo.addItem(QString::fromWCharArray(kEditListEntry));
    combo.setCurrentIndex(-1);
    return used;
}

void RefillPickerCombo(QComboBox& combo, const CString& picker)
{
    combo.clear();
    AddChoices(combo, picker);
    combo.addItem(QString::fromWCharArray(kEditListEntry));
    combo.setCurrentIndex(-1);
}

bool IsEditListEntry(const QComboBox& combo, int index)
{
    // A picker choice that happens to read the same but stands higher in the list remains an
    // ordinary choice.
    return index >= 0 && index == combo.count() - 1 && combo.itemText(index) == QString::fromWCharArray(kEditListEntry);
}

int FindWholeText(const QComboBox& combo, const CString& text)
{
    if (text.IsEmpty())
        return -1;
    const QString wanted = text.ToQString();
    for (int index = 0; index < combo.count(); ++index) {
        if (IsEditListEntry(combo, index))
            continue;
        if (combo.itemText(index).compare(wanted, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

void ShowStoredText(QComboBox& combo, const CString& text)
{
    // The index goes first: changing it rewrites an editable combo's line, which would overwrite
    // the stored text.
    combo.setCurrentIndex(FindWholeText(combo, text));
    if (combo.isEditable())
        ShowStoredText(*combo.lineEdit(), text);
}

void ShowStoredText(QLineEdit& edit, const CString& text)
{
    edit.setText(text.ToQString());
    edit.setCursorPosition(0);
}
