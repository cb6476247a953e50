// Message boxes with the handheld's flag values and answers. Every box goes
// through the ui hook, so tests script the answers and record the texts.
#pragma once

#include <vector>

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

class QWidget;

// Buttons (low four bits).
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_TYPEMASK = 0xF;
// Icons.
constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_ICONMASK = 0xF0;
// Default button: the first unless one of these says otherwise.
constexpr UINT MB_DEFBUTTON1 = 0x000;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_DEFMASK = 0xF00;
// Modality and placement; accepted and ignored here.
constexpr UINT MB_APPLMODAL = 0x0;
constexpr UINT MB_SETFOREGROUND = 0x10000;
constexpr UINT MB_TOPMOST = 0x40000;

// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows the text in a modal box owned by owner (nullptr: no owner) and returns
// the answer of the button pressed.
int MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags);

// The framework's short form: no owner, captioned with the application name.
int AfxMessageBox(const CString& text, UINT flags = MB_OK);
void SetApplicationName(const CString& name);
CString GetApplicationName();

// The answers of the buttons the flags ask for, left to right.
std::vector<int> MessageBoxAnswers(UINT flags);
// The answer of the first button: what a box without a user gives.
int FirstButtonAnswer(UINT flags);
