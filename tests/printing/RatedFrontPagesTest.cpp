// The rated report's cover, introduction and limitations pages on the
// recording device: the client, property and owner lines, the values of the
// general conditions with and without their steps, the house picture, and
// that every line keeps to its own sheet above the footer.
#include <gtest/gtest.h>

#include <algorithm>

#include "printing/RatedInspectionReport.h"
#include "tests/printing/PrintedReportFixture.h"
#include "tests/support/OwnerRecord.h"

namespace {

constexpr int kCover = 1;
constexpr int kIntroduction = 2;
constexpr int kLimitations = 3;

// The tests add inspections through the builder, print them with the report class and read back
// what the recorder noted for each sheet. Positions are pixels at 300 to the inch.
class RatedFrontPagesTest : public PrintedReportTest {
protected:
    RatedFrontPagesTest() { SetOption(L"String4", L"QTL Home Inspections"); }

    // Each call adds a separate inspection and returns its id, so one test can print several
    // without mixing their categories. The general comment is where the house picture's tag goes.
    int AddRatedInspection(const std::wstring& generalComment = L"")
    {
        InspectionRow row;
        row.docType = L"RatingType";
        row.docTypeID = 10;
        row.generalComment = generalComment;
        return builder.AddInspection(row);
    }

    void Print(int id)
    {
        // Without this a second Print in the same test would still see the pictures of the first.
        // The messages in ui are not cleared here.
        recorder->ClearCalls();
        CRatedInspectionReport report(Options(id));
        report.Print();
    }

