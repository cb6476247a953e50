// What a user does with combo boxes and edits in the editor's tests.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

// The entries of the combo with that id, in list order.
std::vector<std::string> ComboItems(QWidget& root, int id);
// Chooses the entry with exactly that text as a user does: it becomes the
// current entry and the combo reports it activated. False when there is no
// such combo or entry.
bool ChooseEntry(QWidget& root, int id, const QString& text);
// Types the characters one by one at the end of the edit or editable combo
// with that id; each keystroke is an edit of its own.
bool TypeCharacters(QWidget& root, int id, const QString& characters);
// Replaces the whole text of the edit or editable combo as one user edit.
bool ReplaceText(QWidget& root, int id, const QString& text);
// Types the characters on the keyboard into the edit or editable combo with
// that id, as key presses and releases (so whatever the box does with keys,
// completion included, happens), then leaves it as Tab does.
bool TypeKeysAndLeave(QWidget& root, int id, const QString& characters);
