/*
 * Reports an error on stderr and in a message box, then ends the process.
 */
#include "platform/ui/FatalStop.h"

#include <cstdio>
#include <cstdlib>

#include "platform/ui/MessageBox.h"

void FatalStop(const CString& text, const CString& caption)
{
    // Written before the box, which blocks until it is answered.
    std::fprintf(stderr, "%s\n", text.ToUtf8().c_str());
    std::fflush(stderr);
    MessageBox(nullptr, text, caption, MB_OK | MB_ICONHAND);
    std::_Exit(EXIT_FAILURE);
}
