// The object behind an HDC (kit internal): the selected font, pen, brush and
// bitmap, the text colour, and for a printer the print job with its
// tolerant page rules:
// - StartPage while a page is open ends that page first;
// - drawing while a job is open but no page is (after EndPage, or before
//   the first StartPage) opens a new page;
// - EndPage with no page open, and EndDoc or AbortDoc with no job, do nothing;
// - a page that was started is a sheet, even when nothing was drawn on it;
// - a job that ends with no page at all never reaches the device: no file,
//   no sheet; AbortDoc, a new StartDoc over an open job and deleting the
//   context discard an open job;
// - EndDoc fails when the device failed the job (its output could not be
//   made, a sheet begun, or the document finished): JobFailure says why.
#pragma once

#include <memory>
#include <string>

#include "platform/printkit/GdiObject.h"
#include "platform/printkit/GdiTypes.h"
#include "platform/printkit/PageDevice.h"

class DeviceContext {
public:
    enum class Kind { Printer, Memory };

    struct Selection {
        HGDIOBJ handle = nullptr;
        std::shared_ptr<const GdiObject> object;
    };

    // A memory context may have no device (compatible with no printer).
    DeviceContext(Kind kind, std::shared_ptr<PageDevice> device);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Kind GetKind() const { return m_kind; }
    PageDevice* Device() const { return m_device.get(); }
    const std::shared_ptr<PageDevice>& SharedDevice() const { return m_device; }
    DeviceCaps Caps() const;

    Selection font;
    Selection pen;
    Selection brush;
    Selection bitmap;
    COLORREF textColor = 0;

    // Job id above 0; 0 for a memory context.
    int StartDoc(const std::wstring& name);
    bool StartPage();
    bool EndPage();
    // False with no job open, or when the device failed the job.
    bool EndDoc();
    bool AbortDoc();
    // Why the last job EndDoc ended failed, naming its file or printer;
    // empty after one that did not, or when the device cannot say.
    const std::wstring& JobFailure() const { return m_jobFailure; }
    // The sheet a drawing call lands on, opening a page when needed; 0 when
    // nothing may be drawn (no job, a memory context, a failed device).
    int SheetForDrawing();
    // The open page's sheet number, 0 when none is open.
    int OpenSheet() const { return m_job.pageOpen ? m_job.sheets : 0; }

    void Trace(const KitCall& call) const;

private:
    struct Job {
        bool open = false;
        bool begun = false;
        bool failed = false;
        bool pageOpen = false;
        int sheets = 0;
        std::wstring name;
    };

    bool BeginSheet();
    void Discard();

    Kind m_kind;
    std::shared_ptr<PageDevice> m_device;
    Job m_job;
    std::wstring m_jobFailure;
};

HDC AddDeviceContext(std::shared_ptr<DeviceContext> context);
std::shared_ptr<DeviceContext> FindDeviceContext(HDC dc);
// The context leaves the table; it is destroyed once nothing uses it.
bool RemoveDeviceContext(HDC dc);
// Every context, before the application ends (open jobs are discarded).
void RemoveAllDeviceContexts();
