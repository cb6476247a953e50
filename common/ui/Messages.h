// The two message boxes every part of the program shows.
#pragma once

#include "platform/text/CString.h"

// A notice with one OK button, captioned with the application name.
void Alert(const CString& text);

// A yes/no question captioned "Caution", owned by the main window's shown
// view when there is one. True for Yes.
bool Caution(const CString& text);
