// Failed writes are never passed over in silence. On the GUI thread the text
// is shown at once; on any other thread it goes to stderr and is kept for
// the code that started the work, which shows it on the GUI thread.
//
// While a transaction of this thread is open, nothing is shown: the first
// text is kept for the notice of the code that rolls the change back (one
// failed write gives one message), and a text nobody took is shown when the
// thread's last transaction ends.
#pragma once

#include "platform/text/CString.h"

void ReportDataError(const CString& text);
// The last text reported on this thread (in a transaction, the first) and
// not yet taken; then empty.
CString TakeLastDataError();

// Kept by CDbTransaction: reports wait while one of this thread is open.
void BeginHoldingDataErrors();
void EndHoldingDataErrors();
