// Both cities' time-of-sale forms printed to a real PDF file through the Qt
// backend, read back with pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include "forms/CityEvalReport.h"
#include "tests/forms/FormPdfFixture.h"

namespace {

// Each city's form is printed into a real PDF for a prepared inspection, and the file's text is
// then read back and searched. The printer has to be chosen before the form prints, and the
// read-back expects exactly two pages.
class CityEvalPdfTest : public FormPdfTest {};

TEST_F(CityEvalPdfTest, BothCitiesPrintTwoReadablePages)
{
    const struct {
        const wchar_t* docType;
        int docTypeID;
        // Step counts by category; the first and seventh entries differ between the two cities.
        std::vector<int> steps;
        const char* file;
        QString heading;
    } cities[] = {{L"Bloomington", 40, {2, 19, 12, 12, 3, 9, 7, 2, 6}, "bloomington.pdf", "Bloomington, Minnesota"},
                  {L"So. St. Paul", 41, {4, 19, 12, 12, 3, 9, 8, 2, 6}, "south-st-paul.pdf", "City of South St. Paul"}};
    for (const auto& city : cities) {
        const std::filesystem::path pdf = device.Root() / city.file;
        ASSERT_TRUE(ChoosePdfPrinter(pdf));
        const int id = AddFormInspection(city.docType, city.docTypeID, city.steps);
        // This one step feeds two expectations: its comment must be readable in the file, and its
        // H rating turns the hazard answer into "(YES)".
        SetStep(id, 1, 0, L"H - Hazardous", L"Loose railing at the basement stairs.");
        CCityEvalReport form(Options(id), city.docType);
        form.Print();
        ExpectTexts(ReadPrintedPdf(pdf, 2),
                    {city.heading, "TIME-OF-SALE HOUSING", "EVALUATION REPORT", "NOTICE - READ ENTIRE REPORT CAREFULLY",
                     "12 Elm Street", "Dana Client", "INTERIOR: Basement", "Loose railing at the basement stairs.",
                     "GARAGE", "(YES)", "Page 1 of 2", "Page 2 of 2"},
                    city.file);
    }
}

}  // namespace
