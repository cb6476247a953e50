// A printer context on the recording device, with an open job and page, for
// tests that draw on the canvas directly.
#pragma once

#include <memory>

#include "platform/printkit/PrintKit.h"
#include "platform/printkit/RecordingDevice.h"

struct RecordedPrinter {
    RecordedPrinter() : device(std::make_shared<RecordingDevice>()), dc(CreatePrinterDC(device)) {}
    ~RecordedPrinter() { PDC_DeleteDC(dc); }
    RecordedPrinter(const RecordedPrinter&) = delete;
    RecordedPrinter& operator=(const RecordedPrinter&) = delete;

    void OpenPage()
    {
        DOCINFO document{20, L"Test", nullptr};
        PDC_StartDoc(dc, &document);
        PDC_StartPage(dc);
    }

    std::shared_ptr<RecordingDevice> device;
    HDC dc;
};
