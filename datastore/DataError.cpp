#include "datastore/DataError.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

#include "platform/ui/MessageBox.h"

namespace {

thread_local CString t_lastError;

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}  // namespace

void ReportDataError(const CString& text)
{
    t_lastError = text;
    if (OnGuiThread()) {
        MessageBox(nullptr, text, GetApplicationName(), MB_OK | MB_ICONEXCLAMATION);
    } else {
        std::fprintf(stderr, "%s\n", text.ToUtf8().c_str());
    }
}

CString TakeLastDataError()
{
    CString text = t_lastError;
    t_lastError.Empty();
    return text;
}
