/*
 * Keeps the registered main window and a callback that finds its shown view.
 */
#include "common/ui/AppWindow.h"

#include <QPointer>
#include <QWidget>

namespace {

// QPointer turns null when the window is destroyed, so no dangling pointer is handed out.
QPointer<QWidget> g_mainWindow;
std::function<QWidget*()> g_activeViewSource;

}  // namespace

void SetAppMainWindow(QWidget* window)
{
    g_mainWindow = window;
}

QWidget* GetAppMainWindow()
{
    return g_mainWindow.data();
}

void SetActiveViewSource(std::function<QWidget*()> source)
{
    g_activeViewSource = std::move(source);
}

QWidget* GetActiveView()
{
    if (!g_mainWindow || !g_activeViewSource)
        return nullptr;
    return g_activeViewSource();
}