    // The texts of a sheet from the first one equal to first, count of them.
    std::vector<std::wstring> TextsFrom(int sheet, const std::wstring& first, size_t count) const
    {
        const auto texts = SheetTexts(sheet);
        // If no text equals first, the run stays empty; if the sheet ends early, it is shorter
        // than count. Either way the comparison with a full list fails instead of reading past the
        // end.
        auto at = std::find(texts.begin(), texts.end(), first);
        std::vector<std::wstring> run;
        for (; at != texts.end() && run.size() < count; ++at)
            run.push_back(*at);
        return run;
    }
};

TEST_F(RatedFrontPagesTest, TheCoverNamesTheClientThePropertyAndTheInspector)
{
    // The part after "#" is the licence. The cover prints the name and licence in one piece, while
    // the introduction puts "#4411" after "Lic. No.:". The address is one string whose line breaks
    // give separate lines on the cover.
    StoreOwnerRecord(L"Jo Smith#4411", L"QTL of Springfield", L"1 Main St\r\nSpringfield, IL 62701", L"555-0100");
    Print(AddRatedInspection());
    EXPECT_EQ(recorder->SheetCount(), 3);
    // Empty lines draw nothing.
    EXPECT_EQ(TextsFrom(kCover, L"Prepared For:", 6),
              (std::vector<std::wstring>{L"Prepared For:", L"Dana Client", L"Property Address:", L"12 Elm Street",
                                         L"Springfield, IL 62701", L"QTL of Springfield"}));
    // The empty second address line prints nothing.
    EXPECT_EQ(TextsFrom(kCover, L"QTL of Springfield", 7),
              (std::vector<std::wstring>{L"QTL of Springfield", L"Inspector: Jo Smith#4411", L"1 Main St",
                                         L"Springfield, IL 62701", L"Phone: 555-0100", L"Inspection Date: 3/5/2024",
                                         L"QTL Home Inspections               "}));
    for (const KitCall& call : recorder->DrawnTexts(kCover)) {
        if (call.text == L"Dana Client" || call.text == L"QTL of Springfield") {
            EXPECT_EQ(call.font.lfWeight, FW_BOLD) << call.text;
        }
        if (call.text == L"Prepared For:") {
            EXPECT_EQ(call.rect.left, 112);
            EXPECT_EQ(call.rect.right, 2212);
            EXPECT_EQ(call.font.lfHeight, -37);
        }
    }
}

TEST_F(RatedFrontPagesTest, TheIntroductionPrintsTheGeneralConditionsOrTheirDefaults)
{
    StoreOwnerRecord(L"Jo Smith", L"QTL of Springfield", L"1 Main St\r\nSpringfield, IL 62701", L"555-0100");
    const std::vector<std::wstring> defaults = {L"Description: *Description",      L"Reported/Estimated Age: *Age",
                                                L"People Present: *PeoplePresent", L"Status: *Status",
                                                L"Approx. Temperature: *Temp",     L"Weather/Conditions.: *Weather"};
    // Without the category every value keeps its default.
    const int bare = AddRatedInspection();
    // A Status step under ROOF must not reach the introduction: values are taken by step title
    // only within GENERAL CONDITIONS, so the line stays "Status: *Status".
    AddStep(AddCategory(bare, L"2", L"ROOF"), StepRow(L"01", L"Status", L"Fair", L"Not this one."));
    Print(bare);
    for (const std::wstring& text : defaults)
        EXPECT_TRUE(SheetHasText(kIntroduction, text)) << text;

    const int id = AddRatedInspection();
    const int conditions = AddCategory(id, L"1", L"GENERAL CONDITIONS");
    StepRow description(L"01", L"Description", L"", L" on a slab.");
    // Materials print as they are stored, semicolons included, with the comments directly after
    // them. The blank before "on a slab." therefore has to be part of the comment.
    description.materials = L"Single family;Two story;";
    // The step's title has a blank after the slash and the printed label has none, so the two are
    // separate strings and neither can be derived from the other unchanged.
    StepRow age(L"02", L"Reported/ Estimated Age", L"", L"About 30 years.");
    StepRow status(L"04", L"Status", L"", L"Occupied.");
    // Two steps share the title Status and the later one wins, so "Vacant." prints and "Occupied."
    // does not.
    StepRow laterStatus(L"05", L"Status", L"", L"Vacant.");
    StepRow weather(L"06", L"Weather/ Conditions", L"", L"Dry.");
    // A title that differs in its blank is no value.
    StepRow temperature(L"07", L"Approx.Temperature", L"", L"60 F");
    for (const StepRow& step : {description, age, status, laterStatus, weather, temperature})
        AddStep(conditions, step);
    Print(id);
    for (const wchar_t* text : {L"Description: Single family;Two story; on a slab.",
                                L"Reported/Estimated Age: About 30 years.", L"People Present: *PeoplePresent",
                                L"Status: Vacant.", L"Approx. Temperature: *Temp", L"Weather/Conditions.: Dry."})
        EXPECT_TRUE(SheetHasText(kIntroduction, text)) << text;
    // An owner name without "#" has no licence.
    EXPECT_TRUE(SheetHasText(kIntroduction, L"Inspector: Jo Smith"));
    EXPECT_TRUE(SheetHasText(kIntroduction, L"Tel.: 555-0100   Lic. No.: "));
    EXPECT_TRUE(SheetHasText(kIntroduction, L"InspectionType: RatingType"));
    EXPECT_TRUE(SheetHasText(kIntroduction, L"Date: 3/5/2024       Time: 9:30"));
    EXPECT_TRUE(SheetHasText(kIntroduction, L"Owner(s): 4 Oak Road"));
    EXPECT_TRUE(SheetHasText(kIntroduction, L"             Springfield, IL 62701"));
    EXPECT_TRUE(SheetHasText(kCover, L"Inspector: Jo Smith"));
    // The general conditions are no block of the body.
    EXPECT_EQ(recorder->SheetCount(), 3);
}

TEST_F(RatedFrontPagesTest, TheHousePictureIsTheGeneralCommentsFirstTagAtItsScalingAndAHundred)
{
    // On the cover Scaling=50 prints at 50 + 100 = 150 percent, so 300 x 150 pixels become 450 x
    // 225. In a step row the same value means 50 percent, so the two cannot share one factor.
    WritePicture("My Documents/house.jpg", 300, 150);
    Print(AddRatedInspection(L"Front view ***Path=\\My Documents\\house.jpg;Scaling=50*** and more."));
    std::vector<KitCall> pictures;
    for (const KitCall& call : recorder->CallsOf(KitCallKind::ObjectPicture))
        if (call.sheet == kCover)
            pictures.push_back(call);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, L"\\My Documents\\house.jpg");
    EXPECT_EQ(pictures[0].rect.left, 600);
    EXPECT_EQ(pictures[0].rect.right - pictures[0].rect.left, 450);
    EXPECT_EQ(pictures[0].rect.bottom - pictures[0].rect.top, 225);
    EXPECT_TRUE(ui.Messages().empty());

    // A tag of another kind is said once and prints no picture.
    Print(AddRatedInspection(L"***Scaling=50***"));
    // Print cleared the calls of the first inspection, so an empty list speaks for the second
    // alone. The first left no message, so the single one below comes from this print.
    EXPECT_TRUE(recorder->CallsOf(KitCallKind::ObjectPicture).empty());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, L"Unknown embedded tag found.");
}

// A house picture the general comment names but that is gone is named at the
// end, as the general report names its cover photo; logos that are not there
// are not.
TEST_F(RatedFrontPagesTest, AMissingHousePictureIsNamedAtTheEnd)
{
    // Neither this file nor the logos are written in this test. The document must still print,
    // with one message that names the house picture only.
    Print(AddRatedInspection(L"Front view ***Path=\\My Documents\\gone.jpg;Scaling=50*** and more."));
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
    EXPECT_TRUE(recorder->CallsOf(KitCallKind::ObjectPicture).empty());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text,
              L"The report leaves out this picture:\r\n\\My Documents\\gone.jpg (the file cannot be found)");
}

