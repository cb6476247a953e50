// The Florida and the NPMA-33 termite forms printed to real PDF files through
// the Qt backend, read back with pdfinfo and pdftotext.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "forms/FloridaWdoReport.h"
#include "forms/WdiReport.h"
#include "printing/PrintJob.h"
#include "tests/forms/FormFixture.h"
#include "tests/support/PdfWords.h"

namespace {

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class TermitePdfTest : public FormTest {
protected:
    // Prints the form to a PDF file and returns its text; the page count in pages.
    template <typename Form>
    QString PrintToPdf(int inspectionID, const char* file, int copies, QString& info)
    {
        const std::filesystem::path pdf = device.Root() / file;
        EXPECT_TRUE(ChoosePdfPrinter(pdf));
        PrintOptions& options = Options(inspectionID);
        options.copies = copies;
        Form form(options);
        form.Print();
        EXPECT_TRUE(std::filesystem::exists(pdf)) << file;
        EXPECT_THAT(WordsOutsideThePrintableArea(pdf), ::testing::IsEmpty());
        info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
        return RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).simplified();
    }
};

TEST_F(TermitePdfTest, BothFormsPrintReadablePages)
{
    if (!PdfToolsInstalled())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";

    const int florida = AddFormInspection(L"FL Termite", 80, {4, 17});
    SetStep(florida, 1, 15, L"", L"Old damage at the rear door frame.");
    QString info;
    QString text = PrintToPdf<CFloridaWdoReport>(florida, "florida.pdf", 2, info);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\b"))) << info.toStdString();
    for (const QString& expected :
         {QString("WOOD DESTROYING ORGANISMS INSPECTION REPORT"), QString("Section 482.226, Florida Statutes"),
          QString("SCOPE OF INSPECTION"), QString("REPORT OF FINDINGS:"), QString("Old damage at the rear door frame."),
          QString("12 Elm Street"), QString("DACS 13645, Rev. 02-04")})
        EXPECT_TRUE(text.contains(expected)) << "florida: " << expected.toStdString();

    const int wdi = AddFormInspection(L"Termite", 81, {5, 1, 1, 9, 2});
    SetStep(wdi, 4, 0, L"", L"Graph of the crawl space attached.");
    text = PrintToPdf<CWdiReport>(wdi, "npma-33.pdf", 3, info);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\b"))) << info.toStdString();
    for (const QString& expected :
         {QString("Wood Destroying Insect Infestation Report"), QString("Section I. General Information"),
          QString("Section IV. Obstructions"), QString("24. Duct work, plumbing, and/or wiring"),
          QString("Graph of the crawl space attached."), QString("Important Consumer Information Regarding"),
          QString("Form NPMA-33"), QString("Page 1 of 2"), QString("Page 2 of 2")})
        EXPECT_TRUE(text.contains(expected)) << "npma-33: " << expected.toStdString();
    // Page 1 keeps its foot within the 10.5 in a Letter printer can print.
    EXPECT_EQ(text.count("Form NPMA-33"), 2) << "the notice on both pages";
    EXPECT_THAT(MessageTexts(), ::testing::IsEmpty());
}

}  // namespace
