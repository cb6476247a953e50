// The page device of a real printer: QPainter on the QPrinter the print
// dialog set up. A PDF printer ("Print to File") writes through QPdfWriter
// into a temporary file beside the target (PdfOutputFile) that replaces it
// only when the document is finished and every byte was written, so a
// thrown-away or failed job leaves no file and an earlier file untouched; a
// CUPS printer is handed the job at its end, or has it aborted. A document
// that does not reach its file or printer (a queue that refuses jobs, a
// scheduler that has gone) is said in FailureText. The kit's
// page is the printable area of each sheet (PageMapping.h).
#pragma once

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>
#include <string>

#include "platform/printkit/PageDevice.h"
#include "platform/printkit/PdfOutputFile.h"

class QtPrinterDevice : public PageDevice {
public:
    explicit QtPrinterDevice(std::unique_ptr<QPrinter> printer);
    ~QtPrinterDevice() override;

    // The printable area at 300 per inch, 24 bits.
    DeviceCaps Caps() const override { return m_caps; }
    const FontMeasure& MeasureFont(const LOGFONT& font) override { return m_fonts.Get(font); }

    bool BeginDocument(const std::wstring& name) override;
    bool BeginSheet() override;
    bool FinishDocument() override;
    void DiscardDocument() override;
    std::wstring FailureText() const override { return m_failure; }

    void DrawText(const TextDrawing& text) override;
    void DrawRectangle(const RECT& corners, const LOGPEN& pen, const LOGBRUSH& brush) override;
    void DrawPolyline(const std::vector<POINT>& points, const LOGPEN& pen) override;
    void DrawPicture(const QImage& image, const QRect& source, const RECT& target) override;

    // The file a PDF printer writes; empty for a real printer.
    QString PdfFileName() const;

private:
    bool BeginPdf(const std::wstring& name);
    bool Drawing() const { return m_painter && m_painter->isActive(); }
    // Keeps why the document failed and lets it go; false.
    bool Fail(const std::wstring& why);
    // The PDF file's failure, or the printer's.
    std::wstring PdfFailure() const;
    std::wstring PrinterFailure(const std::wstring& what) const;
    void Reset();

    std::unique_ptr<QPrinter> m_printer;
    DeviceCaps m_caps;
    std::unique_ptr<PdfOutputFile> m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<QPainter> m_painter;
    bool m_firstSheet = true;
    std::wstring m_failure;
    FontMeasureCache m_fonts;
};
