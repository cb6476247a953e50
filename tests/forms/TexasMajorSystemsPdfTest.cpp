// The Texas major systems report printed to a real PDF file through the Qt
// backend, read back with pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include "forms/TexasMajorSystemsReport.h"
#include "tests/forms/FormPdfFixture.h"

namespace {

class TexasMajorSystemsPdfTest : public FormPdfTest {};

TEST_F(TexasMajorSystemsPdfTest, CoverAndTwoSectionPagesAreReadable)
{
    const std::filesystem::path pdf = device.Root() / "texas-major-systems.pdf";
    ASSERT_TRUE(ChoosePdfPrinter(pdf));
    const int id = AddInspection(3);
    const int category = AddCategory(id, L"1", L"Texas");
    StepRow slab(L"01", L"Slab", L"R Repair", L"Cracked at the garage.");
    slab.majorSystem = L"1A Foundation";
    AddStep(category, slab);
    StepRow panel(L"02", L"Panel", L"I Inspected", L"Labelled.");
    panel.majorSystem = L"2A Service";
    AddStep(category, panel);
    CTexasMajorSystemsReport report(Options(id));
    report.Print();
    ExpectTexts(ReadPrintedPdf(pdf, 3), {"PROPERTY INSPECTION REPORT", "Dana Client", "Report Identification",
                                         "I. STRUCTURAL SYSTEMS", "Foundation", "Cracked at the garage.",
                                         "II. ELECTRICAL SYSTEMS", "Service Entrance and Panels", "Page 2"});
}

// An item's text longer than a page goes on on the next: the file holds
// every page the report built, the text to its last words, and no word
// outside the printable area.
TEST_F(TexasMajorSystemsPdfTest, AnItemLongerThanAPageGoesOnOnTheNext)
{
    const std::filesystem::path pdf = device.Root() / "texas-major-systems-long.pdf";
    ASSERT_TRUE(ChoosePdfPrinter(pdf));
    std::wstring remark;
    for (int k = 1; k <= 150; ++k)
        remark += L"Sentence " + std::to_wstring(k) + L" of the inspector's long remark on it. ";
    const int id = AddInspection(3);
    StepRow slab(L"01", L"Slab", L"R Repair", remark);
    slab.majorSystem = L"1A Foundation";
    AddStep(AddCategory(id, L"1", L"Texas"), slab);
    CTexasMajorSystemsReport report(Options(id));
    report.Print();
    ExpectTexts(ReadPrintedPdf(pdf, 1 + report.GetPageCount()),
                {"Foundation", "Sentence 1 of", "Sentence 150 of the inspector's long remark on it."});
}

}  // namespace
