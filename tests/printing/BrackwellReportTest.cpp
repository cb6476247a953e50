// The franchise full-narrative report run on the recording device: which
// categories print and how their paragraphs fill the pages, their pictures,
// the pages and copies printed, the cover, the headers and the footer.
// Lines of 12 points are 50 pixels plus 8 of line spacing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "datastore/OptionsTable.h"
#include "platform/printkit/PrintKit.h"
#include "platform/printkit/PrinterChoice.h"
#include "printing/BrackwellItems.h"
#include "printing/BrackwellReport.h"
#include "printing/PrintPage.h"
#include "printing/PrinterCE.h"
#include "tests/printing/CancellingReport.h"
#include "tests/printing/PrintedReportFixture.h"
#include "tests/support/OwnerRecord.h"

namespace {

// Prints whole reports, and single category items, on a device that records each drawing call,
// then checks the texts, rectangles, fonts and sheet numbers it recorded. A test stores options
// and an inspection with categories and steps, builds a report from Options(id), calls Print() and
// reads the recorder. Sheet 1 is the cover and the items start on sheet 2, so PageItemCounts() has
// one entry fewer than there are pages. Positions are in pixels at 300 to the inch, item heights
// in inches. Tests that print several times clear the recorded calls between runs, so that the
// sheets they look up belong to the latest run.
constexpr int kAnyType = 3;
constexpr double kPixel = 1.0 / 300;
constexpr double kLine12 = 58 * kPixel;

class BrackwellReportTest : public PrintedReportTest {
protected:
    // Gives every test an owner with a three-line address and a definitions text long enough to
    // get its heading; tests that need other values overwrite these before they build the report.
    BrackwellReportTest()
    {
        StoreOwnerRecord(L"Jo Smith #1234", L"Smith Inspections", L"1 Main St\r\nSuite 2\r\nSpringfield", L"555-0100");
        SetOption(L"String6", CString(L"Terms."));
    }

    // n categories "Category 1" ... of one step each with a one-line comment.
    int Categories(int n, const std::wstring& generalComment = L"The house.")
    {
        // Each call adds a new inspection, so a test may call this repeatedly: the returned id
        // picks which one's categories print.
        const int id = AddInspection(kAnyType, generalComment);
        for (int i = 1; i <= n; ++i)
            AddStep(AddCategory(id, std::to_wstring(i), L"Category " + std::to_wstring(i)),
                    StepRow(L"01", L"Step", L"Marginal", L"Comment " + std::to_wstring(i) + L"."));
        return id;
    }

