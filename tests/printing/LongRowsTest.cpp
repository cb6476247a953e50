// Every printed report on the recording device, with a step comment far
// longer than a page and pictures taller than a page: the comment reaches
// the sheets whole, and nothing drawn in the body runs past the right limit
// or down into the footer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "datastore/OptionsTable.h"
#include "tests/printing/PrintedReportFixture.h"
#include "tests/printing/ReportRunner.h"
#include "platform/printkit/PrintKit.h"
#include "platform/printkit/PrinterChoice.h"
#include "printing/PrintJob.h"
#include "tests/support/OwnerRecord.h"

namespace {

// 7.75 in. at 300 pixels per inch.
constexpr LONG kRightLimit = 2325;
constexpr int kSentences = 100;

// About 6,000 characters of numbered sentences for the default count.
std::wstring LongComment(int sentences = kSentences)
{
    std::wstring text;
    for (int k = 1; k <= sentences; ++k)
        text += L"Sentence " + std::to_wstring(k) + L" of the inspector's long remark on it. ";
    return text;
}

std::wstring LastSentence(int sentences = kSentences)
{
    return L"Sentence " + std::to_wstring(sentences) + L" of";
}

// A drawn element of a sheet, in printer pixels.
struct Drawn {
    std::wstring what;
    RECT rect;
};

class LongRowsTest : public PrintedReportTest {
protected:
    LongRowsTest()
    {
        StoreOwnerRecord(L"Jo Smith", L"Smith Inspections", L"1 Main St\r\nSuite 2\r\nSpringfield", L"555-0100");
        WritePicture("My Documents/tall.jpg", 1200, 2400);
        WritePicture("My Documents/wide.jpg", 4000, 800);
    }

    int AddInspectionOf(Report report, int docTypeID, const std::wstring& generalComment = L"")
    {
        InspectionRow row;
        row.generalComment = generalComment;
        row.docTypeID = docTypeID;
        row.docType = DocTypeOf(report);
        return builder.AddInspection(row);
    }

    void Run(Report report, PrintOptions& options)
    {
        recorder->ClearCalls();
        RunReport(report, options);
    }

    bool LastSentenceDrawn(int sentences = kSentences) const { return DrawnWithin(LastSentence(sentences)); }

    // The sheet of the first picture drawn after the first text holding part; 0 when none.
    int FirstPictureSheetAfter(const std::wstring& part) const
    {
        bool seen = false;
        for (const KitCall& call : recorder->Calls()) {
            if (call.sheet == 0)
                continue;
            if (call.kind == KitCallKind::DrawText && !(call.flags & DT_CALCRECT))
                seen = seen || call.text.find(part) != std::wstring::npos;
            if (seen && IsPictureDrawing(call))
                return call.sheet;
        }
        return 0;
    }

    bool DrawnWithin(const std::wstring& part) const { return SheetWithin(part) != 0; }

    // The texts, pictures and horizontal rules drawn on a sheet.
    std::vector<Drawn> DrawnOn(int sheet) const
    {
        std::vector<Drawn> drawn;
        for (const KitCall& call : recorder->Calls()) {
            if (call.sheet != sheet)
                continue;
            if (IsPictureDrawing(call)) {
                drawn.push_back({L"picture", call.rect});
                continue;
            }
            switch (call.kind) {
            case KitCallKind::DrawText:
                if (!(call.flags & DT_CALCRECT))
                    drawn.push_back({L"text " + call.text.substr(0, 30), call.rect});
                break;
            case KitCallKind::ObjectLine:
                if (call.rect.top == call.rect.bottom)
                    drawn.push_back({L"rule", call.rect});
                break;
            case KitCallKind::Polyline:
                if (call.points.size() == 2 && call.points[0].y == call.points[1].y)
                    drawn.push_back(
                        {L"rule", {call.points[0].x, call.points[0].y, call.points[1].x, call.points[1].y}});
                break;
            default:
                break;
            }
        }
        return drawn;
    }

