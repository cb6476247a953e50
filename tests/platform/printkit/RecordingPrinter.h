// A printer context on a fresh recording device, deleted with the fixture.
#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "platform/printkit/PrintKit.h"
#include "platform/printkit/RecordingDevice.h"

class RecordingPrinterTest : public ::testing::Test {
protected:
    ~RecordingPrinterTest() override
    {
        for (HGDIOBJ object : m_objects)
            DeleteObject(object);
        PDC_DeleteDC(dc);
    }

    // A font of that character height (-lfHeight) selected into the context.
    HFONT SelectFont(int height, const wchar_t* face = L"Times New Roman", LONG weight = FW_NORMAL)
    {
        LOGFONT description;
        description.lfHeight = -height;
        description.lfWeight = weight;
        wcsncpy(description.lfFaceName, face, LF_FACESIZE - 1);
        const HFONT font = CreateFontIndirect(&description);
        m_objects.push_back(font);
        PDC_SelectObject(dc, font);
        return font;
    }

    void StartJob()
    {
        DOCINFO document{20, L"Print Inspection", nullptr};
        ASSERT_GT(PDC_StartDoc(dc, &document), 0);
    }

    // Draws the text at (left, top) in a wide rectangle.
    int Text(const wchar_t* text, int left = 0, int top = 0, UINT format = DT_NOPREFIX)
    {
        RECT rect{left, top, left + 2000, top + 100};
        return PDC_DrawText(dc, text, -1, &rect, format);
    }

    std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();
    HDC dc = CreatePrinterDC(device);

private:
    std::vector<HGDIOBJ> m_objects;
};
