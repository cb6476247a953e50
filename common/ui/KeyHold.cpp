#include "common/ui/KeyHold.h"

#include <QKeyEvent>

#include "common/ui/ProgramFilter.h"

namespace {

// Swallows the auto-repeats of the held key until it is pressed anew.
class KeyEnd : public QObject {
public:
    void Start(int key)
    {
        m_nKey = key;
        m_bLetGo = false;
        m_releasedAt = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (m_nKey == Qt::Key_unknown ||
            (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
            return QObject::eventFilter(watched, event);
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != m_nKey) {
            if (type == QEvent::KeyPress)
                m_nKey = Qt::Key_unknown;  // another key ends the repeats
        } else if (IsRepeat(key)) {
            event->accept();  // no shortcut takes it either
            return true;
        } else if (type == QEvent::KeyRelease) {
            m_bLetGo = true;
            m_releasedAt = key.timestamp();
        } else if (type == QEvent::KeyPress && m_bLetGo) {
            m_nKey = Qt::Key_unknown;  // pressed anew; before it was let go, the press that acted, passed on
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The window marks a repeat; not always on X11, where a repeat is still
    // known by its press coming at the very time of the release before it.
    bool IsRepeat(const QKeyEvent& key) const
    {
        return key.isAutoRepeat() || (key.type() != QEvent::KeyRelease && m_bLetGo && key.timestamp() != 0 &&
                                      key.timestamp() == m_releasedAt);
    }

    int m_nKey = Qt::Key_unknown;
    bool m_bLetGo = false;
    quint64 m_releasedAt = 0;
};

}  // namespace

void EndKeyHere(const QKeyEvent& press)
{
    ProgramFilter<KeyEnd>().Start(press.key());
}