    // The first drawn text call with that text.
    KitCall Drawn(const std::wstring& text) const
    {
        for (const KitCall& call : recorder->DrawnTexts())
            if (call.text == text)
                return call;
        // The failure is recorded without ending the test, and the empty call returned lets the
        // remaining checks run. Copying the text character by character suits the plain ASCII
        // texts looked up here.
        ADD_FAILURE() << "not drawn: " << std::string(text.begin(), text.end());
        return {};
    }
};

// Works out from the items' own heights how many categories fit, then prints exactly that many and
// one more. The first run must stay at two pages and the second must move just the last category
// to a third.
TEST_F(BrackwellReportTest, TheSecondPageHoldsTheFixedItemsAndTheCategoriesThatFit)
{
    // The second page's items: the definitions' heading and text, the
    // general comment's heading and text, each counted with 0.1 in. more;
    // then the categories: the text 0.4 in. below the title's top, a line,
    // and a line's room below.
    CPrintPage page(0, 0, 2364, 3300, PDC_GetPrinterDC());
    page.SetLineSpacing(1.2);
    // The closing 0.4 is the 0.1 in. extra for each of the four items.
    const double fixed = CBrackwellHeadingItem(L"DEFINITION OF TERMS").CalcHeight(page, 0) +
                         CBrackwellTextItem(L"Terms.").CalcHeight(page, 0) +
                         CBrackwellHeadingItem(L"GENERAL INFORMATION").CalcHeight(page, 0) +
                         CBrackwellTextItem(L"The house.").CalcHeight(page, 0) + 0.4;
    const double category = CBrackwellCategoryItem(L"Category 1", L"Comment 1.").CalcHeight(page, 0);
    EXPECT_NEAR(category, 0.4 + 2 * kLine12, 1e-9);
    // The items of the second page have 8.5 in. One category takes 0.4 + 2 * 58 / 300, about 0.787
    // in. The tiny subtraction decides an exact fit downwards: a quotient of 8 becomes 7.999999999
    // and gives 7, so a category that would end right on the limit goes to the next page.
    const int fitting = int((8.5 - fixed) / category - 1e-9);
    ASSERT_GT(fitting, 2);
    {
        CBrackwellReport report(Options(Categories(fitting)));
        report.Print();
        EXPECT_EQ(report.GetPageCount(), 2);
        // One entry, for the only page after the cover: four fixed items and the categories.
        EXPECT_EQ(report.PageItemCounts(), std::vector<int>({4 + fitting}));
        EXPECT_EQ(recorder->SheetCount(), 2);
        EXPECT_EQ(SheetOf(L"Category " + std::to_wstring(fitting)), 2);
    }
    // Without this the lookups below would also find the first run's texts.
    recorder->ClearCalls();
    CBrackwellReport report(Options(Categories(fitting + 1)));
    report.Print();
    EXPECT_EQ(report.GetPageCount(), 3);
    EXPECT_EQ(report.PageItemCounts(), std::vector<int>({4 + fitting, 1}));
    EXPECT_EQ(SheetOf(L"Category " + std::to_wstring(fitting + 1)), 3);
    EXPECT_EQ(SheetOf(L"Comment " + std::to_wstring(fitting + 1) + L"."), 3);
    // The general comment's line of 10 points and the 0.1 in. counted for it.
    EXPECT_EQ(Drawn(L"Category 1").rect.top - Drawn(L"The house.").rect.top, 49 + 30);
}

TEST_F(BrackwellReportTest, ShortTextsGetNoHeadingButStillTheirItem)
{
    SetOption(L"String6", CString(L"ab"));
    CBrackwellReport report(Options(Categories(1, L"xy")));
    report.Print();
    // Two texts and one category: a text of two characters loses its heading item but keeps its
    // own, so the four fixed items shrink to two.
    EXPECT_EQ(report.PageItemCounts(), std::vector<int>({3}));
    EXPECT_EQ(SheetOf(L"DEFINITION OF TERMS"), 0);
    EXPECT_EQ(SheetOf(L"GENERAL INFORMATION"), 0);
    EXPECT_EQ(SheetOf(L"ab"), 2);
    EXPECT_EQ(SheetOf(L"xy"), 2);
}

TEST_F(BrackwellReportTest, EachChosenPresentTitlePrintsOnceWithItsStepsCommentsJoined)
{
    const int id = AddInspection(kAnyType);
    const int roof = AddCategory(id, L"1", L"Roof");
    // Step 03 is stored before step 01, so the expected "First.  Third." shows that the comments
    // are joined by step number and not in the order they were added.
    AddStep(roof, StepRow(L"03", L"Flashing", L"Marginal", L"Third."));
    AddStep(roof, StepRow(L"01", L"Covering", L"Marginal", L"First."));
    StepRow materialsOnly(L"02", L"Gutters", L"", L"");
    // A step with materials but no comment must add nothing to the paragraph, not even a
    // separator.
    materialsOnly.materials = L"Aluminium;";
    AddStep(roof, materialsOnly);
    // A second category of the same title, one left out, one not present.
    AddStep(AddCategory(id, L"2", L"Roof"), StepRow(L"01", L"Again", L"Marginal", L"Second roof."));
    AddStep(AddCategory(id, L"3", L"Exterior"), StepRow(L"01", L"Walls", L"Marginal", L"Walls."));
    AddStep(AddCategory(id, L"4", L"Garage", L"", true), StepRow(L"01", L"Door", L"Marginal", L"Stuck."));
    // The category has no comment at all, yet its title is still expected on the page.
    StepRow noComments(L"01", L"Panel", L"Satisfactory", L"");
    AddStep(AddCategory(id, L"5", L"Electrical"), noComments);

    PrintOptions& options = Options(id);
    options.selectedCategories.RemoveAll();
    // Exterior is stored but not chosen, and Garage is chosen but not present. The second "roof"
    // differs only in case and must not print the title again.
    for (const wchar_t* title : {L"Roof", L"Garage", L"Electrical", L"roof"})
        options.selectedCategories.Add(title);
    CBrackwellReport report(options);
    report.Print();
    // No general comment: three fixed items, then the two categories.
    EXPECT_EQ(report.PageItemCounts(), std::vector<int>({5}));
    EXPECT_TRUE(SheetHasText(2, L"Roof"));
    EXPECT_TRUE(SheetHasText(2, L"First.  Third."));
    EXPECT_TRUE(SheetHasText(2, L"Electrical"));
    for (const wchar_t* absent :
         {L"Second roof.", L"Exterior", L"Walls.", L"Garage", L"Stuck.", L"Satisfactory", L"Aluminium", L"Marginal"})
        EXPECT_EQ(SheetOf(absent), 0) << absent;
    EXPECT_TRUE(ui.Messages().empty());
}

// Sixty steps of three lines each, two a step once joined: far more than a
// page holds.
TEST_F(BrackwellReportTest, ACategoryTallerThanAPageGoesOnInContinuationItems)
{
    const int id = AddInspection(kAnyType, L"The house.");
    const int big = AddCategory(id, L"1", L"Big");
    std::vector<std::wstring> comments;
    for (int i = 1; i <= 60; ++i) {
        wchar_t number[8];
        // Two digits for each number make every "Comment NN" exactly 10 characters long, which the
        // substr calls below rely on, and keep the step numbers in order when compared as text.
        swprintf(number, 8, L"%02d", i);
        comments.push_back(L"Comment " + std::wstring(number) + L"\r\nsecond line.\r\nthird line.");
        AddStep(big, StepRow(number, L"Step", L"Marginal", comments.back()));
    }
    AddStep(AddCategory(id, L"2", L"After"), StepRow(L"01", L"Step", L"Marginal", L"After it."));
    CBrackwellReport report(Options(id));
    report.Print();

    // Every comment prints once, in order, the pieces on consecutive pages.
    std::vector<std::wstring> printed;
    std::vector<int> pieceSheets;
    for (const KitCall& call : recorder->DrawnTexts()) {
        // rfind with position 0 is a starts-with test, so this catches "Big" as well as "Big
        // (Continued)".
        if (call.text.rfind(L"Big", 0) == 0)
            pieceSheets.push_back(call.sheet);
        if (call.text.rfind(L"Comment ", 0) == 0)
            for (size_t at = 0; (at = call.text.find(L"Comment ", at)) != std::wstring::npos; at += 8)
                printed.push_back(call.text.substr(at, 10));
    }
    ASSERT_EQ(printed.size(), 60u);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(printed[size_t(i)], comments[size_t(i)].substr(0, 10));
    // With at least three pieces, a continuation that itself has to be continued is covered too.
    ASSERT_GE(pieceSheets.size(), 3u);
    // One piece a sheet with no sheet skipped: if the first is on sheet 2, the third must be on
    // sheet 4.
    for (size_t k = 0; k < pieceSheets.size(); ++k)
        EXPECT_EQ(pieceSheets[k], pieceSheets[0] + int(k));
    EXPECT_EQ(Drawn(L"Big (Continued)").sheet, pieceSheets[1]);
    // No piece runs past the footer rule 1 in. above the sheet's bottom.
    for (const KitCall& call : recorder->DrawnTexts())
        if (call.sheet >= 2 && call.text.rfind(L"Comment ", 0) == 0) {
            EXPECT_LE(call.rect.bottom, 3000) << call.sheet;
        }
    // The cover is a page but has no entry in the item counts, hence the one added.
    EXPECT_EQ(report.GetPageCount(), int(report.PageItemCounts().size()) + 1);
    EXPECT_EQ(SheetOf(L"After it."), report.GetPageCount());
}

TEST_F(BrackwellReportTest, LaterPagesCloseAtTheirOwnLimit)
{
    const int id = Categories(40);
    CBrackwellReport report(Options(id));
    report.Print();
    const std::vector<int>& counts = report.PageItemCounts();
    // counts[1] stands for sheet 3. It has to be followed by another page, or it would hold
    // whatever categories were left and not show where a page closes.
    ASSERT_GE(counts.size(), 3u);
    // 1.75 in. + ten items of 0.8 in. end at 9.75 in.; an eleventh would pass 10 in.
    EXPECT_EQ(counts[1], 10);
    // The franchise's name: 13 points on the second page, 14 on later ones.
    for (const auto& [sheet, height] : {std::pair{2, -54}, std::pair{3, -58}})
        for (const KitCall& call : recorder->DrawnTexts(sheet))
            if (call.text == L"Brackwell") {
                EXPECT_EQ(call.font.lfHeight, height) << sheet;
            }
    for (const KitCall& call : recorder->DrawnTexts(3))
        if (call.text.rfind(L"Comment ", 0) == 0) {
            // A 12-point line takes 58 pixels, so 60 below its top must still be above the footer
            // rule at 3000.
            EXPECT_LT(call.rect.top + 60, 3000) << std::string(call.text.begin(), call.text.end());
        }
}

TEST_F(BrackwellReportTest, AGenericTagDrawsThatPictureOfTheCardBelowTheTextAtItsScale)
{
    SetOption(L"DefaultPictCardPath", CString(L"\\Storage Card\\"));
    // Two pictures on the card, so that the number in the tag has something to choose from:
    // Picture-2 must give b.jpg and leave a.jpg undrawn.
    WritePicture("Storage Card/a.jpg", 600, 300);
    WritePicture("Storage Card/b.jpg", 900, 600);
    const int id = AddInspection(kAnyType);
    AddStep(AddCategory(id, L"1", L"Roof"),
            StepRow(L"01", L"Covering", L"Marginal", L"Worn. ***Picture-2;Scaling=50*** See above."));
    CBrackwellReport report(Options(id));
    report.Print();

    const std::vector<KitCall> pictures = DrawnPictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, L"\\Storage Card\\b.jpg");
    EXPECT_EQ(pictures[0].rect.left, 900);
    // Scaling=50 halves the 900 by 600 pixels of b.jpg to 450 by 300.
    EXPECT_EQ(pictures[0].rect.right - pictures[0].rect.left, 450);
    EXPECT_EQ(pictures[0].rect.bottom - pictures[0].rect.top, 300);
    // Title, 0.4 in. to the text, its line and 0.1 in.
    EXPECT_TRUE(SheetHasText(2, L"Worn.  See above."));
    EXPECT_EQ(pictures[0].rect.top, Drawn(L"Roof").rect.top + 120 + 58 + 30);
    EXPECT_EQ(SheetOf(L"Worn. ***Picture-2;Scaling=50*** See above."), 0);
    EXPECT_TRUE(ui.Messages().empty());
}

