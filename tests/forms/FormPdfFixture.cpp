/*
 * Checks a printed PDF by its page count, its word positions and its text, reading it with
 * command-line tools whose presence SetUp requires before a test body runs.
 */
#include "tests/forms/FormPdfFixture.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

#include "tests/support/PdfWords.h"

void FormPdfTest::SetUp()
{
    FormTest::SetUp();
    if (!PdfToolsInstalled())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
}

QString FormPdfTest::ReadPrintedPdf(const std::filesystem::path& pdf, int pages)
{
    if (!std::filesystem::exists(pdf)) {
        ADD_FAILURE() << "no file " << pdf.filename().string();
        return QString();
    }
    EXPECT_THAT(WordsOutsideThePrintableArea(pdf), ::testing::IsEmpty());
    const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
    // The closing word boundary keeps an expected 4 from matching 40; a mismatch is recorded and
    // the text is still returned.
    EXPECT_TRUE(info.contains(QRegularExpression(QString("Pages:\\s+%1\\b").arg(pages)))) << info.toStdString();
    // Folded white space lets an expected phrase match across column padding and line ends.
    return RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).simplified();
}

void FormPdfTest::ExpectTexts(const QString& text, const QStringList& expected, const std::string& file)
{
    for (const QString& line : expected)
        EXPECT_TRUE(text.contains(line)) << (file.empty() ? "" : file + ": ") << line.toStdString();
}
