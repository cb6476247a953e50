// The Maplewood disclosure report printed to a real PDF file through the Qt
// backend, read back with pdfinfo and pdftotext.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "forms/MaplewoodReport.h"
#include "printing/PrintJob.h"
#include "tests/forms/FormFixture.h"
#include "tests/support/PdfWords.h"

namespace {

class MaplewoodPdfTest : public FormTest {};

TEST_F(MaplewoodPdfTest, PrintsFourReadablePages)
{
    if (!PdfToolsInstalled())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    const std::filesystem::path pdf = device.Root() / "maplewood.pdf";
    ASSERT_TRUE(ChoosePdfPrinter(pdf));
    const int id = AddFormInspection(L"Maplewood", 50, {1, 6, 5, 7, 11, 8, 6, 8, 10, 7, 4, 4, 12, 6, 18, 2, 4});
    SetStep(id, 0, 0, L"Duplex", L"");
    SetStep(id, 1, 0, L"B - Below reqs", L"Loose handrail at the basement stairs.");
    CMaplewoodReport form(Options(id));
    form.Print();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_THAT(WordsOutsideThePrintableArea(pdf), ::testing::IsEmpty());

    const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+4\\b"))) << info.toStdString();
    const QString text = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).simplified();
    for (const QString& expected :
         {QString("DISCLOSURE REPORT"), QString("MAPLEWOOD TRUTH-IN-SALE OF HOUSING"), QString("12 Elm Street"),
          QString("Dana Client"), QString("Sam Agent, Main Street Realty"), QString("BASEMENT/CELLAR"),
          QString("1. Loose handrail at the basement stairs."), QString("KITCHEN"), QString("ENERGY INFORMATION"),
          QString("IMPORTANT NOTICES"), QString("Page 1 of ___"), QString("Page 4 of ___")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

}  // namespace