// Measures and prints one item without a report around it, to compare the height CalcHeight
// reserves with the space Print really uses. If the two differed, items on a page would overlap or
// leave gaps.
TEST_F(BrackwellReportTest, PicturesStackBelowTheTextAndCountInTheItemsHeight)
{
    SetOption(L"DefaultPictCardPath", CString(L"\\Storage Card\\"));
    WritePicture("Storage Card/a.jpg", 600, 300);
    WritePicture("Storage Card/wide.jpg", 3000, 600);
    CPrintPage page(0, 0, 2364, 3300, PDC_GetPrinterDC());
    page.SetLineSpacing(1.2);
    // Four tags, of which two give pictures. The file of the second lies in the card folder
    // although the tag says C:\, and is still expected to be drawn. The unknown third is reported,
    // and the valid Picture-1 after it is neither counted in the height nor drawn.
    CBrackwellCategoryItem item(L"Roof", L"One ***Picture-1;Scaling=100*** two ***Path=C:\\wide.jpg*** "
                                         L"***Unknown*** ***Picture-1;Scaling=100***");
    // No report runs here, so the test itself sets up the printer object of the unit the item
    // draws through, before the first measuring.
    uPPC_InitPrinterCE(BrackwellReportUnit());
    // The text 0.4 in. below the top, its line, 0.1 in., the pictures (1 in.
    // and the wide one fitted to 4 in. by 0.8 in.), then a line's room.
    EXPECT_NEAR(item.CalcHeight(page, 0), 0.4 + kLine12 + 0.1 + 1.0 + 0.8 + kLine12, 1e-6);
    // Measuring must stay silent about the unknown tag; the message belongs to the printing below,
    // or it would come up twice.
    EXPECT_TRUE(ui.Messages().empty());
    DOCINFO document{20, L"Test", nullptr};
    PDC_StartDoc(PDC_GetPrinterDC(), &document);
    PDC_StartPage(PDC_GetPrinterDC());
    // Print returns where the next item starts, which must be the top given plus the measured
    // height.
    EXPECT_NEAR(item.Print(page, 2.0), 2.0 + item.height, 1e-9);
    std::vector<RECT> drawn;
    for (const KitCall& call : DrawnPictures())
        drawn.push_back(call.rect);
    ASSERT_EQ(drawn.size(), 2u);
    // In pixels: the item's top at 2.0 in. is 600, then 0.4 in. is 120, one line is 58 and the 0.1
    // in. gap is 30, together 808.
    const int top = 600 + 120 + 58 + 30;
    EXPECT_EQ(drawn[0].left, 900);
    EXPECT_EQ(drawn[0].top, top);
    EXPECT_EQ(drawn[0].bottom, top + 300);
    EXPECT_EQ(drawn[1].top, top + 300);
    // 3000 pixels are wider than the 4 in. allowed, so the picture shrinks to 1200, and its height
    // by the same factor from 600 to 240.
    EXPECT_EQ(drawn[1].right - drawn[1].left, 1200);
    EXPECT_EQ(drawn[1].bottom, top + 300 + 240);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, L"Unknown embedded tag found.");
}

