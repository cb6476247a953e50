/*
 * Runs a print job as a sequence of BeginDocument, BeginSheet with its drawings, then
 * FinishDocument or DiscardDocument. One painter serves both outputs: it is opened on a QPdfWriter
 * over a PdfOutputFile when a PDF name is set, and on the QPrinter itself otherwise. Drawing calls
 * do nothing unless that painter is active. Failures while starting, paging or finishing go
 * through Fail, which keeps the reason and discards the job.
 */
#include "platform/printkit/QtPrinterDevice.h"

#include <QPageLayout>

#include "platform/printkit/PageMapping.h"
#include "platform/printkit/PrintSystemStatus.h"
#include "platform/printkit/QtFontMeasure.h"
#include "platform/printkit/QtPagePainter.h"

QtPrinterDevice::QtPrinterDevice(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer)), m_fonts([](const LOGFONT& font) { return std::make_unique<QtFontMeasure>(font); })
{
    // The PDF case measures the same adjusted layout that BeginPdf gives the writer, so the caps
    // the caller lays out by match the page that is written.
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
    m_failure.clear();
    m_painter = std::make_unique<QPainter>();
    if (!PdfFileName().isEmpty())
        return BeginPdf(name);
    m_printer->setDocName(QString::fromStdWString(name));
    if (m_painter->begin(m_printer.get()))
        return true;
    return Fail(PrinterFailure(L"could not start the document"));
}

bool QtPrinterDevice::BeginPdf(const std::wstring& name)
{
    m_file = std::make_unique<PdfOutputFile>(PdfFileName());
    // The file has to be open before the painter begins, since the writer sends its output into
    // it.
    if (!m_file->Open())
        return Fail(PdfFailure());
    m_pdf = std::make_unique<QPdfWriter>(m_file.get());
    m_pdf->setResolution(kPrintablePixelsPerInch);
    m_pdf->setPageLayout(PdfPageLayout(m_printer->pageLayout()));
    m_pdf->setTitle(QString::fromStdWString(name));
    m_pdf->setCreator(QStringLiteral("Moravel"));
    if (m_painter->begin(m_pdf.get()))
        return true;
    return Fail(PdfFailure());
}

bool QtPrinterDevice::BeginSheet()
{
    if (!Drawing())
        return false;
    // Beginning the painter already opened the first page, so a new one is asked for from the
    // second sheet on; otherwise the job would start with a blank sheet.
    if (!m_firstSheet) {
        // The cast holds because the painter is begun on a QPrinter or a QPdfWriter, and both are
        // paged devices.
        auto* device = static_cast<QPagedPaintDevice*>(m_painter->device());
        if (!device->newPage())
            return Fail(m_file ? PdfFailure() : PrinterFailure(L"could not start a new sheet"));
    }
    m_firstSheet = false;
    const QPaintDevice* device = m_painter->device();
    // Taken from the device's own resolution, as the PDF writer is set to the kit's pixels per
    // inch while a printer keeps its own.
    m_painter->setWorldTransform(PrintableAreaTransform(device->logicalDpiX(), device->logicalDpiY()));
    return true;
}

bool QtPrinterDevice::FinishDocument()
{
    if (m_file) {
        // Ending the painter writes the rest of a PDF into its file.
        if (!(Drawing() && m_painter->end()) || !m_file->Commit())
            return Fail(PdfFailure());
    } else {
        // Ending the painter hands the job to the print system, whose answer
        // only libcups knows.
        ForgetPrintSystemAnswer();
        const bool ended = Drawing() && m_painter->end();
        const std::wstring refusal = ended ? PrintSystemRefusal() : std::wstring();
        if (!ended || m_printer->printerState() == QPrinter::Error)
            return Fail(PrinterFailure(L"did not take the document"));
        if (!refusal.empty())
            return Fail(PrinterFailure(L"did not take the document: " + refusal));
    }
    Reset();
    return true;
}

void QtPrinterDevice::DiscardDocument()
{
    // Once the painter has ended, as when the print system refused the job, there is nothing left
    // to abort and only the reset remains.
    if (Drawing()) {
        if (!m_file)
            m_printer->abort();
        m_painter->end();
    }
    Reset();  // the temporary file of a PDF goes with it
}

bool QtPrinterDevice::Fail(const std::wstring& why)
{
    // The caller built this text while m_file still existed, as PdfFailure reads it. Reset leaves
    // m_failure alone, so FailureText can still give it until the next BeginDocument.
    m_failure = why;
    DiscardDocument();
    return false;
}

std::wstring QtPrinterDevice::PdfFailure() const
{
    std::wstring why = m_file ? m_file->ErrorText() : std::wstring();
    if (why.empty())
        why = L"Could not write \"" + PdfFileName().toStdWString() + L"\": the PDF writer did not finish the document.";
    return why + L" Any earlier file of that name is left as it was.";
}

std::wstring QtPrinterDevice::PrinterFailure(const std::wstring& what) const
{
    const std::wstring said = L"The printer \"" + m_printer->printerName().toStdWString() + L"\" " + what;
    // A refusal that already ends in a full stop does not get a second one.
    return said.back() == L'.' ? said : said + L".";
}

void QtPrinterDevice::Reset()
{
    // Users go before what they use: the painter draws on the PDF writer, and the writer writes
    // into the file.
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
