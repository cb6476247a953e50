// The rated report's items on the report canvas: the grid marks of each
// rating, the heights each item stores against what it prints, and the
// pictures tagged in a step's text. At 9 points a line is 37 pixels, at 8
// points 33, at 14 points 58, plus 8 pixels of line spacing once per text;
// characters are half as wide as the line is tall.
#include <gtest/gtest.h>

#include <optional>

#include "printing/RatedRows.h"
#include "tests/printing/CanvasOnPrinter.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

// Items take and return inches while the recorder notes pixels; this is one pixel in inches, at
// 300 to the inch.
constexpr double kPixel = 1.0 / 300;

// Each test measures an item with CalcHeight before printing it on the same canvas. Measuring
// calls are recorded on sheet 0 and printed ones on a sheet above 0, which is how the helpers tell
// them apart.
class RatedRowsTest : public PrintedReportTest {
protected:
    RatedRowsTest() : page(OpenReportCanvas()) { page->SetFaceName(L"Arial"); }

    std::vector<KitCall> Drawn() const { return recorder->DrawnTexts(); }
    std::vector<KitCall> Drawn(KitCallKind kind) const
    {
        std::vector<KitCall> drawn;
        for (const KitCall& call : recorder->CallsOf(kind))
            if (call.sheet > 0 && call.flags == 0)
                drawn.push_back(call);
        return drawn;
    }
    // The measuring call of a text.
    std::optional<KitCall> Measured(const std::wstring& text) const
    {
        for (const KitCall& call : recorder->CallsOf(KitCallKind::DrawText))
            if (call.sheet == 0 && call.text == text)
                return call;
        return std::nullopt;
    }

    std::unique_ptr<CPrintPage> page;
};

TEST_F(RatedRowsTest, ARatingMarksTheFirstColumnWhoseTextItBeginsWith)
{
    // The start of the rating must equal a column's whole text, case included. "Fair, aging"
    // starts with "Fair" and gets column 1; "Poor" is shorter than "Poor/Defective" and gets -1,
    // which stands for no mark.
    const struct {
        const wchar_t* rating;
        int column;
    } cases[] = {
        {L"Satisfactory", 0},   {L"R Replaced", 0},     {L"C Cleaned", 0},
        {L"Fair", 1},           {L"Fair, aging", 1},    {L"Poor/Defective", 2},
        {L"Not Applicable", 3}, {L"Not Inspected", 4},  {L"", -1},
        {L"fair", -1},          {L"Very Fair", -1},     {L"R", -1},
        {L"Poor", -1},          {L"Not Inspected?", 4}, {L"Satisfactor", -1},
        {L"Omit", -1},
    };
    // The cells are 0.16 in. (48 pixels) wide from 0.5 in. on, and each bullet starts 0.06 in.
    // into its cell: for "Fair" 0.66 + 0.06 = 0.72 in., pixel 216.
    const double bulletX[] = {0.56, 0.72, 0.88, 1.04, 1.20};
    for (const auto& c : cases) {
        recorder->ClearCalls();
        EXPECT_EQ(RatedGridColumn(c.rating), c.column) << c.rating;
        CRatedStepRow row(L"1.", L"Roof", L"Worn.", c.rating, false);
        row.CalcHeight(*page, 0);
        const double bottom = row.Print(*page, 2.0);
        std::vector<KitCall> bullets;
        for (const KitCall& call : Drawn())
            if (call.text == L"\u2022")
                bullets.push_back(call);
        if (c.column < 0) {
            EXPECT_TRUE(bullets.empty()) << c.rating;
        } else {
            ASSERT_EQ(bullets.size(), 1u) << c.rating;
            EXPECT_EQ(bullets[0].rect.left, int(bulletX[c.column] * 300 + 0.5)) << c.rating;
            // The bullet starts 0.05 in. above the row's top of 2.0 in., at pixel 585. Its font
            // height of -66 is 16 points: 16 * 300 / 72 = 66.7, cut to 66.
            EXPECT_EQ(bullets[0].rect.top, int(1.95 * 300 + 0.5)) << c.rating;
            EXPECT_EQ(bullets[0].font.lfHeight, -66) << c.rating;
        }
        // Always the five cells and the text cell, down to the row's bottom.
        const auto boxes = Drawn(KitCallKind::ObjectRectangle);
        ASSERT_EQ(boxes.size(), 6u) << c.rating;
        // Five cells 48 pixels apart, then the text cell from 390 (1.3 in.) to 2355 (7.85 in.).
        const int lefts[] = {150, 198, 246, 294, 342, 390};
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].rect.left, lefts[i]) << c.rating;
            EXPECT_EQ(boxes[i].rect.top, 600) << c.rating;
            EXPECT_NEAR(boxes[i].rect.bottom, bottom * 300, 1.0) << c.rating;
        }
        EXPECT_EQ(boxes[5].rect.right, 2355);
    }
}