TEST_F(BrackwellReportTest, BitmapsStackBelowTheTextAtTheSameSizeInInchesAtEveryResolution)
{
    device.MakeFolder("My Documents");
    QImage image(300, 150, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString(device.HostPath("My Documents/p.bmp").string()), "BMP"));
    // At scale 100 the 300 by 150 bitmap has to cover 1 by 0.5 in. on both devices: 300 by 150
    // pixels on the first, 200 by 100 on the second.
    for (int perInch : {300, 200}) {
        const auto other = std::make_shared<RecordingDevice>(DeviceCaps{perInch * 8, perInch * 11, perInch, perInch});
        HDC dc = CreatePrinterDC(other);
        CPrintPage page(0, 0, perInch * 8, perInch * 11, dc);
        page.SetLineSpacing(1.2);
        CBrackwellCategoryItem item(L"Roof", L"x ***Path=\\My Documents\\p.bmp;Scaling=100***");
        // Stacked below the text like a JPEG: 1 in. by 0.5 in.
        EXPECT_NEAR(item.CalcHeight(page, 0), 0.4 + kLine12 + 0.1 + 0.5 + kLine12, 0.01) << perInch;
        DOCINFO document{20, L"Test", nullptr};
        PDC_StartDoc(dc, &document);
        PDC_StartPage(dc);
        item.Print(page, 1.0);
        std::vector<KitCall> blits = other->CallsOf(KitCallKind::StretchBlt);
        // A bitmap may be drawn stretched or one to one, depending on the resolution. Both kinds
        // of call are collected, and together they must come to exactly one.
        const std::vector<KitCall> plain = other->CallsOf(KitCallKind::BitBlt);
        blits.insert(blits.end(), plain.begin(), plain.end());
        ASSERT_EQ(blits.size(), 1u) << perInch;
        EXPECT_EQ(blits[0].rect.right - blits[0].rect.left, perInch) << perInch;
        EXPECT_EQ(blits[0].rect.bottom - blits[0].rect.top, perInch / 2) << perInch;
        // The sum is about 1.693 in., that is 508 pixels at 300 to the inch and about 339 at 200.
        EXPECT_NEAR(blits[0].rect.top, (1.0 + 0.4 + kLine12 + 0.1) * perInch, 2) << perInch;
        PDC_DeleteDC(dc);
    }
}

