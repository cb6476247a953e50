// The page device of a real printer: QPainter on the QPrinter the print
// dialog set up. A PDF printer ("Print to File") writes through QPdfWriter
// into a temporary file beside the target that replaces it only when the
// document is finished, so a thrown-away job leaves no file and an earlier
// file untouched; a CUPS printer is handed the job at its end, or has it
// aborted. The kit's page is the printable area of each sheet (PageMapping.h).
#pragma once

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <memory>

#include "platform/printkit/PageDevice.h"

class QtPrinterDevice : public PageDevice {
public:
    explicit QtPrinterDevice(std::unique_ptr<QPrinter> printer);
    ~QtPrinterDevice() override;

    // The printable area at 300 per inch, 24 bits.
    DeviceCaps Caps() const override { return m_caps; }
    const FontMeasure& MeasureFont(const LOGFONT& font) override { return m_fonts.Get(font); }

    bool BeginDocument(const std::wstring& name) override;
    bool BeginSheet() override;
    void FinishDocument() override;
    void DiscardDocument() override;

    void DrawText(const TextDrawing& text) override;
    void DrawRectangle(const RECT& corners, const LOGPEN& pen, const LOGBRUSH& brush) override;
    void DrawPolyline(const std::vector<POINT>& points, const LOGPEN& pen) override;
    void DrawPicture(const QImage& image, const QRect& source, const RECT& target) override;

    // The file a PDF printer writes; empty for a real printer.
    QString PdfFileName() const;

private:
    bool BeginPdf(const std::wstring& name);
    bool Drawing() const { return m_painter && m_painter->isActive(); }
    void Reset();

    std::unique_ptr<QPrinter> m_printer;
    DeviceCaps m_caps;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<QPainter> m_painter;
    bool m_firstSheet = true;
    FontMeasureCache m_fonts;
};
