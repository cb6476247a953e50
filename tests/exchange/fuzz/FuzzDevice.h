// What every libFuzzer target here starts with: the offscreen application,
// message boxes answered with OK and kept, and a temporary device folder
// holding copies of the starter databases.
#pragma once

#include "platform/text/CString.h"

// Once, from LLVMFuzzerInitialize.
void StartFuzzDevice(int* argc, char*** argv);
// The text of the last message box since the last call; empty when none.
CString TakeLastMessage();
// Whether a text the user reads holds a control character other than the
// carriage returns and line feeds that break its lines.
bool HoldsUnreadableCharacter(const CString& text);
