#include "common/ui/KeyHold.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Swallows the auto-repeats of the held key until it is let go.
class KeyEnd : public QObject {
public:
    void Start(int key) { m_nKey = key; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (m_nKey == Qt::Key_unknown ||
            (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
            return QObject::eventFilter(watched, event);
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.isAutoRepeat() && key.key() == m_nKey) {
            event->accept();  // no shortcut takes it either
            return true;
        }
        // Let go, or another key pressed (which ends the repeats). A press
        // of the held key itself is the one that acted, passed on.
        const bool letGo = type == QEvent::KeyRelease && key.key() == m_nKey;
        const bool otherKey = type == QEvent::KeyPress && key.key() != m_nKey;
        if (letGo || otherKey)
            m_nKey = Qt::Key_unknown;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_nKey = Qt::Key_unknown;
};

}  // namespace

void EndKeyHere(const QKeyEvent& press)
{
    static KeyEnd* filter = [] {
        auto* made = new KeyEnd;
        made->setParent(qApp);
        qApp->installEventFilter(made);
        return made;
    }();
    filter->Start(press.key());
}
