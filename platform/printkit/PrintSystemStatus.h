// What the print system answered when a job was handed to it. Qt's CUPS
// engine sends the job to libcups as its painter ends and keeps no answer:
// end() succeeds and the printer's state stays Idle even when the queue
// refuses the job or the scheduler has gone. libcups keeps the answer to the
// last request of each thread, so the job's own answer is read on the thread
// that ends the painter, right after it, with anything earlier forgotten
// before.
#pragma once

#include <string>

// Before the job is handed over: what earlier requests of this thread left
// is forgotten, and until an answer comes the job counts as not sent.
void ForgetPrintSystemAnswer();

// After: empty when the print system took the job, else the reason it gave.
std::wstring PrintSystemRefusal();
