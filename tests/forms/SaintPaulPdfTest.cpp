// The Saint Paul disclosure report printed to a real PDF file through the Qt
// backend, read back with pdfinfo and pdftotext.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStandardPaths>

#include "forms/SaintPaulReport.h"
#include "tests/forms/FormFixture.h"
#include "tests/support/PdfWords.h"

namespace {

class SaintPaulPdfTest : public FormTest {};

TEST_F(SaintPaulPdfTest, PrintsFourReadablePages)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    const std::filesystem::path pdf = device.Root() / "saintpaul.pdf";
    ASSERT_TRUE(ChoosePdfPrinter(pdf));
    const int id =
        AddFormInspection(L"St Paul - Truth in Sale", 60, {5, 6, 5, 7, 11, 8, 6, 8, 8, 6, 4, 4, 12, 6, 3, 12});
    SetStep(id, 0, 0, L"Townhouse", L"");
    SetStep(id, 1, 0, L"B - Below reqs", L"Loose handrail at the basement stairs.");
    SetStep(id, 2, 1, L"100", L"");
    SetStep(id, 15, 1, L"Fiberglass", L"");
    CSaintPaulReport form(Options(id));
    form.Print();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_THAT(WordsOutsideThePrintableArea(pdf), ::testing::IsEmpty());

    const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+4\\b"))) << info.toStdString();
    const QString text = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).simplified();
    for (const QString& expected :
         {QString("Disclosure Report"), QString("Saint Paul Truth-in-Sale of Housing"), QString("12 Elm Street"),
          QString("Dana Client"), QString("See page 1 for Rating Key"), QString("BASEMENT/CELLAR"),
          QString("1. Loose handrail at the basement stairs."), QString("KITCHEN"), QString("Fiberglass"),
          QString("IMPORTANT NOTICES"), QString("Page 2 of ___"), QString("Page 4 of ___"), QString("Rev 1/2006")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

}  // namespace
