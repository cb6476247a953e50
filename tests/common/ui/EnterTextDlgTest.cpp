// The Enter Text dialog from the keyboard: Enter in the value adds a line
// break, Ctrl+Enter accepts the value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "common/ui/EnterTextDlg.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Sends the press and then the release with sendEvent, which delivers at once, so the widget has
// handled both when this returns. The event's text matters as well as its key: a text edit inserts
// the text the event carries.
void Press(QWidget& to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&to, &release);
}

TEST(EnterTextDlgTest, EnterBreaksTheLineAndCtrlEnterAccepts)
{
    // Qt gives the main Return key and the keypad's Enter different codes, and the keypad one also
    // carries KeypadModifier, so both are tried.
    const std::pair<int, Qt::KeyboardModifiers> accepts[] = {{Qt::Key_Return, Qt::ControlModifier},
                                                             {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier}};
    for (const auto& [key, modifiers] : accepts) {
        ScriptedUi ui;
        CEnterTextDlg dialog;
        dialog.m_strComment = L"Roof is ^.";
        // Queued before DoModal, which does not return until the dialog ends.
        ui.QueueDialog([&, key = key, modifiers = modifiers](QDialog& shown) {
            auto* value = FindControl<QPlainTextEdit>(shown, CEnterTextDlg::IDC_VALUE);
            value->setFocus();
            Press(*value, Qt::Key_W, Qt::NoModifier, QStringLiteral("w"));
            Press(*value, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            Press(*value, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
            EXPECT_EQ(shown.result(), 0);  // Enter left the dialog open
            Press(*value, key, modifiers);
            return shown.result();
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // The one line break typed comes back as \r\n, and the Ctrl+Enter that accepted adds no
        // second one.
        EXPECT_EQ(dialog.m_strValue, CString(L"w\r\ne"));
    }
}

}  // namespace
