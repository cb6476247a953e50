// The Texas major systems report printed to a real PDF file through the Qt
// backend, read back with pdfinfo and pdftotext.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "forms/TexasMajorSystemsReport.h"
#include "tests/forms/FormFixture.h"
#include "tests/support/PdfWords.h"

namespace {

class TexasMajorSystemsPdfTest : public FormTest {};

TEST_F(TexasMajorSystemsPdfTest, CoverAndTwoSectionPagesAreReadable)
{
    if (!PdfToolsInstalled())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    const std::filesystem::path pdf = device.Root() / "texas-major-systems.pdf";
    ASSERT_TRUE(ChoosePdfPrinter(pdf));
    const int id = AddInspection(3);
    const int category = AddCategory(id, L"1", L"Texas");
    StepRow slab(L"01", L"Slab", L"R Repair", L"Cracked at the garage.");
    slab.majorSystem = L"1A Foundation";
    AddStep(category, slab);
    StepRow panel(L"02", L"Panel", L"I Inspected", L"Labelled.");
    panel.majorSystem = L"2A Service";
    AddStep(category, panel);
    CTexasMajorSystemsReport report(Options(id));
    report.Print();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_THAT(WordsOutsideThePrintableArea(pdf), ::testing::IsEmpty());

    const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\b"))) << info.toStdString();
    const QString text = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).simplified();
    for (const QString& expected :
         {QString("PROPERTY INSPECTION REPORT"), QString("Dana Client"), QString("Report Identification"),
          QString("I. STRUCTURAL SYSTEMS"), QString("Foundation"), QString("Cracked at the garage."),
          QString("II. ELECTRICAL SYSTEMS"), QString("Service Entrance and Panels"), QString("Page 2")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

}  // namespace
