// A city form printed to a real PDF file through the Qt backend and read
// back with pdfinfo and pdftotext. Without poppler-utils the tests skip.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

#include "tests/forms/FormFixture.h"

class FormPdfTest : public FormTest {
protected:
    void SetUp() override;

    // The printed file's text with its white space folded, once the file is
    // there with that many pages and no word outside the printable area;
    // empty when there is no file (which fails the test).
    QString ReadPrintedPdf(const std::filesystem::path& pdf, int pages);
    // Every expected text is in the file's text; a failure names the file
    // when one is given.
    static void ExpectTexts(const QString& text, const QStringList& expected, const std::string& file = "");
};
