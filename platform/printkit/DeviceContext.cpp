/*
 * Runs print jobs on a page device and keeps the table that maps HDC values to contexts. StartDoc
 * only records a job; the device first hears of it when BeginSheet opens a page, called by
 * StartPage or by SheetForDrawing. EndDoc then finishes or discards the document, while Discard
 * drops the job for AbortDoc, a new StartDoc and the destructor.
 */
#include "platform/printkit/DeviceContext.h"

#include <vector>

#include "platform/printkit/GdiObjects.h"
#include "platform/printkit/HandleTable.h"

namespace {

HandleTable<DeviceContext>& Contexts()
{
    static HandleTable<DeviceContext> table;
    return table;
}

DeviceContext::Selection Stock(int id)
{
    const HGDIOBJ handle = GetStockObject(id);
    return {handle, FindGdiObject(handle)};
}

}  // namespace

DeviceContext::DeviceContext(Kind kind, std::shared_ptr<PageDevice> device)
    : font(Stock(SYSTEM_FONT)), pen(Stock(BLACK_PEN)), brush(Stock(WHITE_BRUSH)), m_kind(kind),
      m_device(std::move(device))
{
}

DeviceContext::~DeviceContext()
{
    Discard();
}

DeviceCaps DeviceContext::Caps() const
{
    return m_device ? m_device->Caps() : DeviceCaps{};
}

// A job opens only on a printer context with a device, which lets the other job methods use
// m_device unchecked while a job is open. The id counter is shared by all contexts.
int DeviceContext::StartDoc(const std::wstring& name)
{
    static int lastJobId = 0;
    if (m_kind != Kind::Printer || !m_device)
        return 0;
    Discard();
    m_job = Job{};
    m_job.open = true;
    m_job.name = name;
    return ++lastJobId;
}

bool DeviceContext::BeginSheet()
{
    if (!m_job.open || m_job.failed)
        return false;
    if (!m_job.begun) {
        // Set before the call, so that a failed BeginDocument is still followed by
        // DiscardDocument.
        m_job.begun = true;
        m_job.failed = !m_device->BeginDocument(m_job.name);
    }
    if (!m_job.failed)
        m_job.failed = !m_device->BeginSheet();
    // The failure lasts until the job ends: later calls return at the first test.
    if (m_job.failed)
        return false;
    ++m_job.sheets;
    m_job.pageOpen = true;
    return true;
}

bool DeviceContext::StartPage()
{
    EndPage();
    return BeginSheet();
}

bool DeviceContext::EndPage()
{
    // The device is not told; only the flag changes, and the next drawing opens a new sheet.
    const bool wasOpen = m_job.pageOpen;
    m_job.pageOpen = false;
    return wasOpen;
}

bool DeviceContext::EndDoc()
{
    if (!m_job.open)
        return false;
    // Stays true for a job without pages, so ending one succeeds.
    bool taken = true;
    if (m_job.begun && !m_job.failed) {
        taken = m_device->FinishDocument();
    } else if (m_job.begun) {
        m_device->DiscardDocument();
        taken = false;
    }
    m_jobFailure = taken ? std::wstring() : m_device->FailureText();
    m_job = Job{};
    return taken;
}

bool DeviceContext::AbortDoc()
{
    const bool wasOpen = m_job.open;
    Discard();
    return wasOpen;
}

void DeviceContext::Discard()
{
    if (m_job.open && m_job.begun)
        m_device->DiscardDocument();
    m_job = Job{};
}

int DeviceContext::SheetForDrawing()
{
    if (!m_job.open || (!m_job.pageOpen && !BeginSheet()))
        return 0;
    return m_job.sheets;
}

void DeviceContext::Trace(const KitCall& call) const
{
    if (m_kind == Kind::Printer && m_device)
        m_device->Trace(call);
}

HDC AddDeviceContext(std::shared_ptr<DeviceContext> context)
{
    return ToHandle<HDC>(Contexts().Add(std::move(context)));
}

std::shared_ptr<DeviceContext> FindDeviceContext(HDC dc)
{
    return Contexts().Find(FromHandle(dc));
}

bool RemoveDeviceContext(HDC dc)
{
    return Contexts().Remove(FromHandle(dc)) != nullptr;
}

void RemoveAllDeviceContexts()
{
    // The ids are collected first because removing entries during ForEach would invalidate its
    // iterator.
    std::vector<std::uintptr_t> ids;
    Contexts().ForEach([&](std::uintptr_t id, const DeviceContext&) { ids.push_back(id); });
    for (std::uintptr_t id : ids)
        Contexts().Remove(id);
}
