// The registry's reports (a damaged file kept aside, a folder where the file
// belongs, a failed write) shown to the user in message boxes while the
// program runs. The registry reports while it is locked, so each box waits
// for the event loop; boxes not yet shown go with this object.
#pragma once

#include <QObject>

#include "platform/registry/Registry.h"

class CRegistryNotices {
public:
    CRegistryNotices();
    ~CRegistryNotices();
    CRegistryNotices(const CRegistryNotices&) = delete;
    CRegistryNotices& operator=(const CRegistryNotices&) = delete;

    // Shows the boxes still waiting for the event loop now.
    void ShowWaiting();

private:
    QObject m_context;
    RegistryReportHook m_previous;
};