TEST_F(RatedFrontPagesTest, EachFrontPageKeepsToItsSheetAboveTheFooterAndShowsNoPageNumber)
{
    StoreOwnerRecord(L"Jo Smith#4411", L"QTL of Springfield", L"1 Main St\r\nSuite 200\r\nSpringfield, IL 62701",
                     L"555-0100");
    WritePicture("Program Files/Velmora/Logos/Logo1.jpg", 360, 120);
    WritePicture("Program Files/Velmora/Logos/Logo2.jpg", 220, 80);
    // Scaling=100 means 200 percent on the cover, which would make this picture 6000 x 4000
    // pixels. Only 3080 lie above the footer, so the check on picture bottoms holds only if the
    // report fits the picture to its room.
    WritePicture("My Documents/house.jpg", 3000, 2000);
    const int id = AddRatedInspection(L"***Path=\\My Documents\\house.jpg;Scaling=100***");
    // A description long enough to make the property column the longer one.
    const std::wstring description = L"Description: Two-storey single family house on a slab, with an attached "
                                     L"garage and a finished basement";
    // The first 13 characters are the label "Description: ", which the report adds itself. Cutting
    // them here lets the same string serve later to find the printed line.
    AddStep(AddCategory(id, L"1", L"GENERAL CONDITIONS"), StepRow(L"01", L"Description", L"", description.substr(13)));
    Print(id);
    ASSERT_EQ(recorder->SheetCount(), 3);
    const int footerTop = 3300 + 5 - 225;
    for (int sheet : {kCover, kIntroduction, kLimitations}) {
        const auto texts = recorder->DrawnTexts(sheet);
        ASSERT_FALSE(texts.empty()) << sheet;
        for (const KitCall& call : texts) {
            // A text that starts exactly at pixel 3080 belongs to the footer and would fail the
            // next check. The others are judged by the extent they took, resultRect, and not by
            // the rectangle they were given.
            if (call.rect.top == footerTop)
                continue;
            EXPECT_LE(call.resultRect.bottom, footerTop) << sheet << ": " << call.text.substr(0, 30);
            EXPECT_EQ(call.text.find(L".1"), std::wstring::npos) << sheet;
        }
        for (const KitCall& call : recorder->CallsOf(KitCallKind::ObjectPicture))
            if (call.sheet == sheet) {
                EXPECT_LE(call.rect.bottom, footerTop) << sheet;
            }
    }
    // SheetOf gives 0 for a text drawn nowhere, so a missing heading fails here just as one on the
    // wrong sheet does.
    for (const auto& [sheet, text] : std::vector<std::pair<int, std::wstring>>{
             {kCover, L"Prepared For:"},
             {kIntroduction, L"PROPERTY INFORMATION"},
             {kIntroduction, L"INSPECTION COMPANY"},
             {kIntroduction, L"INSPECTION DETAILS"},
             {kIntroduction, L"INTRODUCTION"},
             {kIntroduction, L"REPORT TERMINOLOGY"},
             {kIntroduction, L"NATURE OF THE FRANCHISE RELATIONSHIP"},
             {kCover, L"Suite 200"},
             {kLimitations, L"GENERAL INSPECTION LIMITATIONS"},
             {kLimitations, L"MOLD AND MICROBIAL ELEMENTS / EXCLUSIONS"},
             {kLimitations, L"ADDITIONAL COMMENTS"},
         })
        EXPECT_EQ(SheetOf(text), sheet) << text;
    const auto introduction = recorder->DrawnTexts(kIntroduction);
    const auto find = [&](const std::wstring& text) {
        return std::find_if(introduction.begin(), introduction.end(),
                            [&](const KitCall& call) { return call.text == text; });
    };
    ASSERT_NE(find(description), introduction.end());
    ASSERT_NE(find(L"INSPECTION DETAILS"), introduction.end());
    // At least three lines show that the description wrapped and pushed the property column down.
    // INSPECTION DETAILS must then start no higher than the end of the age line, or the two
    // sections would overlap.
    EXPECT_GT(find(description)->lines.size(), 2u);
    EXPECT_GE(find(L"INSPECTION DETAILS")->rect.top, find(L"Reported/Estimated Age: *Age")->resultRect.bottom);
    // The limitations page has no header.
    EXPECT_FALSE(SheetHasText(kLimitations, L"Report ID# A-77"));
    EXPECT_TRUE(SheetHasText(kIntroduction, L"Report ID# A-77"));
    EXPECT_TRUE(SheetHasText(kIntroduction, L"Tel.: 555-0100   Lic. No.: #4411"));
}

}  // namespace
