// Failed writes are never passed over in silence. On the GUI thread the text
// is shown at once; on any other thread it goes to stderr and is kept for
// the code that started the work, which shows it on the GUI thread.
#pragma once

#include "platform/text/CString.h"

void ReportDataError(const CString& text);
// The last text reported on this thread and not yet taken; then empty.
CString TakeLastDataError();
