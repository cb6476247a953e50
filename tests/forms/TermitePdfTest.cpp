// The Florida and the NPMA-33 termite forms printed to real PDF files through
// the Qt backend, read back with pdfinfo and pdftotext.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "forms/FloridaWdoReport.h"
#include "forms/WdiReport.h"
#include "tests/forms/FormPdfFixture.h"

namespace {

class TermitePdfTest : public FormPdfTest {
protected:
    // Prints the form to a PDF file of that many pages and returns its text.
    template <typename Form>
    QString PrintToPdf(int inspectionID, const char* file, int copies, int pages)
    {
        const std::filesystem::path pdf = device.Root() / file;
        EXPECT_TRUE(ChoosePdfPrinter(pdf));
        PrintOptions& options = Options(inspectionID);
        options.copies = copies;
        Form form(options);
        form.Print();
        return ReadPrintedPdf(pdf, pages);
    }
};

TEST_F(TermitePdfTest, BothFormsPrintReadablePages)
{
    const int florida = AddFormInspection(L"FL Termite", 80, {4, 17});
    SetStep(florida, 1, 15, L"", L"Old damage at the rear door frame.");
    ExpectTexts(PrintToPdf<CFloridaWdoReport>(florida, "florida.pdf", 2, 2),
                {"WOOD DESTROYING ORGANISMS INSPECTION REPORT", "Section 482.226, Florida Statutes",
                 "SCOPE OF INSPECTION", "REPORT OF FINDINGS:", "Old damage at the rear door frame.", "12 Elm Street",
                 "DACS 13645, Rev. 02-04"},
                "florida");

    const int wdi = AddFormInspection(L"Termite", 81, {5, 1, 1, 9, 2});
    SetStep(wdi, 4, 0, L"", L"Graph of the crawl space attached.");
    const QString text = PrintToPdf<CWdiReport>(wdi, "npma-33.pdf", 3, 2);
    ExpectTexts(text,
                {"Wood Destroying Insect Infestation Report", "Section I. General Information",
                 "Section IV. Obstructions", "24. Duct work, plumbing, and/or wiring",
                 "Graph of the crawl space attached.", "Important Consumer Information Regarding", "Form NPMA-33",
                 "Page 1 of 2", "Page 2 of 2"},
                "npma-33");
    // Page 1 keeps its foot within the 10.5 in a Letter printer can print.
    EXPECT_EQ(text.count("Form NPMA-33"), 2) << "the notice on both pages";
    EXPECT_THAT(MessageTexts(), ::testing::IsEmpty());
}

}  // namespace
