// The Materials page: the two material texts both ways, boxes in columns of
// nine (past a hundred materials too), a "+" material's comment with its
// placeholders, "Other:" and ":+" texts, the inspection's MaterialVoids and
// "++".
#include <gtest/gtest.h>

#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "editor/dialogs/CommentPickerDlg.h"
#include "editor/dialogs/PromptDialog.h"
#include "editor/step/MaterialChoices.h"
#include "editor/step/MaterialsPage.h"
#include "editor/step/StepSheetWindow.h"
#include "common/ui/EnterTextDlg.h"
#include "tests/editor/step/StepSheetFixture.h"

namespace {

// Roof Covering's materials, in order.
enum { kAsphalt, kArchitectural, kWoodShake, kSlate, kClayTile, kMetal, kModified, kApproxAge, kOther };

// BoxForChoice turns a template item and the stored list into a box, and ChosenEntryOf turns a
// box's text back into its entry. A trailing "+" is dropped from the entry but stays on the box:
// "Stucco+" is found as "Stucco;" and goes back as "Stucco;". After "Other:" or ":+" the added
// text is part of both.
TEST(MaterialChoicesTest, ChosenListsGiveTheBoxesAndTheBoxesTheirEntries)
{
    const struct {
        const wchar_t* item;
        const wchar_t* chosen;
        bool checked;
        const wchar_t* text;
    } cases[] = {
        {L"Brick", L"Stucco;Other:adobe;", false, L"Brick"},
        {L"Stucco+", L"Stucco;Other:adobe;", true, L"Stucco+"},
        {L"Other:", L"Stucco;Other:adobe;", true, L"Other:adobe"},
        {L"other:", L"other:sod;", true, L"other:sod"},
        {L"Approx. age:+", L"Slate;Approx. age:+15 years;", true, L"Approx. age:+15 years"},
        {L"Slate", L"Green Slate;", false, L"Slate"},  // only inside another entry
        {L"Approx. age:+", L"", false, L"Approx. age:+"},
    };
    for (const auto& c : cases) {
        const MaterialBox box = BoxForChoice(c.item, c.chosen);
        EXPECT_EQ(box.checked, c.checked) << CString(c.item).ToUtf8();
        EXPECT_EQ(box.text, CString(c.text)) << CString(c.item).ToUtf8();
    }
    const struct {
        const wchar_t* box;
        const wchar_t* entry;
    } entries[] = {{L"Stucco+", L"Stucco;"},
                   {L"Other:adobe", L"Other:adobe;"},
                   {L"Approx. age:+15 years", L"Approx. age:+15 years;"},
                   {L"Approx. age:+", L"Approx. age:;"}};
    for (const auto& e : entries)
        EXPECT_EQ(ChosenEntryOf(e.box), CString(e.entry)) << CString(e.box).ToUtf8();
}

class MaterialsPageTest : public StepSheetTest {
protected:
    // Opens the sheet on the first call only, so rows that the boxes are to show must be in the
    // database before it. OnSetActive is called by hand because OpenSheet does not run the sheet.
    CMaterialsPage& Page()
    {
        if (!sheet) {
            OpenSheet(kRoofCovering);
            sheet->GetPage(0)->OnSetActive();
        }
        return *FindControl<CMaterialsPage>(sheet->Window(), CMaterialsPage::IDD);
    }
    void Tap(int index)
    {
        // The handler gets only an index, so the box must already have its new state when it is
        // called, as after a real tap.
        Page().Box(index).setChecked(!Page().Box(index).isChecked());
        Page().OnMaterialCheck(index);
    }
    std::string Voids() { return QueryText(INSPECTION_DATABASE, "SELECT MaterialVoids FROM Inspection"); }
    std::string Chosen() { return Page().ChosenList().ToUtf8(); }
    // The material picker answers with the text (or is cancelled).
    void AnswerMaterial(const wchar_t* text)
    {
        // The answer is used later, when the dialog opens inside the handler, so it is queued
        // before the tap. Only the pointer is captured: pass a literal or null, which cancels.
        ui.QueueDialog([text](QDialog& dialog) {
            if (!text)
                return PressCancel(dialog);
            SetEditText(dialog, CPromptDialog::IDC_TEXT, text);
            return PressOk(dialog);
        });
    }
};

TEST_F(MaterialsPageTest, TheStepsMaterialsShowAsCheckedBoxesAndAreStoredBack)
{
    // The Step rows must exist before the UPDATE can fill one, so the category is opened here and
    // again by Page().
    OpenRoof();
    RunStatement(
        INSPECTION_DATABASE,
        "UPDATE Step SET Materials = 'Slate;Approx. age:+20 years;Other:tar paper;' WHERE StepNumber = '02.01'");
    CMaterialsPage& page = Page();
    EXPECT_EQ(sheet->GetPageCount(), 4);
    // The choices keep the template's own text, although two of the boxes show added text by now.
    EXPECT_EQ(page.ChoiceList(), CString(L"Asphalt shingle;Architectural shingle;Wood shake;Slate;Clay tile;Metal;"
                                         L"Modified bitumen;Approx. age:+;Other:;"));
    ASSERT_EQ(page.BoxCount(), 9);
    EXPECT_TRUE(page.Box(kSlate).isChecked());
    EXPECT_FALSE(page.Box(kMetal).isChecked());
    EXPECT_EQ(page.Box(kApproxAge).text().toStdString(), "Approx. age:+20 years");
    EXPECT_EQ(page.Box(kOther).text().toStdString(), "Other:tar paper");
    EXPECT_EQ(FindControl(page, CMaterialsPage::kFirstBoxId + kOther), &page.Box(kOther));

    Tap(kMetal);
    // The list follows the order of the boxes, not of the taps: Metal lands between Slate and the
    // age.
    EXPECT_EQ(Chosen(), "Slate;Metal;Approx. age:+20 years;Other:tar paper;");
    Tap(kOther);  // unchecked: its text stays on the box, out of the list
    EXPECT_EQ(page.Box(kOther).text().toStdString(), "Other:tar paper");
    sheet->Apply();
    EXPECT_EQ(StepText("Materials", kRoofCovering), "Slate;Metal;Approx. age:+20 years;");
    // All nine choices are stored, the unchecked ones too; only Materials depends on the checks.
    EXPECT_EQ(StepText("MaterialChoices", kRoofCovering), page.ChoiceList().ToUtf8());
}

TEST_F(MaterialsPageTest, BoxesStandInColumnsOfNineAndPastAHundredMaterialsStillWork)
{
    std::string values;
    // The 110 rows follow the nine starter materials, so M0 is box 9 and M109, with ID 80109, is
    // box 118.
    for (int i = 0; i < 110; ++i) {
        values += i ? ",(" : "(";
        values += std::to_string(80000 + i) + ", 10201, 'M" + std::to_string(i) + "', " + std::to_string(100 + i) +
                  ", 0, 0, '')";
    }
    RunSql(TEMPLATE_DATABASE, "INSERT INTO MaterialTemplate VALUES " + values);
    CMaterialsPage& page = Page();
    ASSERT_EQ(page.BoxCount(), 119);
    int widest = 0;
    for (int i = 0; i < 9; ++i) {
        // A column runs from y = 5 to y = 5 + 19 * 8 = 157. The next one starts 10 pixels right of
        // the widest box in this column, so the widths are gathered on the way.
        EXPECT_EQ(page.Box(i).pos(), QPoint(10, 5 + 19 * i));
        widest = std::max(widest, page.Box(i).width());
    }
    EXPECT_EQ(page.Box(9).pos(), QPoint(10 + widest + 10, 5));
    Tap(118);
    EXPECT_EQ(Chosen(), "M109;");
    EXPECT_EQ(Voids(), "80109");
}

TEST_F(MaterialsPageTest, CheckingAPlusMaterialAddsItsCommentEachTime)
{
    // Material IDs run from 12201 in box order. Both materials are flagged as having comments, but
    // only 12202 gets a linked one; 12203, Wood shake, is kept for the last case.
    RunSql(TEMPLATE_DATABASE,
           "UPDATE MaterialTemplate SET CommentsExist = -1 WHERE ID IN (12202, 12203);"
           "INSERT INTO Comments (ID, Comments) VALUES (90010, 'Architectural shingles, ^ color.');"
           "INSERT INTO MaterialComment (MaterialID, CommentID, PairKey) VALUES (12202, 90010, '12202-90010')");
    Page();  // opens the sheet on the Materials page
    sheet->m_strComments = L"Worn.";
    ui.QueueDialog([](QDialog& dialog) {  // a value holding "^" is taken as it is
        SetEditText(dialog, CEnterTextDlg::IDC_VALUE, L"grey^green ");
        return PressOk(dialog);
    });
    Tap(kArchitectural);
    // The typed value loses its trailing space, or two spaces would stand before "color.". Only
    // one answer is queued: the "^" inside the value does not ask again.
    EXPECT_EQ(sheet->m_strComments.ToUtf8(), "Worn.  \r\n\r\nArchitectural shingles, grey^green color.");
    EXPECT_EQ(Chosen(), "Architectural shingle;");

    // With YesNo36 at 0 the comment follows after two spaces, without the line breaks seen above.
    RunSql(TEMPLATE_DATABASE, "UPDATE Options SET YesNo36 = 0");
    DiscardOptions();
    sheet->m_strComments = L"Old.";
    Tap(kArchitectural);  // unchecked: nothing added
    // OK on an untouched dialog gives an empty value. The "^" is replaced by nothing, which leaves
    // the spaces on both sides of it.
    ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
    Tap(kArchitectural);  // checked again: added again
    EXPECT_EQ(sheet->m_strComments.ToUtf8(), "Old.  Architectural shingles,  color.");

    sheet->m_strComments = L"Old.";
    Tap(kWoodShake);  // "+" without a linked comment: nothing at all
    EXPECT_EQ(sheet->m_strComments.ToUtf8(), "Old.");
}

TEST_F(MaterialsPageTest, OtherAndAddedTextsAskAndTheBoxKeepsItsOwnMaterialID)
{
    CMaterialsPage& page = Page();
    AnswerMaterial(L"tar paper");
    Tap(kOther);
    EXPECT_EQ(page.Box(kOther).text().toStdString(), "Other:tar paper");
    // The box now reads "Other:tar paper", which matches no template row, so the ID cannot be
    // looked up from the text.
    EXPECT_EQ(Voids(), "12209");  // the box's own material, not found by its text

    // A checked box is therefore no proof that its material is in ChosenList or in MaterialVoids.
    AnswerMaterial(nullptr);  // ":+" cancelled: stays checked, nothing saved
    Tap(kApproxAge);
    EXPECT_TRUE(page.Box(kApproxAge).isChecked());
    EXPECT_EQ(Chosen(), "Other:tar paper;");
    EXPECT_EQ(Voids(), "12209");

    // Unchecked without the handler, so that the next Tap counts as checking and asks again.
    page.Box(kApproxAge).setChecked(false);
    AnswerMaterial(L"15 years");
    Tap(kApproxAge);
    EXPECT_EQ(Chosen(), "Approx. age:+15 years;Other:tar paper;");
    // IDs stand in the order they were added, 12209 before 12208, while the chosen list above
    // follows the boxes.
    EXPECT_EQ(Voids(), "12209;12208");
    // Unlike "Other:", which keeps its text when unchecked, a ":+" box goes back to the template's
    // text, and its ID leaves the list.
    Tap(kApproxAge);  // unchecked: the added text goes
    EXPECT_EQ(page.Box(kApproxAge).text().toStdString(), "Approx. age:+");
    EXPECT_EQ(Voids(), "12209");
}

TEST_F(MaterialsPageTest, MaterialVoidsSurviveTheDocumentsNextWriteAfterTheSheet)
{
    StepListCtrlView& view = OpenRoof();
    // Queued first because OpenStepSheet runs the sheet and returns only after this answer has
    // pressed OK.
    ui.QueueDialog([](QDialog& window) {
        auto& page = *FindControl<CMaterialsPage>(window, CMaterialsPage::IDD);
        page.Box(kMetal).setChecked(true);
        page.OnMaterialCheck(kMetal);
        ClickButton(window, IDOK);
        return window.result();
    });
    view.OpenStepSheet(kRoofCovering, 0);
    // The document holds its own inspection record and writes it here. If the page had changed
    // only the database, this write could put the old MaterialVoids back.
    doc.m_pInspection->Update();  // what a setup page does on its next change
    EXPECT_EQ(Voids(), "12206");
    EXPECT_EQ(StepText("Materials", kRoofCovering), "Metal;");
}

TEST_F(MaterialsPageTest, PlusPlusChecksThePickedMaterialsOnly)
{
    CMaterialsPage& page = Page();
    Tap(kMetal);
    ui.QueueDialog([](QDialog& dialog) {
        // The picker's rows are in box order, so the same constants serve as row numbers.
        auto& list = static_cast<CCommentPickerDlg&>(dialog).List();
        EXPECT_EQ(list.topLevelItemCount(), 9);
        list.TapRow(kSlate, CCommentPickerListCtrl::COLUMN_TEXT);
        list.TapRow(kAsphalt, CCommentPickerListCtrl::COLUMN_TEXT);
        return PressOk(dialog);
    });
    page.OnPickMaterials();
    // The picks replace the checks: Metal is gone, and Asphalt comes first although Slate was
    // tapped first.
    EXPECT_EQ(Chosen(), "Asphalt shingle;Slate;");
    EXPECT_EQ(Voids(), "12206");  // not updated by "++"

    // OK with no row picked unchecks everything; it does not count as a cancel.
    ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });
    page.OnPickMaterials();
    EXPECT_EQ(Chosen(), "");
}

TEST_F(MaterialsPageTest, AStepWithoutMaterialsHasThreePagesAndMaterialsComeBackInFront)
{
    OpenSheet(kSkylights);
    EXPECT_EQ(sheet->GetPageCount(), 3);  // Comments, Pict and CC / Info
    EXPECT_EQ(sheet->GetPage(0)->objectName().toStdString(), "150");
    // Moving to a step with materials inserts the page at index 0 and makes it active, so the
    // other pages' indexes shift by one.
    sheet->GoToStep(kRoofCovering);
    EXPECT_EQ(sheet->GetPageCount(), 4);
    EXPECT_EQ(sheet->GetPage(0)->objectName().toStdString(), "106");
    EXPECT_EQ(sheet->GetActivePage(), 0);
}

}  // namespace