    // What stands above the footer's rule (the sheet's lowest rule, or the
    // footer text's top) stays above it and left of the right limit.
    void ExpectBodiesClearOfTheFooter(const char* name, int firstBodySheet) const
    {
        const std::wstring footer = L"text " + GetOptions()->FooterText.str().substr(0, 30);
        for (int sheet = firstBodySheet; sheet <= recorder->SheetCount(); ++sheet) {
            const std::vector<Drawn> drawn = DrawnOn(sheet);
            LONG footerRule = 0;
            for (const Drawn& d : drawn)
                if (d.what == L"rule")
                    footerRule = std::max(footerRule, d.rect.top);
            // A footer without a rule begins with its text.
            for (const Drawn& d : drawn)
                if (footerRule == 0 && d.what == footer)
                    footerRule = d.rect.top;
            ASSERT_GT(footerRule, 0) << name << " sheet " << sheet;
            for (const Drawn& d : drawn) {
                // The footer's own texts stand in the band below its top.
                if (d.rect.top >= footerRule)
                    continue;
                EXPECT_LE(d.rect.bottom, footerRule) << name << " sheet " << sheet << ": " << d.what;
                if (d.what != L"rule") {
                    EXPECT_LE(d.rect.right, kRightLimit) << name << " sheet " << sheet << ": " << d.what;
                }
            }
        }
    }
};

TEST_F(LongRowsTest, ACommentLongerThanAPagePrintsWholeAndEveryBodyStaysClearOfTheFooter)
{
    const struct {
        const char* name;
        Report report;
        int docTypeID;
        // The tall picture as the step's own (the three-column row shows no
        // tagged pictures), else tagged in the comment.
        bool stepPicture;
        // The sheets before it are the report's cover and front pages.
        int firstBodySheet;
    } cases[] = {
        {"four columns", Report::General, 1, false, 2}, {"three columns", Report::General, 2, true, 2},
        {"two columns", Report::General, 3, false, 2},  {"French", Report::General, 4, false, 2},
        {"franchise", Report::Franchise, 5, false, 2},  {"rated", Report::Rated, 10, false, 3},
        {"summary", Report::Summary, 3, false, 1},      {"major systems", Report::MajorSystems, 3, false, 1},
    };
    // Together the two pictures are taller than a page.
    const std::wstring tag =
        L" ***Path=\\My Documents\\tall.jpg;Scaling=100*** ***Path=\\My Documents\\wide.jpg;Scaling=100***";
    for (const auto& c : cases) {
        const int id = AddInspectionOf(c.report, c.docTypeID);
        const int category = AddCategory(id, L"1", L"Roof");
        StepRow before(L"01", L"Covering", L"Poor", L"Worn.");
        before.majorSystem = L"Roof";
        AddStep(category, before);
        StepRow tall(L"02", L"Flashing", L"Poor", LongComment() + (c.stepPicture ? L"" : tag));
        tall.majorSystem = L"Roof";
        if (c.stepPicture)
            tall.picture = L"\\My Documents\\tall.jpg";
        AddStep(category, tall);
        // A Letter sheet whole, and the printable area of one that keeps
        // 0.25 in. free at every edge.
        for (const int height : {3300, 3150}) {
            ChoosePrinterOfHeight(height);
            PrintOptions& options = Options(id);
            for (const bool continuous : {false, true}) {
                options.continuous = continuous;
                Run(c.report, options);
                EXPECT_TRUE(LastSentenceDrawn()) << c.name << (continuous ? " continuous " : " ") << height;
                ExpectBodiesClearOfTheFooter(c.name, c.firstBodySheet);
            }
        }
    }
}

// The texts that stand in a report apart from its step rows.
enum class LongText { Definitions, GeneralComment, CategoryComment };

TEST_F(LongRowsTest, ATextBlockLongerThanAPagePrintsWholeAndStaysClearOfTheFooter)
{
    const struct {
        const char* name;
        Report report;
        int docTypeID;
        LongText text;
        int firstBodySheet;
        // The rated report's smaller type takes about 6,000 characters on one page.
        int sentences = kSentences;
    } cases[] = {
        {"definitions", Report::General, 3, LongText::Definitions, 2},
        {"general comment", Report::General, 3, LongText::GeneralComment, 2},
        {"category comment", Report::General, 3, LongText::CategoryComment, 2},
        {"four columns category comment", Report::General, 1, LongText::CategoryComment, 2},
        {"franchise definitions", Report::Franchise, 5, LongText::Definitions, 2},
        {"franchise general comment", Report::Franchise, 5, LongText::GeneralComment, 2},
        {"rated category comment", Report::Rated, 10, LongText::CategoryComment, 3, 2 * kSentences},
    };
    for (const auto& c : cases) {
        const std::wstring text = LongComment(c.sentences);
        SetOption(L"String6", CString(c.text == LongText::Definitions ? text.c_str() : L"Terms in short."));
        const int id = AddInspectionOf(c.report, c.docTypeID, c.text == LongText::GeneralComment ? text : L"In short.");
        const int first = AddCategory(id, L"1", L"Roof", c.text == LongText::CategoryComment ? text : L"");
        AddStep(first, StepRow(L"01", L"Covering", L"Poor", L"Worn."));
        const int second = AddCategory(id, L"2", L"Attic");
        AddStep(second, StepRow(L"01", L"Framing", L"Good", L"Sound."));
        for (const int height : {3300, 3150}) {
            ChoosePrinterOfHeight(height);
            PrintOptions& options = Options(id);
            for (const bool continuous : {false, true}) {
                options.continuous = continuous;
                Run(c.report, options);
                const std::string name =
                    c.name + std::string(continuous ? " continuous " : " ") + std::to_string(height);
                EXPECT_TRUE(LastSentenceDrawn(c.sentences)) << name;
                EXPECT_TRUE(DrawnWithin(L"Sound.")) << name;
                ExpectBodiesClearOfTheFooter(name.c_str(), c.firstBodySheet);
            }
        }
    }
}

// The cover's photo (the general comment's first picture tag) is fitted to
// the room the legal text below it leaves above the footer.
TEST_F(LongRowsTest, TheCoverPhotoLeavesTheLegalTextRoomAboveTheFooter)
{
    SetOption(L"String5", CString(LongComment(8).c_str()));  // the legal text, a few lines
    for (const wchar_t* picture : {L"tall.jpg", L"wide.jpg"}) {
        const std::wstring comment =
            L"Seen from the street. ***Path=\\My Documents\\" + std::wstring(picture) + L";Scaling=100***";
        const int id = AddInspectionOf(Report::General, 3, comment);
        AddStep(AddCategory(id, L"1", L"Roof"), StepRow(L"01", L"Covering", L"Poor", L"Worn."));
        for (const int height : {3300, 3150}) {
            ChoosePrinterOfHeight(height);
            Run(Report::General, Options(id));
            const std::string name = QString::fromWCharArray(picture).toStdString() + " " + std::to_string(height);
            EXPECT_TRUE(LastSentenceDrawn(8)) << name;
            ExpectBodiesClearOfTheFooter(name.c_str(), 1);
        }
    }
}

// A category's head (its comment and column headings) stands alone at a
// page's foot only when not even the first line of its first row fits below
// it: a first row longer than the room left begins below the head and goes
// on at the top of the next page, whatever its length.
TEST_F(LongRowsTest, ACategoryHeadKeepsTheFirstLinesOfItsFirstRow)
{
    for (const bool continuous : {false, true}) {
        for (int sentences = 60; sentences <= 200; sentences += 10) {
            const int id = AddInspectionOf(Report::General, 3);
            AddStep(AddCategory(id, L"1", L"Roof"), StepRow(L"01", L"Covering", L"Poor", L"Worn."));
            // A comment of several lines: the room a first row may not fit in
            // and still fit on a page under the head is that much larger.
            std::wstring comment = L"Only the accessible part of the attic was entered.";
            for (int k = 0; k < 12; ++k)
                comment += L" The hatch was opened and the framing was viewed from it.";
            const int attic = AddCategory(id, L"2", L"Attic", comment);
            AddStep(attic, StepRow(L"01", L"Framing", L"Poor", LongComment(sentences)));
            PrintOptions& options = Options(id);
            options.continuous = continuous;
            Run(Report::General, options);
            const std::string name = std::to_string(sentences) + (continuous ? " continuous" : "");
            const int head = SheetWithin(L"Only the accessible part of the attic was entered.");
            ASSERT_GT(head, 0) << name;
            EXPECT_EQ(SheetWithin(L"Sentence 1 of"), head) << name;
            EXPECT_TRUE(LastSentenceDrawn(sentences)) << name;
            ExpectBodiesClearOfTheFooter(name.c_str(), 2);
        }
    }
}

// A step's title keeps its first picture below it: when the picture does not
// fit below the title and its text at a page's foot, they move to the next
// page with it, instead of leaving the pictures captionless on the next pages.
TEST_F(LongRowsTest, AStepTitleKeepsItsFirstPictureBelowIt)
{
    // Together the two pictures are taller than a page, so the row is cut.
    const std::wstring comment = L"Loose at the chimney. ***Path=\\My Documents\\tall.jpg;Scaling=100***"
                                 L" ***Path=\\My Documents\\wide.jpg;Scaling=100***";
    for (const int docTypeID : {1, 3}) {
        for (const bool continuous : {false, true}) {
            for (int sentences = 10; sentences <= 80; sentences += 2) {
                const int id = AddInspectionOf(Report::General, docTypeID);
                const int roof = AddCategory(id, L"1", L"Roof");
                AddStep(roof, StepRow(L"01", L"Covering", L"Poor", LongComment(sentences)));
                AddStep(roof, StepRow(L"02", L"Flashing", L"Poor", comment));
                PrintOptions& options = Options(id);
                options.continuous = continuous;
                Run(Report::General, options);
                const std::string name =
                    std::to_string(docTypeID) + " " + std::to_string(sentences) + (continuous ? " continuous" : "");
                const int title = SheetWithin(L"Flashing");
                ASSERT_GT(title, 0) << name;
                EXPECT_EQ(SheetWithin(L"Loose at the chimney."), title) << name;
                EXPECT_EQ(FirstPictureSheetAfter(L"Flashing"), title) << name;
                EXPECT_TRUE(LastSentenceDrawn(sentences)) << name;
                ExpectBodiesClearOfTheFooter(name.c_str(), 2);
            }
        }
    }
}

}  // namespace

