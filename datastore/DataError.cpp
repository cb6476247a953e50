/*
 * Keeps one error text per thread and decides whether it is shown at once or held. While the count
 * in t_holding is above zero, ReportDataError only stores the first text. The last
 * EndHoldingDataErrors then shows it, unless TakeLastDataError has fetched it before.
 */
#include "datastore/DataError.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

#include "platform/ui/MessageBox.h"

namespace {

thread_local CString t_lastError;
thread_local int t_holding = 0;     // open transactions of this thread
thread_local bool t_bHeld = false;  // t_lastError is waiting to be shown

bool OnGuiThread()
{
    // Without an application object no thread counts as the GUI thread, so the text goes to stderr
    // and no box is opened.
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void Show(const CString& text)
{
    if (OnGuiThread())
        MessageBox(nullptr, text, GetApplicationName(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void ReportDataError(const CString& text)
{
    if (!OnGuiThread())
        std::fprintf(stderr, "%s\n", text.ToUtf8().c_str());
    if (t_holding > 0) {
        if (t_bHeld)
            return;  // the first failure is the one that counts
        t_lastError = text;
        t_bHeld = true;
        return;
    }
    t_lastError = text;
    Show(text);
}

CString TakeLastDataError()
{
    CString text = t_lastError;
    t_lastError.Empty();
    // Inside a transaction this also makes room for the next report to be held.
    t_bHeld = false;
    return text;
}

void BeginHoldingDataErrors()
{
    ++t_holding;
}

void EndHoldingDataErrors()
{
    // Nested transactions count up and down, so only the outermost end shows the text.
    if (t_holding > 0 && --t_holding == 0 && t_bHeld) {
        t_bHeld = false;
        Show(t_lastError);
    }
}
