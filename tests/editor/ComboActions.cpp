/*
 * Lets tests act on combo boxes and line edits through a control id. The text actions first
 * resolve the id to a QLineEdit, so an editable combo and a plain edit go through the same code,
 * and they return false when nothing answers to the id. Listing the entries gives an empty list in
 * that case.
 */
#include "tests/editor/ComboActions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "tests/support/ScriptedUi.h"

namespace {

QLineEdit* LineEditOf(QWidget& root, int id)
{
    // lineEdit() is null for a combo that is not editable, so the callers' null check covers that
    // case too.
    if (auto* combo = FindControl<QComboBox>(root, id))
        return combo->lineEdit();
    return FindControl<QLineEdit>(root, id);
}

}  // namespace

std::vector<std::string> ComboItems(QWidget& root, int id)
{
    std::vector<std::string> items;
    auto* combo = FindControl<QComboBox>(root, id);
    for (int i = 0; combo && i < combo->count(); ++i)
        items.push_back(combo->itemText(i).toStdString());
    return items;
}

bool ChooseEntry(QWidget& root, int id, const QString& text)
{
    auto* combo = FindControl<QComboBox>(root, id);
    if (!combo)
        return false;
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is raised
    // by hand once the index has changed.
    emit combo->activated(index);
    return true;
}

bool TypeCharacters(QWidget& root, int id, const QString& characters)
{
    QLineEdit* line = LineEditOf(root, id);
    if (!line)
        return false;
    for (const QChar ch : characters) {
        // insert replaces any selection, so the cursor goes to the end and the selection is
        // dropped before each character.
        line->end(false);
        line->insert(QString(ch));
    }
    return true;
}

bool ReplaceText(QWidget& root, int id, const QString& text)
{
    QLineEdit* line = LineEditOf(root, id);
    if (!line)
        return false;
    line->selectAll();
    line->insert(text);
    return true;
}

bool TypeKeysAndLeave(QWidget& root, int id, const QString& characters)
{
    QLineEdit* line = LineEditOf(root, id);
    if (!line)
        return false;
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(line, &in);
    for (const QChar ch : characters) {
        // The key code is 0; the character travels in the event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(line, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(line, &release);
    }
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(line, &out);
    return true;
}