TEST_F(BrackwellReportTest, ThePicturesGoThroughTheReportsOwnUnit)
{
    // The other unit's printer object is emptied first. If the report drew through that unit it
    // would have to be made anew, and the check after printing would see it.
    InspectionReportUnit().spPrinterCE.reset();
    WritePicture("My Documents/p.jpg", 300, 300);
    const int id = AddInspection(kAnyType);
    AddStep(AddCategory(id, L"1", L"Roof"),
            StepRow(L"01", L"Covering", L"Marginal", L"See ***Path=\\My Documents\\p.jpg***"));
    CBrackwellReport(Options(id)).Print();
    EXPECT_NE(BrackwellReportUnit().spPrinterCE, nullptr);
    EXPECT_EQ(InspectionReportUnit().spPrinterCE, nullptr);
    EXPECT_EQ(DrawnPictures().size(), 1u);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(BrackwellReportTest, CopiesRangesAndTheStartPageNumber)
{
    const int id = Categories(25);
    {
        CBrackwellReport report(Options(id));
        report.Print();
        // The page texts in the table below are written for four pages, so another count would
        // make every case meaningless.
        ASSERT_EQ(report.GetPageCount(), 4);
    }
    const struct {
        int from, to, start, copies;
        std::vector<std::wstring> pages;
    } cases[] = {
        {ALL_PAGES,
         ALL_PAGES,
         1,
         2,
         {L"Page: 1 of 4", L"Page: 2 of 4", L"Page: 3 of 4", L"Page: 4 of 4", L"Page: 1 of 4", L"Page: 2 of 4",
          L"Page: 3 of 4", L"Page: 4 of 4"}},
        {ALL_PAGES, ALL_PAGES, 3, 1, {L"Page: 3 of 6", L"Page: 4 of 6", L"Page: 5 of 6", L"Page: 6 of 6"}},
        {2, 2, 1, 1, {L"Page: 2 of 4"}},
        {0, 99, 1, 1, {L"Page: 1 of 4", L"Page: 2 of 4", L"Page: 3 of 4", L"Page: 4 of 4"}},
        {4, 2, 1, 1, {}},
    };
    for (const auto& c : cases) {
        recorder->ClearCalls();
        PrintOptions& options = Options(id);
        options.fromPage = c.from;
        options.toPage = c.to;
        options.startPageNumber = c.start;
        options.copies = c.copies;
        CBrackwellReport(options).Print();
        EXPECT_EQ(PrintedPageNumbers(), c.pages) << c.from << "-" << c.to << " from " << c.start;
    }
    // Copy 2 prints the same items on the same pages as copy 1.
    recorder->ClearCalls();
    PrintOptions& twice = Options(id);
    twice.copies = 2;
    CBrackwellReport(twice).Print();
    for (int sheet = 1; sheet <= 4; ++sheet)
        EXPECT_EQ(SheetTexts(sheet), SheetTexts(sheet + 4)) << sheet;
    // The second page alone, with its header, items and footer.
    recorder->ClearCalls();
    PrintOptions& options = Options(id);
    options.fromPage = options.toPage = 2;
    options.copies = 1;
    CBrackwellReport(options).Print();
    // Sheets count what was really printed, so page 2 printed alone is sheet 1 here.
    ASSERT_EQ(recorder->SheetCount(), 1);
    for (const std::wstring& text : {std::wstring(L"Brackwell"), std::wstring(L"DEFINITION OF TERMS"),
                                     std::wstring(L"Category 1"), GetOptions()->FooterText.str()})
        EXPECT_TRUE(SheetHasText(1, text));
}

TEST_F(BrackwellReportTest, TheCoverShowsTheParticularsUnderTheFranchiseHeader)
{
    const int id = Categories(1);
    CBrackwellReport(Options(id)).Print();
    for (const wchar_t* text : {L"Page: 1 of 2",
                                L"Brackwell",
                                L"1 Main St",
                                L"Springfield",
                                L"555-0100",
                                L"Smith Inspections",
                                L"Suite 2",
                                L"Doc #:",
                                L"A-77",
                                L"Inspector:",
                                L"Jo Smith #1234",
                                L"Date:",
                                L"3/5/2024",
                                L"Dwelling Address:",
                                L"12 Elm Street",
                                L"Springfield, IL 62701",
                                L"Client Name:",
                                L"Dana Client",
                                L"4 Oak Road",
                                L"Shelbyville, IL 62565",
                                L"Client's Agent:",
                                L"Sam Agent",
                                L"Real Estate Company:",
                                L"Main Street Realty"})
        EXPECT_TRUE(SheetHasText(1, text)) << text;
    EXPECT_EQ(Drawn(L"Brackwell").font.lfHeight, -54);  // 13 point
    const KitCall name = Drawn(L"Dana Client");
    EXPECT_EQ(Drawn(L"Client Name:").rect.top, name.rect.top);
    // The rows below the client's name in inches: the address 0.25, the agent 1.0 and the legal
    // text 1.75, or 75, 300 and 525 pixels.
    EXPECT_EQ(Drawn(L"4 Oak Road").rect.top - name.rect.top, 75);
    EXPECT_EQ(Drawn(L"Sam Agent").rect.top - name.rect.top, 300);
    EXPECT_EQ(Drawn(L"Main Street Realty").rect.top, Drawn(L"Sam Agent").rect.top);
    EXPECT_EQ(Drawn(GetOptions()->LegalText.str()).rect.top - name.rect.top, 525);
}

// Compares each distance with the 525 pixels of a full cover. Without the client's address the
// legal text moves up 150, to 375. Agent and company share a row, so either one alone keeps it at
// 525, and only without both does it move up 225, to 300. A single space counts as left out, just
// like an empty value.
TEST_F(BrackwellReportTest, TheCoverRowsCloseUpForWhatIsLeftOut)
{
    const struct {
        const char* name;
        const char* sql;
        int legalBelowName;  // pixels
    } cases[] = {
        {"no client address", "UPDATE Inspection SET ClientAddress = ' '", 375},
        {"agent only", "UPDATE Inspection SET RealEstateCompany = ''", 525},
        {"company only", "UPDATE Inspection SET ClientsAgent = ''", 525},
        {"neither", "UPDATE Inspection SET ClientsAgent = '', RealEstateCompany = ' '", 300},
    };
    for (const auto& c : cases) {
        recorder->ClearCalls();
        // A fresh inspection for each case, because the update changes its row and would otherwise
        // carry over into the next case.
        const int id = Categories(1);
        RunSql(INSPECTION_DATABASE, CString(c.sql).str() + L" WHERE InspectionID = ?", {CDbValue(id)});
        CBrackwellReport(Options(id)).Print();
        EXPECT_EQ(Drawn(GetOptions()->LegalText.str()).rect.top - Drawn(L"Dana Client").rect.top, c.legalBelowName)
            << c.name;
        EXPECT_EQ(SheetOf(L"4 Oak Road") == 1, std::string(c.name) != "no client address") << c.name;
        const std::string name = c.name;
        // A label prints only with its value, so the agent's must be gone when just the company is
        // set, and the other way round.
        EXPECT_EQ(SheetOf(L"Client's Agent:") == 1, name != "company only" && name != "neither") << c.name;
        EXPECT_EQ(SheetOf(L"Real Estate Company:") == 1, name != "agent only" && name != "neither") << c.name;
    }
}

TEST_F(BrackwellReportTest, CustomLabelsReplaceTheDefaultsOnlyWithTheFirstOneSet)
{
    const int id = Categories(1);
    // The custom labels are columns String25 to String32.
    for (int i = 2; i <= 8; ++i)
        SetOption(L"String" + std::to_wstring(24 + i),
                  CString(i == 5 ? L"" : (L"Label " + std::to_wstring(i)).c_str()));
    CBrackwellReport(Options(id)).Print();
    EXPECT_TRUE(SheetHasText(1, L"Doc #:"));
    EXPECT_EQ(SheetOf(L"Label 6:"), 0);

    recorder->ClearCalls();
    SetOption(L"String25", CString(L"Label 1"));
    CBrackwellReport(Options(id)).Print();
    // A label gets its colon when printed. The lone ":" is the empty label 5: once the first label
    // is set, an empty one no longer falls back to its default.
    for (const wchar_t* text : {L"Label 6:", L"Label 8:", L"Label 1:", L"Label 7:", L"Label 3:", L":"})
        EXPECT_TRUE(SheetHasText(1, text)) << text;
    for (const wchar_t* text :
         {L"Doc #:", L"Date:", L"Dwelling Address:", L"Client Name:", L"Client's Agent:", L"Real Estate Company:"})
        EXPECT_FALSE(SheetHasText(1, text)) << text;
}

TEST_F(BrackwellReportTest, WithoutCompanyInformationTheCoverKeepsBlankLinesAndNoLogo)
{
    SetOption(L"YesNo0", CDbValue(0));
    CBrackwellReport(Options(Categories(1))).Print();
    EXPECT_FALSE(SheetHasText(1, L"Smith Inspections"));
    EXPECT_FALSE(SheetHasText(1, L"Suite 2"));
    EXPECT_TRUE(SheetHasText(1, L"555-0100"));  // in the header above the rule
    int blanks = 0;
    // Each comparison adds 0 or 1, which counts the texts of a single space drawn where the
    // company's lines would be.
    for (const std::wstring& text : SheetTexts(1))
        blanks += text == L" ";
    EXPECT_EQ(blanks, 4);
}

TEST_F(BrackwellReportTest, TheCompanyBlockLeavesOutAnEmptySecondLineAndAShortTelephone)
{
    // The address has two lines where the fixture's has three, and the telephone is cut to three
    // characters.
    StoreOwnerRecord(L"Jo Smith", L"Smith Inspections", L"1 Main St\r\nSpringfield", L"555");
    CBrackwellReport(Options(Categories(1))).Print();
    std::vector<KitCall> lines;
    for (const KitCall& call : recorder->DrawnTexts(1))
        if (call.text == L"Smith Inspections" || call.text == L"1 Main St" || call.text == L"Springfield" ||
            call.text == L"555")
            lines.push_back(call);
    // Above the rule the first address line, the rest and the telephone;
    // below it the company and the two address lines, one under the other.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2].text, L"555");
    EXPECT_EQ(lines[3].text, L"Smith Inspections");
    EXPECT_EQ(lines[4].text, L"1 Main St");
    EXPECT_EQ(lines[5].text, L"Springfield");
    // One 12-point line of 58 pixels apart, so no empty row is kept for the missing line.
    EXPECT_EQ(lines[5].rect.top - lines[4].rect.top, 58);
}

TEST_F(BrackwellReportTest, TheFooterTextPrintsAsItIs)
{
    // The percent signs would be altered or read as missing arguments if the text were ever used
    // as a format string.
    SetOption(L"String4", CString(L"100% sure: %s %d"));
    CBrackwellReport(Options(Categories(1))).Print();
    const KitCall footer = Drawn(L"100% sure: %s %d");
    EXPECT_EQ(footer.font.lfHeight, -33);  // 8 point
    // The text starts 0.05 in. below the footer rule at 3000.
    EXPECT_EQ(footer.rect.top, 3000 + 15);
    EXPECT_TRUE(SheetHasText(2, L"100% sure: %s %d"));
    int rules = 0;
    // Counts the two-point lines that start at the height of the footer rule; the cover and the
    // one item page must draw one each.
    for (const KitCall& line : recorder->CallsOf(KitCallKind::Polyline))
        rules += line.sheet > 0 && line.points.size() == 2 && line.points[0].y == 3000;
    EXPECT_EQ(rules, 2);
}

TEST_F(BrackwellReportTest, ACancelWhileBuildingOrPrintingLeavesNoDocument)
{
    const int id = Categories(25);
    // Building the pages polls for Cancel too, so this count separates a cancel before the
    // document is started from one during printing. It comes from a trial build that is never
    // cancelled.
    const int buildPolls = PollsOfBuildingPages<CBrackwellReport>(Options(id));
    // The first poll, the last of the building, the first after the cover,
    // and one between the items of page 3.
    for (int cancelAt : {1, buildPolls, buildPolls + 1, buildPolls + 4}) {
        recorder->ClearCalls();
        CancellingReport<CBrackwellReport> report(Options(id), cancelAt);
        report.Print();
        EXPECT_EQ(recorder->DocumentsPrinted(), 0) << cancelAt;
        EXPECT_TRUE(recorder->CallsOf(KitCallKind::EndDoc).empty()) << cancelAt;
    }
    // The count covers all four runs. The first two were cancelled while building, before a
    // document was begun, so only the two cancelled during printing had one to discard.
    EXPECT_EQ(recorder->DocumentsDiscarded(), 2);
    // An uncancelled run after the cancelled ones shows that the printer is still usable and that
    // the zero counts above came from the cancelling.
    CancellingReport<CBrackwellReport>(Options(id), kNeverCancel).Print();
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
}

}  // namespace
