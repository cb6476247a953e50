#include "platform/printkit/QtPrinterDevice.h"

#include <QPageLayout>

#include "platform/printkit/PageMapping.h"
#include "platform/printkit/QtFontMeasure.h"
#include "platform/printkit/QtPagePainter.h"

QtPrinterDevice::QtPrinterDevice(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer)), m_fonts([](const LOGFONT& font) { return std::make_unique<QtFontMeasure>(font); })
{
    const QSize area =
        PrintableAreaPixels(PdfFileName().isEmpty() ? m_printer->pageLayout() : PdfPageLayout(m_printer->pageLayout()));
    m_caps.horzRes = area.width();
    m_caps.vertRes = area.height();
}

QtPrinterDevice::~QtPrinterDevice()
{
    DiscardDocument();
}

QString QtPrinterDevice::PdfFileName() const
{
    return m_printer->outputFormat() == QPrinter::PdfFormat ? m_printer->outputFileName() : QString();
}

bool QtPrinterDevice::BeginDocument(const std::wstring& name)
{
    Reset();
    m_painter = std::make_unique<QPainter>();
    if (!PdfFileName().isEmpty())
        return BeginPdf(name);
    m_printer->setDocName(QString::fromStdWString(name));
    if (m_painter->begin(m_printer.get()))
        return true;
    Reset();
    return false;
}

bool QtPrinterDevice::BeginPdf(const std::wstring& name)
{
    m_file = std::make_unique<QSaveFile>(PdfFileName());
    if (!m_file->open(QIODevice::WriteOnly)) {
        Reset();
        return false;
    }
    m_pdf = std::make_unique<QPdfWriter>(m_file.get());
    m_pdf->setResolution(kPrintablePixelsPerInch);
    m_pdf->setPageLayout(PdfPageLayout(m_printer->pageLayout()));
    m_pdf->setTitle(QString::fromStdWString(name));
    m_pdf->setCreator(QStringLiteral("Moravel"));
    if (m_painter->begin(m_pdf.get()))
        return true;
    m_file->cancelWriting();
    Reset();
    return false;
}

bool QtPrinterDevice::BeginSheet()
{
    if (!Drawing())
        return false;
    if (!m_firstSheet) {
        auto* device = static_cast<QPagedPaintDevice*>(m_painter->device());
        if (!device->newPage())
            return false;
    }
    m_firstSheet = false;
    const QPaintDevice* device = m_painter->device();
    m_painter->setWorldTransform(PrintableAreaTransform(device->logicalDpiX(), device->logicalDpiY()));
    return true;
}

void QtPrinterDevice::FinishDocument()
{
    if (Drawing()) {
        m_painter->end();
        if (m_file)
            m_file->commit();
    }
    Reset();
}

void QtPrinterDevice::DiscardDocument()
{
    if (Drawing()) {
        if (m_file)
            m_file->cancelWriting();
        else
            m_printer->abort();
        m_painter->end();
    }
    Reset();
}

void QtPrinterDevice::Reset()
{
    m_painter.reset();
    m_pdf.reset();
    m_file.reset();  // an uncommitted temporary file goes with it
    m_firstSheet = true;
}

void QtPrinterDevice::DrawText(const TextDrawing& text)
{
    if (Drawing())
        PaintText(*m_painter, text, static_cast<const QtFontMeasure&>(m_fonts.Get(text.font)).Font());
}

void QtPrinterDevice::DrawRectangle(const RECT& corners, const LOGPEN& pen, const LOGBRUSH& brush)
{
    if (Drawing())
        PaintRectangle(*m_painter, corners, pen, brush);
}

void QtPrinterDevice::DrawPolyline(const std::vector<POINT>& points, const LOGPEN& pen)
{
    if (Drawing())
        PaintPolyline(*m_painter, points, pen);
}

void QtPrinterDevice::DrawPicture(const QImage& image, const QRect& source, const RECT& target)
{
    if (Drawing())
        PaintPicture(*m_painter, image, source, target);
}
