#include "platform/printkit/PrintSystemStatus.h"

#include <cups/cups.h>

#include <QString>

// libcups exports the setter of its per-thread answer (its own programs use
// it) without declaring it in a public header.
extern "C" void _cupsSetError(ipp_status_t status, const char* message, int localize);

namespace {

// Status codes below 0x0100 are the successful ones.
constexpr int kFirstUnsuccessfulStatus = 0x0100;
constexpr const char* kNeverSent = "the job was never sent to the print system.";

}  // namespace

void ForgetPrintSystemAnswer()
{
    _cupsSetError(IPP_STATUS_ERROR_INTERNAL, kNeverSent, 0);
}

std::wstring PrintSystemRefusal()
{
    const ipp_status_t status = cupsLastError();
    if (status < kFirstUnsuccessfulStatus)
        return {};
    const char* reason = cupsLastErrorString();
    QString text = QString::fromUtf8(reason ? reason : "").trimmed();
    if (text.isEmpty())
        text = QString::fromUtf8(ippErrorString(status));
    // Without a scheduler libcups's reason is only the connection's error.
    const bool unanswered = status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    if (unanswered && text != QLatin1String(kNeverSent))
        text =
            QStringLiteral("the print system does not answer (%1).").arg(text.endsWith('.') ? text.chopped(1) : text);
    return text.toStdWString();
}
