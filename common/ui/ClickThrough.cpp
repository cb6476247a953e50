/*
 * Filters mouse events after a press has opened another view, so that the rest of a double-click
 * does not act on that view. EndClickHere records the press through Start; eventFilter then
 * compares the next press with it and swallows or passes it.
 */
#include "common/ui/ClickThrough.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include "common/ui/ProgramFilter.h"

namespace {

// Swallows the presses that would make a double-click of the ending press,
// and the release of such a press.
class ClickEnd : public QObject {
public:
    void Start(const QMouseEvent& press)
    {
        m_bActive = true;
        m_bReleasePending = false;
        m_timestamp = press.timestamp();
        m_globalPosition = press.globalPosition();
        m_button = press.button();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (m_bActive && EndsTheClick(static_cast<const QMouseEvent&>(*event))) {
                // m_bActive stays set until the release, so a press and the double-click event
                // that follows it are both swallowed.
                m_bReleasePending = true;
                return true;
            }
            // A press that does not belong to the ended click disarms the filter and goes through.
            m_bActive = false;
            break;
        case QEvent::MouseButtonRelease:
            // The release of the opening press itself passes, since no press has been swallowed
            // yet.
            if (m_bReleasePending) {
                m_bReleasePending = false;
                m_bActive = false;
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Whether the press is the second of a double-click with the ending one.
    bool EndsTheClick(const QMouseEvent& press) const
    {
        const QStyleHints* hints = QGuiApplication::styleHints();
        const QPointF moved = press.globalPosition() - m_globalPosition;
        // The timestamps are unsigned, so the order is tested before subtracting; an earlier press
        // would wrap to a huge difference.
        return press.button() == m_button && press.timestamp() >= m_timestamp &&
               press.timestamp() - m_timestamp <= static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
               moved.manhattanLength() <= hints->mouseDoubleClickDistance();
    }

    bool m_bActive = false;
    bool m_bReleasePending = false;
    quint64 m_timestamp = 0;
    QPointF m_globalPosition;
    Qt::MouseButton m_button = Qt::NoButton;
};

}  // namespace

void EndClickHere(const QMouseEvent& press)
{
    ProgramFilter<ClickEnd>().Start(press);
}
