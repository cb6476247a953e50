// A typed-text combo from the keyboard: what is typed stays as typed, and
// Enter does not add it to the choices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/ui/TypedTextCombo.h"

namespace {

void Press(QWidget& to, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&to, &release);
}

void Type(QWidget& to, const QString& text)
{
    for (const QChar character : text)
        Press(to, character.isLetter() ? Qt::Key_A + (character.toUpper().unicode() - 'A') : Qt::Key_Space,
              QString(character));
}

struct TypedCase {
    const char* typed;
    int key;  // pressed after the text, 0 for none
};

TEST(TypedTextComboTest, TheTypedTextStaysAsTypedAndIsNoNewChoice)
{
    const TypedCase cases[] = {
        {"Vacant", Qt::Key_Return},  // the beginning of a choice
        {"Vacant", 0},
        {"Owner occupied", Qt::Key_Return},  // no choice's text
        {"Owner occupied", Qt::Key_Enter},
    };
    for (const TypedCase& c : cases) {
        QComboBox combo;
        combo.addItems({QStringLiteral("Vacant, furnished"), QStringLiteral("Occupied")});
        MakeTypedTextCombo(combo);
        combo.setCurrentIndex(-1);
        combo.show();
        combo.lineEdit()->setFocus();
        Type(*combo.lineEdit(), QString::fromUtf8(c.typed));
        if (c.key != 0)
            Press(*combo.lineEdit(), c.key, QStringLiteral("\r"));
        EXPECT_EQ(combo.currentText().toStdString(), c.typed) << c.typed << " " << c.key;
        EXPECT_EQ(combo.count(), 2) << c.typed << " " << c.key;
    }
}

}  // namespace