namespace {

// A step's only picture, its own or tagged in its comment, prints on the
// sheet of its step's title, in every style, before or after the step's
// texts, wherever the step falls near a page's foot. The first row of a
// category may be cut at a page's foot, but a row whose text fits there and
// whose picture does not moves to the next page whole, instead of leaving
// its picture alone at the top of the next page under the category's
// continued title, above the next step.
TEST_F(LongRowsTest, AStepsOnlyPicturePrintsWithItsStep)
{
    const struct {
        const char* name;
        bool tagged;
        bool before;
    } pictures[] = {{"own", false, false}, {"own before", false, true}, {"tagged", true, false}};
    for (const int docTypeID : {1, 2, 3, 4}) {
        for (const auto& picture : pictures) {
            // The three-column row prints no tagged pictures.
            if (picture.tagged && docTypeID == 2)
                continue;
            for (const bool continuous : {false, true}) {
                for (int sentences = 0; sentences <= 40; sentences += 4) {
                    const int id = AddInspectionOf(Report::General, docTypeID);
                    AddStep(AddCategory(id, L"1", L"Roof"), StepRow(L"01", L"Covering", L"Poor", L"Worn."));
                    // The comment moves the category's first row down its page.
                    const int photos = AddCategory(id, L"2", L"Photos", LongComment(sentences));
                    StepRow flashing(L"01", L"Flashing", L"Poor", L"Loose at the chimney.");
                    if (picture.tagged)
                        flashing.comments += L" ***Path=\\My Documents\\tall.jpg;Scaling=100***";
                    else
                        flashing.picture = L"\\My Documents\\tall.jpg";
                    flashing.pictureBefore = picture.before;
                    AddStep(photos, flashing);
                    AddStep(photos, StepRow(L"02", L"Gutters", L"Good", L"Clean."));
                    PrintOptions& options = Options(id);
                    options.continuous = continuous;
                    Run(Report::General, options);
                    const std::string name = std::to_string(docTypeID) + " " + picture.name + " " +
                                             std::to_string(sentences) + (continuous ? " continuous" : "");
                    const int title = SheetWithin(L"Flashing");
                    ASSERT_GT(title, 0) << name;
                    std::vector<int> pictureSheets;
                    for (const KitCall& call : recorder->Calls())
                        if (call.sheet > 0 && IsPictureDrawing(call))
                            pictureSheets.push_back(call.sheet);
                    EXPECT_EQ(pictureSheets, std::vector<int>{title}) << name;
                    EXPECT_EQ(SheetWithin(L"Loose at the chimney."), title) << name;
                    EXPECT_TRUE(DrawnWithin(L"Clean.")) << name;
                    ExpectBodiesClearOfTheFooter(name.c_str(), 2);
                }
            }
        }
    }
}

}  // namespace

