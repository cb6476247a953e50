// Both cities' disclosure reports printed to a real PDF file through the Qt
// backend, read back with pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include "forms/MinneapolisReport.h"
#include "tests/forms/FormPdfFixture.h"

namespace {

// Prints one inspection per city on a PDF printer and checks the text read back. A row of the
// table drives each pass: it picks the PDF file, builds the inspection, sets one repair rating,
// prints the form and then looks for the expected wording. The printer has to be chosen before the
// form prints, because the same path is read back afterwards.
class MinneapolisPdfTest : public FormPdfTest {};

TEST_F(MinneapolisPdfTest, BothCitiesPrintTheirReadablePages)
{
    const struct {
        const wchar_t* docType;
        int docTypeID;
        const wchar_t* city;
        std::vector<int> steps;
        const char* file;
        int pages;
        QString title;
    } cities[] = {{L"Minneapolis - Truth in Sale",
                   70,
                   L"Minneapolis",
                   {11, 35, 9, 7, 8, 8, 8, 5, 6, 12, 5, 5, 3, 7},
                   "minneapolis.pdf",
                   6,
                   "MINNEAPOLIS TRUTH-IN-SALE OF HOUSING DISCLOSURE REPORT"},
                  {L"Hopkins Truth in Sale",
                   71,
                   L"Hopkins",
                   {7, 34, 9, 7, 8, 8, 8, 5, 6, 12, 5, 5, 3, 7},
                   "hopkins.pdf",
                   4,
                   "HOPKINS TRUTH-IN-SALE OF HOUSING DISCLOSURE REPORT"}};
    for (const auto& city : cities) {
        const std::filesystem::path pdf = device.Root() / city.file;
        ASSERT_TRUE(ChoosePdfPrinter(pdf));
        const int id = AddFormInspection(city.docType, city.docTypeID, city.steps);
        // Step 0 of category 1 is the form's item 1, so its comment is expected back as "1. Loose
        // handrail at the basement stairs.".
        SetStep(id, 1, 0, L"B:Repair/Replace", L"Loose handrail at the basement stairs.");
        CMinneapolisReport form(Options(id), city.city);
        form.Print();
        const QString text = ReadPrintedPdf(pdf, city.pages);
        QStringList expected = {city.title,          "12 Elm Street", "Dana Client",
                                "EVALUATION CODES:", "Item List",     "1. Loose handrail at the basement stairs.",
                                "KITCHEN",           "ATTIC SPACE",   "LICENSED CONTRACTOR REQUIRED"};
        // Hopkins prints four pages and has no information pages, so these two headings are
        // expected from the six-page form alone.
        if (city.pages == 6)
            expected << "SUPPLEMENTAL CONSUMER INFORMATION"
                     << "Information for Sellers";
        ExpectTexts(text, expected, city.file);
    }
}

}  // namespace