TEST_F(RatedRowsTest, ARowIsMeasuredAsItPrintsSoALongCommentKeepsToItsRow)
{
    // 129 characters of 18 pixels from 3.4 in. to 7.75 in. (72 a line): two
    // lines, below the materials' line.
    const CString comments = CString(L"The shingles are worn along the eaves, ") +
                             L"several tabs are cracked and the flashing at the chimney has lifted; " +
                             L"a roofer should look.";
    for (bool bold : {false, true}) {
        recorder->ClearCalls();
        CRatedStepRow row(L"2.", L"Roof Covering", L"Asphalt shingle\n" + comments, L"Fair", bold);
        const double room = row.CalcHeight(*page, 0);
        // One line for the materials, two for the comments and the spacing once make 3 * 37 + 8 =
        // 119 pixels. CalcHeight returns 0.15 in. more, the room the row claims on the page, while
        // the height field and the bottom returned by Print leave that gap out.
        const double height = (3 * 37 + 8) * kPixel;
        EXPECT_NEAR(row.height, height, 1e-9);
        EXPECT_NEAR(room, height + 0.15, 1e-9);
        EXPECT_NEAR(row.Print(*page, 1.0), 1.0 + height, 1e-9);
        // Every printed text was measured in its own rectangle, size and weight.
        for (const KitCall& drawn : Drawn()) {
            if (drawn.text == L"\u2022")
                continue;
            const std::optional<KitCall> measured = Measured(drawn.text);
            ASSERT_TRUE(measured) << drawn.text.size();
            // The width of the rectangle and the font, weight included, decide where a text wraps.
            // If measuring and printing differed in either, a long comment could take more lines
            // than its row has room for.
            EXPECT_EQ(measured->rect.left, drawn.rect.left);
            EXPECT_EQ(measured->rect.right, drawn.rect.right);
            EXPECT_EQ(measured->font.lfHeight, drawn.font.lfHeight);
            EXPECT_EQ(measured->font.lfWeight, drawn.font.lfWeight);
            EXPECT_EQ(measured->resultRect.bottom - measured->resultRect.top,
                      drawn.resultRect.bottom - drawn.resultRect.top);
        }
        const auto drawn = Drawn();
        // These are the bullet, the title and the text, in that order; the label "2." is not
        // drawn.
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[1].text, L"Roof Covering");
        EXPECT_EQ(drawn[1].font.lfWeight, FW_BOLD);
        EXPECT_EQ(drawn[1].rect.left, 405);
        EXPECT_EQ(drawn[1].rect.right, 990);
        EXPECT_EQ(drawn[2].rect.left, 1020);
        EXPECT_EQ(drawn[2].font.lfHeight, -37);
        EXPECT_EQ(drawn[2].font.lfWeight, bold ? FW_BOLD : FW_NORMAL);
        EXPECT_EQ(CString(drawn[2].font.lfFaceName), CString(L"Arial"));
    }
}

TEST_F(RatedRowsTest, TheUnprintedLabelStillSetsTheRowsHeight)
{
    // Seven 16-pixel characters a line of the 0.4 in. label box: three lines at 8 points.
    CRatedStepRow row(L"01.02 03.04 05.06.", L"Roof", L"Worn.", L"Fair", false);
    // The label's 3 * 33 + 8 = 107 pixels exceed the 45 of the one-line text, so the label decides
    // the height although nothing of it is drawn.
    EXPECT_NEAR(row.CalcHeight(*page, 0), (3 * 33 + 8) * kPixel + 0.15, 1e-9);
    row.Print(*page, 1.0);
    for (const KitCall& call : Drawn())
        EXPECT_NE(call.text, L"01.02 03.04 05.06.");
}

TEST_F(RatedRowsTest, TaggedPicturesStackBelowTheTextAndTheGridRunsDownToTheLast)
{
    // In a row Scaling=100 prints a picture pixel for pixel, so 600 x 300 is 2.0 x 1.0 in.;
    // Scaling=50 halves the second picture to 150 pixels a side.
    WritePicture("My Documents/first.jpg", 600, 300);
    WritePicture("My Documents/second.jpg", 300, 300);
    CRatedStepRow row(L"3.", L"Roof",
                      L"See ***Path=\\My Documents\\first.jpg;Scaling=100*** and "
                      L"***Path=\\My Documents\\second.jpg;Scaling=50***.",
                      L"Poor/Defective", false);
    // With the tags taken out the text is one line of 45 pixels, 0.15 in. The room claimed is then
    // 0.15 for the text, 1.5 for the pictures and the gap of 0.15, 1.8 in. in all.
    const double text = (37 + 8) * kPixel;
    // 2.0 x 1.0 in. and, at half its size, 0.5 x 0.5 in.
    EXPECT_NEAR(row.CalcHeight(*page, 0), text + 1.5 + 0.15, 1e-6);
    const double bottom = row.Print(*page, 2.0);
    EXPECT_NEAR(bottom, 2.0 + text + 1.5, 1e-6);

    const auto pictures = Drawn(KitCallKind::ObjectPicture);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].text, L"\\My Documents\\first.jpg");
    EXPECT_EQ(pictures[0].rect.left, 900);
    EXPECT_NEAR(pictures[0].rect.bottom, (2.0 + text + 1.0) * 300, 1.0);
    EXPECT_NEAR(pictures[1].rect.bottom, (2.0 + text + 1.5) * 300, 1.0);
    EXPECT_NEAR(pictures[1].rect.bottom - pictures[1].rect.top, 150, 1.0);
    for (const KitCall& box : Drawn(KitCallKind::ObjectRectangle))
        EXPECT_NEAR(box.rect.bottom, bottom * 300, 1.0);
    // Only the tags themselves are removed, so the two blanks that stood around the first one
    // remain.
    EXPECT_EQ(Drawn().back().text, L"See  and .");
}

