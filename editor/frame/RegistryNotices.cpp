/*
 * Hooks into the registry's reports for as long as this object lives, turning each into a queued
 * call on m_context that opens a message box.
 */
#include "editor/frame/RegistryNotices.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/ui/MessageBox.h"

CRegistryNotices::CRegistryNotices()
{
    m_previous = SetRegistryReportHook([this](const CString& text) {
        QMetaObject::invokeMethod(
            &m_context, [text] { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); }, Qt::QueuedConnection);
    });
}

void CRegistryNotices::ShowWaiting()
{
    // Delivers the calls queued for m_context at once, so they show even where no event loop will
    // run.
    QCoreApplication::sendPostedEvents(&m_context, QEvent::MetaCall);
}

CRegistryNotices::~CRegistryNotices()
{
    // Members are destroyed after this body, so the earlier hook is back before m_context goes.
    SetRegistryReportHook(m_previous);
}
