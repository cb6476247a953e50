// Both cities' time-of-sale forms printed to a real PDF file through the Qt
// backend, read back with pdfinfo and pdftotext.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "forms/CityEvalReport.h"
#include "printing/PrintJob.h"
#include "tests/forms/FormFixture.h"
#include "tests/support/PdfWords.h"

namespace {

class CityEvalPdfTest : public FormTest {};

TEST_F(CityEvalPdfTest, BothCitiesPrintTwoReadablePages)
{
    if (!PdfToolsInstalled())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    const struct {
        const wchar_t* docType;
        int docTypeID;
        std::vector<int> steps;
        const char* file;
        QString heading;
    } cities[] = {{L"Bloomington", 40, {2, 19, 12, 12, 3, 9, 7, 2, 6}, "bloomington.pdf", "Bloomington, Minnesota"},
                  {L"So. St. Paul", 41, {4, 19, 12, 12, 3, 9, 8, 2, 6}, "south-st-paul.pdf", "City of South St. Paul"}};
    for (const auto& city : cities) {
        const std::filesystem::path pdf = device.Root() / city.file;
        ASSERT_TRUE(ChoosePdfPrinter(pdf));
        const int id = AddFormInspection(city.docType, city.docTypeID, city.steps);
        SetStep(id, 1, 0, L"H - Hazardous", L"Loose railing at the basement stairs.");
        CCityEvalReport form(Options(id), city.docType);
        form.Print();
        ASSERT_TRUE(std::filesystem::exists(pdf)) << city.file;
        EXPECT_THAT(WordsOutsideThePrintableArea(pdf), ::testing::IsEmpty());

        const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\b"))) << info.toStdString();
        const QString text = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).simplified();
        for (const QString& expected :
             {city.heading, QString("TIME-OF-SALE HOUSING"), QString("EVALUATION REPORT"),
              QString("NOTICE - READ ENTIRE REPORT CAREFULLY"), QString("12 Elm Street"), QString("Dana Client"),
              QString("INTERIOR: Basement"), QString("Loose railing at the basement stairs."), QString("GARAGE"),
              QString("(YES)"), QString("Page 1 of 2"), QString("Page 2 of 2")})
            EXPECT_TRUE(text.contains(expected)) << city.file << ": " << expected.toStdString();
    }
}

}  // namespace
