// The program's main window and the view it shows, as the main frame
// registers them, for helpers that need an owner for their windows.
#pragma once

#include <functional>

class QWidget;

// The main frame registers itself once it exists; nullptr takes it back.
void SetAppMainWindow(QWidget* window);
// Nullptr until a main window is registered, and after it is destroyed.
QWidget* GetAppMainWindow();

// How to find the view the main window shows; an empty function: none.
void SetActiveViewSource(std::function<QWidget*()> source);
// The shown view of the registered main window; nullptr when there is none.
QWidget* GetActiveView();
