// The end of the road for errors the program cannot recover from.
#pragma once

#include "platform/text/CString.h"

// Shows the text in a stop-icon message box with an OK button, writes it to
// stderr too, and ends the process at once with exit code 1: no clean-up, no
// further message.
[[noreturn]] void FatalStop(const CString& text, const CString& caption);