TEST_F(RatedRowsTest, TheLinesAroundTheRowsStoreTheHeightTheyPrint)
{
    CRatedGridHeader letters;
    CRatedLegendItem legend;
    // 142 characters from 0.6 in.: two lines of 119.
    CRatedNoteItem note(L"Have the roof looked at by a roofer before the close of the purchase, since several "
                        L"shingles are loose and the flashing has lifted at the chimney.");
    CRatedNoteItem emptyNote(L"");
    CRatedTitleItem title(L"ROOF AND ATTIC SPACES");
    CRatedCommentsItem comments(L"Viewed from the ground.");
    const struct {
        CReportItem* item;
        double height;
    } cases[] = {
        {&letters, 0.1 + (33 + 8) * kPixel},
        // The advice takes two lines of 8 points.
        {&legend, 0.1 + (37 + 8) * kPixel + (2 * 33 + 8) * kPixel},
        {&note, 0.1 + (37 + 8) * kPixel + (2 * 37 + 8) * kPixel},
        // An empty text takes twice its size in pixels.
        {&emptyNote, 0.1 + (37 + 8) * kPixel + (18 + 8) * kPixel},
        {&title, (58 + 8) * kPixel},
        {&comments, (37 + 8) * kPixel},
    };
    // Unlike a step row, these items return from CalcHeight exactly the height they store, with no
    // gap added. Calls are not cleared between the cases, so drawn below holds the texts of all
    // six, and its indexes depend on the order of the table.
    for (const auto& c : cases) {
        EXPECT_NEAR(c.item->CalcHeight(*page, 0), c.height, 1e-9);
        EXPECT_NEAR(c.item->height, c.height, 1e-9);
        EXPECT_NEAR(c.item->Print(*page, 3.0), 3.0 + c.height, 1e-9);
    }
    const auto drawn = Drawn();
    EXPECT_EQ(drawn[0].text, L" S   F   P  NA  NI");
    EXPECT_EQ(drawn[0].rect.top, 930);
    // The letters are measured from a string with fewer blanks than the printed one. Both take one
    // line, so the height is the same.
    ASSERT_TRUE(Measured(L" S   F   P NA NI"));
    EXPECT_EQ(drawn[1].text, L"S=Satisfactory, F=Fair, P=Poor/Defective, NA=Not Applicable, NI=Not Inspected");
    EXPECT_EQ(drawn[3].text, L"NOTE:");
    EXPECT_EQ(drawn[3].rect.left, 165);
    EXPECT_EQ(drawn[4].rect.left, 180);
    // The empty note still prints its label and its box.
    EXPECT_EQ(drawn[5].text, L"NOTE:");
    const auto boxes = Drawn(KitCallKind::ObjectRectangle);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].rect.top, 930);
    EXPECT_EQ(boxes[1].rect.left, 150);
    EXPECT_EQ(boxes[1].rect.right, 2355);
    EXPECT_NEAR(boxes[1].rect.bottom, (3.0 + cases[3].height) * 300, 1.0);
    EXPECT_EQ(drawn[6].text, L"ROOF AND ATTIC SPACES");
    EXPECT_EQ(drawn[6].font.lfWeight, FW_BOLD);
    EXPECT_EQ(drawn[6].flags & DT_CENTER, UINT(DT_CENTER));
}

// Picture tags stand for pictures: the note and the category comments print
// their texts without them, and are measured as they print.
TEST_F(RatedRowsTest, TheNoteAndTheCommentsPrintNoPictureTags)
{
    const CString tagged = L"Loose shingles. ***Path=\\My Documents\\roof.jpg;Scaling=100***";
    CRatedNoteItem note(tagged);
    CRatedCommentsItem comments(tagged);
    // The casts give both entries one type, without which the list for the loop could not be
    // formed.
    for (CReportItem* item : {static_cast<CReportItem*>(&note), static_cast<CReportItem*>(&comments)}) {
        const double height = item->CalcHeight(*page, 0);
        EXPECT_NEAR(item->Print(*page, 3.0), 3.0 + height, 1e-9);
    }
    int shown = 0;
    // This runs over the measuring calls as well as the printed ones, since a tag left in the
    // measured text could add lines to the height that never print.
    for (const KitCall& call : recorder->CallsOf(KitCallKind::DrawText)) {
        EXPECT_EQ(call.text.find(L"***"), std::wstring::npos) << QString::fromStdWString(call.text).toStdString();
        shown += call.sheet > 0 && call.text.find(L"Loose shingles.") == 0;
    }
    EXPECT_EQ(shown, 2);
}

}  // namespace