namespace {

// A step whose text and first picture together are taller than any page
// gains nothing by moving to the next page: its text stays below its
// category's head, its picture goes on at the top of the next page, and no
// page holds the head and the column headings alone.
TEST_F(LongRowsTest, ARowTallerThanAnyPageWithItsPictureLeavesNoPageOfHeadingsAlone)
{
    for (const int docTypeID : {1, 2, 3, 4}) {
        for (const bool tagged : {false, true}) {
            // The three-column row prints no tagged pictures.
            if (tagged && docTypeID == 2)
                continue;
            for (const bool continuous : {false, true}) {
                const int id = AddInspectionOf(Report::General, docTypeID);
                AddStep(AddCategory(id, L"1", L"Roof"), StepRow(L"01", L"Covering", L"Poor", L"Worn."));
                const int photos = AddCategory(id, L"2", L"Photos");
                StepRow flashing(L"01", L"Flashing", L"Poor", LongComment(30));
                if (tagged)
                    flashing.comments += L" ***Path=\\My Documents\\tall.jpg;Scaling=100***";
                else
                    flashing.picture = L"\\My Documents\\tall.jpg";
                AddStep(photos, flashing);
                AddStep(photos, StepRow(L"02", L"Gutters", L"Good", L"Clean."));
                PrintOptions& options = Options(id);
                options.continuous = continuous;
                Run(Report::General, options);
                const std::string name =
                    std::to_string(docTypeID) + (tagged ? " tagged" : " own") + (continuous ? " continuous" : "");
                const int head = SheetOf(L"Photos");
                ASSERT_GT(head, 0) << name;
                EXPECT_EQ(SheetWithin(L"Flashing"), head) << name;
                EXPECT_EQ(SheetWithin(LastSentence(30)), head) << name;
                EXPECT_EQ(FirstPictureSheetAfter(L"Flashing"), head + 1) << name;
                EXPECT_EQ(recorder->SheetCount(), head + 1) << name;
                ExpectBodiesClearOfTheFooter(name.c_str(), 2);
            }
        }
    }
}

}  // namespace
