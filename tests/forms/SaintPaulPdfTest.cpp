// The Saint Paul disclosure report printed to a real PDF file through the Qt
// backend, read back with pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include "forms/SaintPaulReport.h"
#include "tests/forms/FormPdfFixture.h"

namespace {

class SaintPaulPdfTest : public FormPdfTest {};

TEST_F(SaintPaulPdfTest, PrintsFourReadablePages)
{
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
    ExpectTexts(ReadPrintedPdf(pdf, 4),
                {"Disclosure Report", "Saint Paul Truth-in-Sale of Housing", "12 Elm Street", "Dana Client",
                 "See page 1 for Rating Key", "BASEMENT/CELLAR", "1. Loose handrail at the basement stairs.", "KITCHEN",
                 "Fiberglass", "IMPORTANT NOTICES", "Page 2 of ___", "Page 4 of ___", "Rev 1/2006"});
}

}  // namespace
