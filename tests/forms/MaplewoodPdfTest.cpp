// The Maplewood disclosure report printed to a real PDF file through the Qt
// backend, read back with pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include "forms/MaplewoodReport.h"
#include "tests/forms/FormPdfFixture.h"

namespace {

class MaplewoodPdfTest : public FormPdfTest {};

TEST_F(MaplewoodPdfTest, PrintsFourReadablePages)
{
    const std::filesystem::path pdf = device.Root() / "maplewood.pdf";
    ASSERT_TRUE(ChoosePdfPrinter(pdf));
    const int id = AddFormInspection(L"Maplewood", 50, {1, 6, 5, 7, 11, 8, 6, 8, 10, 7, 4, 4, 12, 6, 18, 2, 4});
    SetStep(id, 0, 0, L"Duplex", L"");
    SetStep(id, 1, 0, L"B - Below reqs", L"Loose handrail at the basement stairs.");
    CMaplewoodReport form(Options(id));
    form.Print();
    ExpectTexts(ReadPrintedPdf(pdf, 4),
                {"DISCLOSURE REPORT", "MAPLEWOOD TRUTH-IN-SALE OF HOUSING", "12 Elm Street", "Dana Client",
                 "Sam Agent, Main Street Realty", "BASEMENT/CELLAR", "1. Loose handrail at the basement stairs.",
                 "KITCHEN", "ENERGY INFORMATION", "IMPORTANT NOTICES", "Page 1 of ___", "Page 4 of ___"});
}

}  // namespace
