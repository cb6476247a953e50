// The Texas property inspection report printed to a real PDF file through
// the Qt backend, read back with pdfinfo and pdftotext.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "datastore/OptionsTable.h"
#include "forms/TexasInspectionReport.h"
#include "tests/forms/FormFixture.h"
#include "tests/support/PdfWords.h"

namespace {

class TexasInspectionPdfTest : public FormTest {};

TEST_F(TexasInspectionPdfTest, CoverStepsCommentsAndAPictureAreReadable)
{
    if (!PdfToolsInstalled())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    const std::filesystem::path pdf = device.Root() / "texas-inspection.pdf";
    ASSERT_TRUE(ChoosePdfPrinter(pdf));
    GetOptions()->LegalText = L"This report is for the client named above.";
    GetOptions()->FooterText = L"Inspected by a licensed inspector - 100% of the visible items";
    WritePicture("My Documents/roof.jpg", 1200, 900);
    const int id = AddInspection(3, L"Weather: sunny, 80 degrees.");
    const int roof = AddCategory(id, L"1", L"Roof", L"Viewed from the ground with binoculars.");
    AddStep(roof, StepRow(L"01", L"Covering", L"R Repair",
                          L"Worn shingles at the ridge. "
                          L"***Path=\\My Documents\\roof.jpg;Scaling=100***"));
    AddStep(roof, StepRow(L"02", L"Flashing", L"I Inspected", L"Sealed."));
    const int attic = AddCategory(id, L"2", L"Attic");
    AddStep(attic, StepRow(L"01", L"Insulation", L"NI Not inspected", L"No access."));
    CTexasInspectionReport report(Options(id));
    report.Print();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_THAT(WordsOutsideThePrintableArea(pdf), ::testing::IsEmpty());

    const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\b"))) << info.toStdString();
    const QString text = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).simplified();
    for (const QString& expected :
         {QString("PROPERTY INSPECTION REPORT"), QString("Dana Client"), QString("Weather: sunny, 80 degrees."),
          QString("Page 1 of ___"), QString("REI 7A-0"), QString("Report Identification"), QString("Roof"),
          QString("Viewed from the ground with binoculars."), QString("Covering"),
          QString("Worn shingles at the ridge."), QString("Attic"), QString("No access."), QString("Page 2"),
          QString("Page 3"), QString("100% of the visible items")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    EXPECT_FALSE(text.contains("***")) << "picture tags are not printed";
}

}  // namespace
