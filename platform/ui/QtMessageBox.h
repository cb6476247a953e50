// The Qt box for a handheld message box, built apart from showing it.
#pragma once

#include <QMessageBox>
#include <memory>

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

// A box with the icon, buttons, default and escape
// buttons the flags ask for, and the text as plain text.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags);

// The handheld answer of a standard button; IDCANCEL for any other.
int AnswerOfButton(QMessageBox::StandardButton button);
QMessageBox::StandardButton ButtonOfAnswer(int answer);
