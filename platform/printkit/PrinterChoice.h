// Which printer the kit prints to. PDC_PrintDlg shows the print dialog
// through the ui hook on a QPrinter set to US Letter; when accepted, the
// printer (a CUPS queue or a PDF file) becomes the kit's chosen printer, and
// the context of the one chosen before is deleted.
#pragma once

#include <memory>

class PageDevice;

// Test hook: while set, an accepted print dialog gives a context on this
// device instead of the QPrinter the dialog set up. nullptr ends it.
void SetPrintDeviceOverride(std::shared_ptr<PageDevice> device);

class ScopedPrintDeviceOverride {
public:
    explicit ScopedPrintDeviceOverride(std::shared_ptr<PageDevice> device)
    {
        SetPrintDeviceOverride(std::move(device));
    }
    ~ScopedPrintDeviceOverride() { SetPrintDeviceOverride(nullptr); }
    ScopedPrintDeviceOverride(const ScopedPrintDeviceOverride&) = delete;
    ScopedPrintDeviceOverride& operator=(const ScopedPrintDeviceOverride&) = delete;
};
