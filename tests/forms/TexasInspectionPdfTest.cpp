// The Texas property inspection report printed to a real PDF file through
// the Qt backend, read back with pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include "datastore/OptionsTable.h"
#include "forms/TexasInspectionReport.h"
#include "tests/forms/FormPdfFixture.h"

namespace {

class TexasInspectionPdfTest : public FormPdfTest {};

TEST_F(TexasInspectionPdfTest, CoverStepsCommentsAndAPictureAreReadable)
{
    const std::filesystem::path pdf = device.Root() / "texas-inspection.pdf";
    ASSERT_TRUE(ChoosePdfPrinter(pdf));
    GetOptions()->LegalText = L"This report is for the client named above.";
    GetOptions()->FooterText = L"Inspected by a licensed inspector - 100% of the visible items";
    WritePicture("My Documents/roof.jpg", 1200, 900);
    const int id = AddInspection(3, L"Weather: sunny, 80 degrees.");
    const int roof = AddCategory(id, L"1", L"Roof", L"Viewed from the ground with binoculars.");
    AddStep(roof, StepRow(L"01", L"Covering", L"R Repair",
                          L"Worn shingles at the ridge. "
                          L"***Path=\\My Documents\\roof.jpg;Scaling=100***"));
    AddStep(roof, StepRow(L"02", L"Flashing", L"I Inspected", L"Sealed."));
    const int attic = AddCategory(id, L"2", L"Attic");
    AddStep(attic, StepRow(L"01", L"Insulation", L"NI Not inspected", L"No access."));
    CTexasInspectionReport report(Options(id));
    report.Print();
    const QString text = ReadPrintedPdf(pdf, 3);
    ExpectTexts(text, {"PROPERTY INSPECTION REPORT", "Dana Client", "Weather: sunny, 80 degrees.", "Page 1 of ___",
                       "REI 7A-0", "Report Identification", "Roof", "Viewed from the ground with binoculars.",
                       "Covering", "Worn shingles at the ridge.", "Attic", "No access.", "Page 2", "Page 3",
                       "100% of the visible items"});
    EXPECT_FALSE(text.contains("***")) << "picture tags are not printed";
}

// A general comment and a step comment each longer than a page go on on the
// next pages: the file holds every page the report built, both texts to
// their last words, and no word outside the printable area.
TEST_F(TexasInspectionPdfTest, CommentsLongerThanAPageGoOnOnTheNextPages)
{
    const std::filesystem::path pdf = device.Root() / "texas-inspection-long.pdf";
    ASSERT_TRUE(ChoosePdfPrinter(pdf));
    std::wstring general;
    std::wstring remark;
    for (int k = 1; k <= 100; ++k) {
        general += L"Remark " + std::to_wstring(k) + L" on the weather and the site. ";
        remark += L"Sentence " + std::to_wstring(k) + L" of the inspector's long remark on it. ";
    }
    const int id = AddInspection(3, general);
    AddStep(AddCategory(id, L"1", L"Roof"), StepRow(L"01", L"Flashing", L"R Repair", remark));
    CTexasInspectionReport report(Options(id));
    report.Print();
    ExpectTexts(ReadPrintedPdf(pdf, report.GetPageCount()),
                {"Remark 1 on", "Remark 100 on the weather and the site.",
                 "ADDITIONAL INFORMATION PROVIDED BY INSPECTOR (Continued)", "Sentence 1 of",
                 "Sentence 100 of the inspector's long remark on it.", "Roof (Continued)"});
}

}  // namespace
