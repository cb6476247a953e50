// The category form: the field layout and its pages, one write per change
// of an entry, the choices of a combo field, and when the form is built.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "editor/form/CategoryForm.h"
#include "editor/form/FieldLayout.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "resources/CommandIds.h"
#include "tests/editor/ComboActions.h"
#include "tests/editor/EditorFixture.h"

namespace {

// A page fills column by column, so x is 25 or 335 and y is 60 plus 50 for each row. Field 11
// stands in row 5 of the second column, 60 + 5 * 50 = 310, and field 12 starts again at the top
// left of page 1.
TEST(FieldLayout, TwoColumnsOfSixPerPage)
{
    const FieldLayout thirteen = LayoutFields(13);
    struct Case {
        int field, x, y, page;
    } cases[] = {{0, 25, 60, 0}, {5, 25, 310, 0}, {6, 335, 60, 0}, {11, 335, 310, 0}, {12, 25, 60, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(thirteen.places[c.field].x, c.x) << c.field;
        EXPECT_EQ(thirteen.places[c.field].y, c.y) << c.field;
        EXPECT_EQ(thirteen.places[c.field].page, c.page) << c.field;
    }
    // Page ends are running totals that count two for each field, so twelve fields end at 24 and
    // the thirteenth at 26. A full last page adds no empty page after it, and a form without
    // fields still has one page, which ends at 0.
    EXPECT_EQ(thirteen.pageEnds, (std::vector<unsigned>{24, 26}));
    EXPECT_EQ(LayoutFields(12).pageEnds, std::vector<unsigned>{24});
    EXPECT_EQ(LayoutFields(0).pageEnds, std::vector<unsigned>{0});
}

// A form category of thirteen fields: edits, one combo (field 1, picker
// "Roof Type") and one of an unknown type (field 2).
class CategoryFormTest : public EditorTest {
protected:
    CategoryFormTest()
    {
        std::string templates = "INSERT INTO FieldTemplate (ID, Label, Type, Sequence, CategoryID) VALUES ";
        for (int i = 0; i < 13; ++i) {
            const int type = i == 1 ? 1 : i == 2 ? 7 : 0;
            // Field 1 becomes (17001, 'Roof Type', 1, 2, 190). Its label equals the PickerName
            // inserted below, the only link in this data between the combo and its choices. The
            // sequence is one more than the field's index.
            templates += (i ? ", (" : "(") + std::to_string(17000 + i) + ", '" +
                         (i == 1 ? std::string("Roof Type") : "Field " + std::to_string(i)) + "', " +
                         std::to_string(type) + ", " + std::to_string(i + 1) + ", 190)";
        }
        RunSql(
            TEMPLATE_DATABASE,
            templates +
                ";"
                "INSERT INTO Pickers (PickerName, PickerChoice, ID) VALUES ('Roof Type', 'Gable', 1), ('Roof Type', 'Hip', 2)");
        // Row 0 of the category list is category 50, whose template 190 has the thirteen fields.
        // Row 1 is category 51, whose template 191 gets no field rows here.
        RunSql(
            INSPECTION_DATABASE,
            "INSERT INTO Inspection (InspectionID, DwellingAddress, DwellingCSZ) VALUES (1, '12 Elm St', 'Hopkins MN');"
            "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, CategoryTemplateID, Type)"
            " VALUES (50, 'Conditions', '1', 1, 190, 1), (51, 'Empty Form', '2', 1, 191, 1)");
        doc = std::make_unique<CMoravelDoc>();
        frame = std::make_unique<CMainFrame>(doc.get());
        doc->OnNewDocument(frame->GetView(VIEW_INSPECTION_SETUP));
    }
    // Goes to the form by way of the category list; row counts from 0 in that list. Tests keep the
    // returned reference across further calls, so the frame has to keep using one form object for
    // all categories.
    CCategoryForm& Open(int row)
    {
        frame->OnCommand(cmd::ViewCategoryList);
        doc->SelectCategory(row);
        frame->ShowCategoryForm();
        return *static_cast<CCategoryForm*>(frame->GetView(VIEW_CATEGORY_FORM));
    }
    // Reads the stored row, not the control. The sequence counts from 1, so control 8000 belongs
    // to Value(1) and combo 9001 to Value(2).
    std::string Value(int sequence)
    {
        return QueryText(INSPECTION_DATABASE,
                         "SELECT AssignedValue FROM Field WHERE CategoryID = 50 AND SequenceNumber = " +
                             std::to_string(sequence));
    }
    // isHidden tells whether the widget itself was hidden, so it works in tests that never show
    // the frame, where isVisible would be false for every control. The control must exist, as the
    // pointer is used directly.
    bool Visible(CCategoryForm& form, int id) { return !FindControl<QWidget>(form, id)->isHidden(); }

    // The frame holds a plain pointer to the document. Members are destroyed in reverse order, so
    // the document must stay declared first to outlive the frame.
    std::unique_ptr<CMoravelDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(CategoryFormTest, TheFieldsComeFromTheTemplatesOnPagesOfTwelve)
{
    CCategoryForm& form = Open(0);
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Field WHERE CategoryID = 50"), 13);
    EXPECT_EQ(FindControl<QLabel>(form, CCategoryForm::IDC_TITLE)->text().toStdString(), "Conditions");
    ASSERT_EQ(form.GetPageCount(), 2);
    auto* first = FindControl<QLineEdit>(form, 8000);
    ASSERT_NE(first, nullptr);
    // The entry stands 23 below the place the layout gives its field: 60 + 23 = 83. The space
    // above it holds the label.
    EXPECT_EQ(first->geometry(), QRect(25, 83, 280, 23));
    EXPECT_EQ(FindControl<QLineEdit>(form, 8006)->geometry().topLeft(), QPoint(335, 83));
    EXPECT_NE(FindControl<QComboBox>(form, 9001), nullptr);
    EXPECT_EQ(FindControl<QWidget>(form, 8002), nullptr);  // an unknown type has its label only
    EXPECT_EQ(FindControl<QWidget>(form, 9002), nullptr);
    EXPECT_TRUE(Visible(form, 8000));
    // Controls of both pages exist from the start and paging only hides or shows them, so 8012 can
    // be found while page 0 is showing.
    EXPECT_FALSE(Visible(form, 8012));
    EXPECT_TRUE(Visible(form, CCategoryForm::IDC_NEXT_PAGE));
    EXPECT_FALSE(Visible(form, CCategoryForm::IDC_PREV_PAGE));
    ClickButton(form, CCategoryForm::IDC_NEXT_PAGE);
    EXPECT_EQ(form.GetCurrentPage(), 1);
    EXPECT_FALSE(Visible(form, 8000));
    EXPECT_TRUE(Visible(form, 8012));
    EXPECT_FALSE(Visible(form, CCategoryForm::IDC_NEXT_PAGE));
    EXPECT_TRUE(Visible(form, CCategoryForm::IDC_PREV_PAGE));
}

TEST_F(CategoryFormTest, FieldsTheCounterCannotNumberAreAllLeftOutWithOneMessage)
{
    // Seven of the thirteen fields would still fit below the largest identifier.
    RunSql(INSPECTION_DATABASE, "DELETE FROM UniqueID WHERE TableName = 'Field';"
                                "INSERT INTO UniqueID VALUES ('Field', 2147483640)");
    Open(0);
    // Numbering is all or nothing: no row is written for the fields that would have fitted, and
    // the counter keeps its value instead of moving on by a part of the thirteen.
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Field"), 0);
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT NextID FROM UniqueID WHERE TableName = 'Field'"), 2147483640);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.Find(L"The fields of the form could not be made."), -1);
    EXPECT_NE(ui.Messages()[0].text.Find(L"2147483647"), -1) << ui.Messages()[0].text.ToUtf8();
}

TEST_F(CategoryFormTest, BothColumnsShowWholeInTheStartingWindow)
{
    frame->show();
    CCategoryForm& form = Open(0);
    // Layout work is posted as events, so it must be delivered before positions are measured.
    QApplication::sendPostedEvents();
    const QWidget* rightmost = FindControl<QWidget>(form, 8011);  // the second column
    ASSERT_NE(rightmost, nullptr);
    // The point (width, height) lies one pixel outside the widget at its lower right, hence the
    // step back by (1, 1) before asking whether the form contains it.
    const QPoint right = rightmost->mapTo(&form, QPoint(rightmost->width(), rightmost->height()));
    EXPECT_TRUE(form.rect().contains(right - QPoint(1, 1)));
    const auto* scroll = form.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    // The address line under the title is not cut.
    const auto* address = FindControl<QLabel>(form, CCategoryForm::IDC_ADDRESS);
    EXPECT_LE(address->fontMetrics().horizontalAdvance(address->text()), address->width());
}

// A larger window widens both columns alike; an address of three lines shows
// whole, and the fields and buttons stand below it.
TEST_F(CategoryFormTest, TheFieldsGrowWithTheWindowAndTheAddressShowsWhole)
{
    frame->resize(1600, 1000);
    frame->show();
    frame->OnCommand(cmd::ViewCategoryList);
    // This is set in the document's memory only and before the form is opened, because the form
    // takes the address when it is built.
    doc->m_pInspection->DwellingAddress = L"Unit 4\r\nThe Old Mill\r\n12 Elm St";  // as a received inspection has it
    CCategoryForm& form = Open(0);
    QApplication::processEvents();
    auto* first = FindControl<QLineEdit>(form, 8000);
    auto* second = FindControl<QLineEdit>(form, 8006);
    EXPECT_GT(first->width(), 500);
    EXPECT_EQ(second->width(), first->width());
    EXPECT_GT(second->x(), first->geometry().right());
    const QPoint secondRight = second->mapTo(&form, QPoint(second->width(), 0));
    EXPECT_LE(secondRight.x(), form.width());
    EXPECT_GT(secondRight.x(), form.width() - 100);  // the form's width is used

    auto* address = FindControl<QLabel>(form, CCategoryForm::IDC_ADDRESS);
    EXPECT_EQ(address->text().count(u'\n'), 2) << address->text().toStdString();
    EXPECT_GE(address->height(), 3 * address->fontMetrics().lineSpacing());
    // The label is found by position: a point 10 pixels above the entry's top edge, in the
    // coordinates of their common parent.
    auto* firstLabel = first->parentWidget()->childAt(first->x() + 2, first->y() - 10);
    ASSERT_NE(firstLabel, nullptr);
    EXPECT_GE(firstLabel->y(), address->geometry().bottom());
    EXPECT_GT(FindControl(form, CCategoryForm::IDC_TO_CATEGORIES)->y(), FindControl(form, 8005)->geometry().bottom());

    frame->resize(500, 400);  // smaller than the form's least size: it scrolls, nothing overlaps
    QApplication::processEvents();
    // The width of 280 is a lower limit. Two columns need at least 335 + 280 = 615 pixels, more
    // than the window's 500, so the columns keep their width and the form scrolls.
    EXPECT_EQ(first->width(), 280);
    EXPECT_GE(firstLabel->y(), address->geometry().bottom());
}

TEST_F(CategoryFormTest, EveryChangeOfAnEntryIsWrittenAtOnce)
{
    CCategoryForm& form = Open(0);
    SetEditText(form, 8000, L"R");
    EXPECT_EQ(Value(1), "R");
    SetEditText(form, 8000, L"Ro");
    EXPECT_EQ(Value(1), "Ro");

    auto* combo = FindControl<QComboBox>(form, 9001);
    // Two choices from the picker and the "Edit List..." entry after them make three, so "Hip" is
    // index 1.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2).toStdString(), "Edit List...");
    combo->setCurrentIndex(1);
    // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the test
    // emits it to act as the user's choice.
    emit combo->activated(1);
    EXPECT_EQ(Value(2), "Hip");
    // insert replaces the selected text, so "Hip" turns into "Flat", a value that is not among the
    // choices and must be stored all the same.
    combo->lineEdit()->selectAll();
    combo->lineEdit()->insert(QStringLiteral("Flat"));
    EXPECT_EQ(Value(2), "Flat");

    ui.QueueDialog(PressCancel);  // "Edit List..." edits the picker; the value stays
    // Selecting the entry may put its own text in the box, and that text must not reach the stored
    // value. The dialog's answer is queued first because the dialog opens while activated is being
    // handled.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"Edit List"});
    EXPECT_EQ(Value(2), "Flat");
}

TEST_F(CategoryFormTest, TheFormIsBuiltOncePerCategoryAndTemplatesCopiedOnce)
{
    CCategoryForm& form = Open(0);
    SetEditText(form, 8000, L"kept");
    // With the templates gone, a second copy would find nothing to copy, so whatever the form
    // shows from here on comes from the Field rows stored by the first visit.
    RunSql(TEMPLATE_DATABASE, "DELETE FROM FieldTemplate WHERE CategoryID = 190");
    Open(0);
    EXPECT_EQ(FindControl<QLineEdit>(form, 8000)->text().toStdString(), "kept");

    Open(1);  // a template without fields: one empty page, no page buttons
    EXPECT_EQ(form.GetPageCount(), 1);
    // The same form object now shows another category, so the controls of the previous one must
    // have been removed, not just hidden.
    EXPECT_EQ(FindControl<QWidget>(form, 8000), nullptr);
    EXPECT_FALSE(Visible(form, CCategoryForm::IDC_NEXT_PAGE));
    EXPECT_FALSE(Visible(form, CCategoryForm::IDC_PREV_PAGE));

    Open(0);  // another visit rebuilds from the stored rows, not the templates
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Field WHERE CategoryID = 50"), 13);
    EXPECT_EQ(FindControl<QLineEdit>(form, 8000)->text().toStdString(), "kept");
    EXPECT_EQ(form.GetCurrentPage(), 0);
}

}  // namespace

namespace {

// The text keyed into the box, and the text expected afterwards both in the database and in the
// box. A completion or a change of letter case would make the two differ.
struct TypedCase {
    const char* typed;
    const char* stored;
};

// An editable box stores exactly what was typed, a choice's beginning or a
// choice in other letters, unless a choice is picked.
TEST_F(CategoryFormTest, ATypedValueIsStoredAsTypedWhenTheBoxIsLeft)
{
    // Added before the form is opened, so the combo has them. "Vacant" then begins two choices and
    // "Vacant, f" exactly one, the cases where completion would be most likely to fill in the
    // rest.
    RunSql(TEMPLATE_DATABASE, "INSERT INTO Pickers (PickerName, PickerChoice, ID) VALUES ('Roof Type', 'Vacant, "
                              "furnished', 3), ('Roof Type', 'Vacant, unfurnished', 4)");
    CCategoryForm& form = Open(0);
    const TypedCase cases[] = {
        {"Vacant", "Vacant"}, {"Ga", "Ga"}, {"gable", "gable"}, {"Gable", "Gable"}, {"Vacant, f", "Vacant, f"},
    };
    auto* combo = FindControl<QComboBox>(form, 9001);
    ASSERT_NE(combo, nullptr);
    for (const TypedCase& c : cases) {
        // Each case starts from an empty box, so nothing left by the case before can become part
        // of the typed value.
        combo->setEditText(QString());
        ASSERT_TRUE(TypeKeysAndLeave(form, 9001, QString::fromUtf8(c.typed)));
        EXPECT_EQ(Value(2), c.stored) << c.typed;
        EXPECT_EQ(combo->currentText().toStdString(), c.stored) << c.typed;
    }
    // Typing and leaving must not count as picking "Edit List...", which would have opened its
    // dialog.
    EXPECT_TRUE(ui.DialogTitles().empty());
}

}  // namespace
