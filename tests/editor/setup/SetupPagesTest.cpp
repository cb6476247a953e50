// The two setup pages over a real document: every field written to its
// column as it changes, stored texts matched by their whole text, the custom
// labels, the date kept with its time of day, the picker combos and the
// document-type change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <memory>

#include "datastore/Connections.h"
#include "datastore/OptionsTable.h"
#include "editor/dialogs/EditListDlg.h"
#include "editor/dialogs/EditPickerChoiceDlg.h"
#include "editor/setup/InspectionSetupView2.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/frame/ViewKinds.h"
#include "resources/CommandIds.h"
#include "editor/setup/MoravelView.h"
#include "platform/ui/MessageBox.h"
#include "tests/editor/ComboActions.h"
#include "tests/editor/EditorFixture.h"

using ::testing::ElementsAre;

namespace {

// Compared as UTF-8 with the text of the recorded message, so the double space before "Tap", the
// blank before "\r\r" and the bare carriage returns are all part of what is expected.
const char* const kDocTypeQuestion =
    "Warning! Changing the Doc Type will remove all categories and steps for this inspection  Tap OK to continue "
    "changing the Doc Type. \r\r Do you wish to proceed?";

// The starter set's inspection types all list the same 15 categories.
constexpr long long kStarterCategories = 15;

// Keeps the document and both pages as members but creates them only in Open(), so a test can
// first change the template database and have the pages start from that state. Open() attaches the
// pages without showing them; a test calls OnActivateView(true) itself once the row holds what it
// wants loaded.
class SetupPageTest : public EditorTest {
protected:
    // Replaces whatever pickers the template has with a small known set, so the tests can compare
    // whole combo lists. Two of the Label01 choices share the beginning "Springfield IL", which
    // lets a test tell a whole match from a match of the beginning.
    SetupPageTest()
    {
        RunSql(TEMPLATE_DATABASE, "DELETE FROM Pickers");
        AddPicker("Label01", "Springfield IL");
        AddPicker("Label01", "Springfield IL 62701");
        AddPicker("Label01", "Peoria IL");
        AddPicker("ClientCityStateZip", "Aurora IL");
        AddPicker("Realtor", "Jane Doe");
        AddPicker("Label05", "Acme Realty");
    }

    // The name and the choice are pasted between single quotes, so neither may contain one.
    void AddPicker(const std::string& name, const std::string& choice)
    {
        RunSql(TEMPLATE_DATABASE, "INSERT INTO Pickers (PickerName, PickerChoice, ID) VALUES ('" + name + "', '" +
                                      choice + "', " + std::to_string(++m_nextPickerID) + ")");
    }

    // The document and both pages, given the document as the frame gives it.
    void Open()
    {
        // The document has to exist before the pages, as both are given a raw pointer to it.
        doc = std::make_unique<CMoravelDoc>();
        page1 = std::make_unique<CMoravelView>();
        page1->AttachDocument(doc.get());
        page2 = std::make_unique<CInspectionSetupView2>();
        page2->AttachDocument(doc.get());
    }

    // Stores the fields in the current inspection's row, then shows the page.
    void Store(const std::function<void(CInspectionTable&)>& set)
    {
        set(*doc->m_pInspection);
        // Writes the changed row to the database. Tests that want a page to show the values call
        // Store() before the page is activated, because activating it again for the same
        // inspection does not load the row again.
        doc->UpdateInspection();
    }

    // Asks the database and not m_pInspection, so a passing check shows that the value was really
    // written. The argument is pasted in as an SQL expression, which is why a test can also pass
    // IFNULL(DocType, '').
    std::string Column(const std::string& column)
    {
        return QueryText(INSPECTION_DATABASE, "SELECT " + column + " FROM Inspection WHERE InspectionID = " +
                                                  std::to_string(doc->CurrentInspectionID()));
    }

    // Counts the rows of the current inspection only, so categories of earlier inspections in the
    // same database do not add to it.
    long long Categories()
    {
        return QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Category WHERE InspectionID = " +
                                                     std::to_string(doc->CurrentInspectionID()));
    }

    // The id must belong to a combo box on the given page, as the pointer found is dereferenced at
    // once.
    QComboBox& Combo(QWidget& page, int id) { return *FindControl<QComboBox>(page, id); }

    // Declared before the pages so that it is destroyed after them: members go in reverse order,
    // and both pages were given a pointer to this document.
    std::unique_ptr<CMoravelDoc> doc;
    std::unique_ptr<CMoravelView> page1;
    std::unique_ptr<CInspectionSetupView2> page2;

private:
    // Raised before each use: the constructor's six rows get the IDs 501 to 506, and the first row
    // a test adds gets 507.
    int m_nextPickerID = 500;
};

// Ties a control to its column. The page number says on which page the id is looked up, so one
// loop can cover both pages.
struct FieldCase {
    int page;  // 1 or 2
    int id;
    const char* column;
};

// The text fields of both pages, each with its column.
const FieldCase kTextFields[] = {
    {1, CMoravelView::IDC_DWELLING_ADDRESS, "DwellingAddress"},
    {1, CMoravelView::IDC_CLIENT_ADDRESS, "ClientAddress"},
    {1, CMoravelView::IDC_DWELLING_CSZ, "DwellingCSZ"},
    {1, CMoravelView::IDC_CLIENT_CSZ, "ClientCSZ"},
    {2, CInspectionSetupView2::IDC_CLIENTS_AGENT, "ClientsAgent"},
    {2, CInspectionSetupView2::IDC_REAL_ESTATE_COMPANY, "RealEstateCompany"},
    {2, CInspectionSetupView2::IDC_CLIENT_NAME, "ClientName"},
    {2, CInspectionSetupView2::IDC_DOC_NUMBER, "InspectionNum"},
};

// Types a different text into each field, made from its column's name, so a field wired to another
// field's column would be noticed.
TEST_F(SetupPageTest, EveryFieldIsWrittenToItsColumnAsItIsTyped)
{
    Open();
    page1->OnActivateView(true);
    page2->OnActivateView(true);
    for (const FieldCase& c : kTextFields) {
        // The cast gives both branches of the conditional one type, as the two pages are of
        // different classes.
        QWidget& page = c.page == 1 ? static_cast<QWidget&>(*page1) : *page2;
        const QString typed = QStringLiteral("typed ") + QString::fromLatin1(c.column);
        ASSERT_TRUE(ReplaceText(page, c.id, typed)) << c.id;
        // Read while both pages are still active, so the value can only have come from the change
        // itself and not from leaving the page.
        EXPECT_EQ(Column(c.column), typed.toStdString()) << c.id;
    }
}

// Lets the database count the writes: a trigger adds one to a counter for each updated Inspection
// row.
TEST_F(SetupPageTest, EachKeystrokeWritesTheRowOnce)
{
    Open();
    page1->OnActivateView(true);
    auto connection = GetConnection(INSPECTION_DATABASE);
    // The counter is set up after the page is activated, so an update made while the page loads
    // would not be counted.
    ASSERT_EQ(connection->Run(L"CREATE TABLE Writes (n integer)"), S_OK);
    ASSERT_EQ(connection->Run(L"INSERT INTO Writes VALUES (0)"), S_OK);
    ASSERT_EQ(connection->Run(
                  L"CREATE TRIGGER count_writes AFTER UPDATE ON Inspection BEGIN UPDATE Writes SET n = n + 1; END"),
              S_OK);
    ASSERT_TRUE(TypeCharacters(*page1, CMoravelView::IDC_DWELLING_ADDRESS, QStringLiteral("12 ")));
    // Three characters, the last a blank, must give exactly three updates. A handler that ran
    // twice for each key would give 6, and one that waited for the end of typing would give 1.
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT n FROM Writes"), 3);
    EXPECT_EQ(Column("DwellingAddress"), "12 ");
}

// The rows were inserted with Peoria last, yet it is expected first: the choices are sorted, and
// only "Edit List..." has a fixed place at the end.
TEST_F(SetupPageTest, PickerCombosListTheFirstPickerWithRowsThenEditList)
{
    Open();
    page1->OnActivateView(true);
    page2->OnActivateView(true);
    // Label01 and Label05 have rows; Label02 and Label03 have none, so their
    // second pickers fill those combos.
    EXPECT_THAT(ComboItems(*page1, CMoravelView::IDC_DWELLING_CSZ),
                ElementsAre("Peoria IL", "Springfield IL", "Springfield IL 62701", "Edit List..."));
    EXPECT_THAT(ComboItems(*page1, CMoravelView::IDC_CLIENT_CSZ), ElementsAre("Aurora IL", "Edit List..."));
    EXPECT_THAT(ComboItems(*page2, CInspectionSetupView2::IDC_CLIENTS_AGENT), ElementsAre("Jane Doe", "Edit List..."));
    EXPECT_THAT(ComboItems(*page2, CInspectionSetupView2::IDC_REAL_ESTATE_COMPANY),
                ElementsAre("Acme Realty", "Edit List..."));
}

TEST_F(SetupPageTest, AnEmptyFirstPickerFallsBackToTheSecondAndNoneLeavesEditListAlone)
{
    // Takes away the rows that fill the two combos of page 1 in the other tests. The dwelling
    // combo then has EvalCityStateZip left to fall back on, while the client combo has no picker
    // with rows.
    RunSql(TEMPLATE_DATABASE, "DELETE FROM Pickers WHERE PickerName IN ('Label01', 'ClientCityStateZip')");
    AddPicker("EvalCityStateZip", "Rockford IL");
    Open();
    page1->OnActivateView(true);
    EXPECT_THAT(ComboItems(*page1, CMoravelView::IDC_DWELLING_CSZ), ElementsAre("Rockford IL", "Edit List..."));
    EXPECT_THAT(ComboItems(*page1, CMoravelView::IDC_CLIENT_CSZ), ElementsAre("Edit List..."));
    // A Qt combo box makes the first item put into an empty list the current one, which would show
    // "Rockford IL" in a field that has nothing stored. The page must end with no selection.
    EXPECT_EQ(Combo(*page1, CMoravelView::IDC_DWELLING_CSZ).currentIndex(), -1);
}

struct MatchCase {
    const char* stored;
    int selected;  // index of the entry shown as selected, -1 for none
};

// Covers a match in other letters, beginnings of entries, the empty text and the text of the "Edit
// List..." entry. For each, the selected index, the visible text and the stored column are checked
// separately, because a selection can be right while the text was changed.
TEST_F(SetupPageTest, StoredTextsSelectOnlyTheEntryWithTheSameWholeText)
{
    // The combo lists Peoria IL, Springfield IL, Springfield IL 62701.
    const MatchCase cases[] = {
        {"Springfield IL", 1}, {"springfield il", 1}, {"Springfield IL 62701", 2},
        {"Spring", -1},        {"Springfield", -1},   {"", -1},
        {"Edit List...", -1},
    };
    Open();
    for (const MatchCase& c : cases) {
        doc->OnFileNew();  // a page reloads only for another inspection
        // Stored between OnFileNew() and the activation: the new inspection's row is the one the
        // page is about to load.
        Store([&](CInspectionTable& row) { row.DwellingCSZ = c.stored; });
        page1->OnActivateView(true);
        QComboBox& combo = Combo(*page1, CMoravelView::IDC_DWELLING_CSZ);
        EXPECT_EQ(combo.currentIndex(), c.selected) << c.stored;
        // The edit shows the stored text and not the entry's. "springfield il" selects entry 1,
        // "Springfield IL", but stays in small letters, and "Spring" selects nothing and is still
        // shown.
        EXPECT_EQ(combo.currentText().toStdString(), c.stored);
        // Another field's change saves the page; the stored text stays.
        ReplaceText(*page1, CMoravelView::IDC_DWELLING_ADDRESS, QStringLiteral("1 Main St"));
        EXPECT_EQ(Column("DwellingCSZ"), c.stored);
        page1->OnActivateView(false);
        // Leaving the page is another moment at which it may save, so the column is checked again.
        EXPECT_EQ(Column("DwellingCSZ"), c.stored);
    }
}

// Holds two texts because they can differ: this combo takes no typing, so it can only show one of
// its own entries or nothing.
struct DocTypeMatchCase {
    const char* stored;
    const char* shown;  // the list's text
};

TEST_F(SetupPageTest, TheDocumentTypeListShowsOnlyAWholeMatchAndTheStoredTypeIsKept)
{
    // Adds a type whose whole name is the beginning of the other residential types. "Residential"
    // must then select this entry and not, for example, "Residential 2 Column".
    RunSql(TEMPLATE_DATABASE,
           "INSERT INTO InspectionType (ID, InspectionType, ReportStyle) VALUES (90, 'Residential', '4 Column')");
    const DocTypeMatchCase cases[] = {
        {"Residential", "Residential"},
        {"residential 3 column", "Residential 3 Column"},
        {"Resid", ""},
        {"Commercial", ""},
        {"", ""},
    };
    Open();
    for (const DocTypeMatchCase& c : cases) {
        doc->OnFileNew();
        Store([&](CInspectionTable& row) { row.DocType = c.stored; });
        page1->OnActivateView(true);
        // Case is ignored in the match but the list's spelling is shown: "residential 3 column"
        // appears as "Residential 3 Column". A stored text without an entry, such as "Commercial",
        // leaves the box blank.
        EXPECT_EQ(Combo(*page1, CMoravelView::IDC_DOC_TYPE).currentText().toStdString(), c.shown) << c.stored;
        ReplaceText(*page1, CMoravelView::IDC_CLIENT_ADDRESS, QStringLiteral("5 Oak Ave"));
        page1->OnActivateView(false);
        // Both the address edit and leaving the page may save the row, yet the type must stay as
        // stored: "Commercial" is not emptied although the box shows nothing, and "residential 3
        // column" does not take the list's capitals.
        EXPECT_EQ(Column("DocType"), c.stored);
    }
}

TEST_F(SetupPageTest, TheDocumentTypeListIsSortedAndTakesNoTyping)
{
    // The small first letter tells the two sort orders apart. By character code "condo" would come
    // after "Residential ...", as capitals have the lower codes; without regard to case it comes
    // before.
    RunSql(TEMPLATE_DATABASE,
           "INSERT INTO InspectionType (ID, InspectionType, ReportStyle) VALUES (90, 'condo', '4 Column')");
    Open();
    page1->OnActivateView(true);
    QComboBox& combo = Combo(*page1, CMoravelView::IDC_DOC_TYPE);
    EXPECT_FALSE(combo.isEditable());
    // Every type, sorted without regard to case: "condo" comes before the
    // residential types, whatever other types the starter set holds.
    const std::vector<std::string> items = ComboItems(*page1, CMoravelView::IDC_DOC_TYPE);
    // Equal counts mean that no type is left out and no further entry, such as "Edit List...", is
    // added.
    EXPECT_EQ(static_cast<long long>(items.size()),
              QueryInteger(TEMPLATE_DATABASE, "SELECT count(*) FROM InspectionType"));
    // The comparison must be a strict "less than", as std::is_sorted requires; with it, entries
    // that differ only in case count as equal and may stand in either order.
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
    }));
    std::vector<std::string> residential;
    // copy_if keeps the order of the list, so the exact comparison below also checks the order.
    // rfind with position 0 tests whether the item begins with the text; the blank at its end
    // leaves out a type named just "Residential".
    std::copy_if(items.begin(), items.end(), std::back_inserter(residential),
                 [](const std::string& item) { return item == "condo" || item.rfind("Residential ", 0) == 0; });
    EXPECT_THAT(residential, ElementsAre("condo", "Residential 2 Column", "Residential 3 Column",
                                         "Residential 4 Column", "Residential French", "Residential Narrative"));
}

struct LabelCase {
    int page;
    int id;
    const char* text;
};

// String25 alone decides which set of labels is used. String28 and String32 are filled here, and
// still the built-in "Doc Type" and "Date" must appear.
TEST_F(SetupPageTest, LabelsAreTheBuiltInTextsWhileCustomLabel1IsEmpty)
{
    RunSql(TEMPLATE_DATABASE, "UPDATE Options SET String25 = '', String28 = 'Kind', String32 = 'When'");
    // The row was changed directly in the database, so options that are already loaded have to be
    // dropped before the pages are created and set their labels.
    DiscardOptions();
    Open();
    const LabelCase cases[] = {
        {1, 1127, "Doc Type"},
        {1, 1128, "*Dwelling Address"},
        {1, 1129, "Client Address"},
        {2, 1133, "Client's Agent"},
        {2, 1134, "Real Estate Company"},
        {2, 1132, "Client Name"},
        {2, 1130, "Doc #"},
        {2, 1131, "Date"},
    };
    // Neither page is activated in this test: the labels must be right as soon as the pages are
    // created and attached.
    for (const LabelCase& c : cases) {
        QWidget& page = c.page == 1 ? static_cast<QWidget&>(*page1) : *page2;
        EXPECT_EQ(FindControl<QLabel>(page, c.id)->text().toStdString(), c.text) << c.id;
    }
}

TEST_F(SetupPageTest, ACustomLabel1BringsAllEightCustomLabelsEvenEmptyOnes)
{
    // Each option gets its own word so that a mix-up shows. The numbering does not follow the
    // order of the labels' ids: String25 goes to 1128, String28 to 1127 and String31 to 1132.
    RunSql(TEMPLATE_DATABASE,
           "UPDATE Options SET String25 = 'Property', String26 = 'Mailing', String27 = 'Agent', "
           "String28 = 'Kind', String29 = 'Broker', String30 = 'File', String31 = 'Owner', String32 = ''");
    DiscardOptions();
    Open();
    // Once String25 is filled there is no fallback for a single label: the empty String32 leaves
    // label 1131 blank and does not bring back "Date".
    const LabelCase cases[] = {
        {1, 1128, "Property"}, {1, 1129, "Mailing"}, {2, 1133, "Agent"}, {1, 1127, "Kind"},
        {2, 1134, "Broker"},   {2, 1130, "File"},    {2, 1132, "Owner"}, {2, 1131, ""},
    };
    for (const LabelCase& c : cases) {
        QWidget& page = c.page == 1 ? static_cast<QWidget&>(*page1) : *page2;
        auto* label = FindControl<QLabel>(page, c.id);
        ASSERT_NE(label, nullptr) << c.id;
        EXPECT_EQ(label->text().toStdString(), c.text) << c.id;
        // By default a QLabel guesses whether its text is rich text. These texts come from the
        // options, so the plain format makes sure that markup characters in them are shown as
        // typed.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

// The picker holds only a date while the column holds a date and a time, so each save has to join
// the picker's date with the time already stored.
TEST_F(SetupPageTest, PickingADateKeepsTheStoredTimeOfDay)
{
    Open();
    // The third value is the day of the week and the fourth the day of the month: this is Tuesday,
    // 5 March 2024, 14:37:09.
    Store([](CInspectionTable& row) { row.InspectionDate = SYSTEMTIME{2024, 3, 2, 5, 14, 37, 9, 0}; });
    page2->OnActivateView(true);
    auto* picker = FindControl<QDateEdit>(*page2, CInspectionSetupView2::IDC_INSPECTION_DATE);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->date(), QDate(2024, 3, 5));
    EXPECT_EQ(picker->text(), QStringLiteral("3/5/2024"));

    // Changing the name saves the date as well, although nobody touched it. Were the column filled
    // from the picker alone, 14:37:09 would be lost here.
    ReplaceText(*page2, CInspectionSetupView2::IDC_CLIENT_NAME, QStringLiteral("Smith"));
    EXPECT_EQ(Column("InspectionDate"), "2024-03-05 14:37:09");

    picker->setDate(QDate(2024, 4, 1));
    // Written as soon as the date changes, before the page is left: the new day is joined with the
    // old time.
    EXPECT_EQ(Column("InspectionDate"), "2024-04-01 14:37:09");
    page2->OnActivateView(false);
    EXPECT_EQ(Column("InspectionDate"), "2024-04-01 14:37:09");
    // The day of the week has to follow the new date. It was 2 for 5 March and must be 1 for 1
    // April; a save that replaced only year, month and day would leave the 2.
    EXPECT_EQ(doc->m_pInspection->InspectionDate.wDayOfWeek, 1);  // a Monday
}

TEST_F(SetupPageTest, EditListEditsThePickerTheComboCameFromAndKeepsTheField)
{
    Open();
    Store([](CInspectionTable& row) { row.DwellingCSZ = L"Peoria IL"; });
    page1->OnActivateView(true);
    // The dialogs are answered in the order in which they open. This one is the list; its Add
    // button opens the second dialog while this function is still running, and OK is pressed on
    // the list only after that.
    ui.QueueDialog([](QDialog& shown) {
        EXPECT_EQ(shown.objectName(), QStringLiteral("146"));
        auto* list = FindControl<QListWidget>(shown, CEditListDlg::IDC_LIST);
        // The three Label01 choices. "Edit List..." belongs to the combo alone and is not among
        // the rows that can be edited.
        EXPECT_EQ(list->count(), 3);
        ClickButton(shown, CEditListDlg::IDC_ADD);
        return PressOk(shown);
    });
    ui.QueueDialog([](QDialog& shown) {
        SetEditText(shown, CEditPickerChoiceDlg::IDC_VALUE, L"Normal IL");
        return PressOk(shown);
    });
    ASSERT_TRUE(ChooseEntry(*page1, CMoravelView::IDC_DWELLING_CSZ, QStringLiteral("Edit List...")));
    EXPECT_THAT(ComboItems(*page1, CMoravelView::IDC_DWELLING_CSZ),
                ElementsAre("Normal IL", "Peoria IL", "Springfield IL", "Springfield IL 62701", "Edit List..."));
    // Choosing "Edit List..." is a command and not a value, so the field must go back to the text
    // it had and the command's own text must not reach the column.
    EXPECT_EQ(Combo(*page1, CMoravelView::IDC_DWELLING_CSZ).currentText(), QStringLiteral("Peoria IL"));
    EXPECT_EQ(Column("DwellingCSZ"), "Peoria IL");
    // Three rows from the constructor and the added one: the new choice was stored under Label01,
    // the picker that filled this combo.
    EXPECT_EQ(QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM Pickers WHERE PickerName = 'Label01'"), 4);

    // Cancelled: the list and the field stay as they were.
    ui.QueueDialog(PressCancel);
    ASSERT_TRUE(ChooseEntry(*page1, CMoravelView::IDC_DWELLING_CSZ, QStringLiteral("Edit List...")));
    // Four choices and "Edit List...".
    EXPECT_EQ(ComboItems(*page1, CMoravelView::IDC_DWELLING_CSZ).size(), 5u);
    EXPECT_EQ(Column("DwellingCSZ"), "Peoria IL");
}

// The picker combos store exactly what was typed: a choice's beginning stays
// as typed when the box is left, and so does a choice typed in other letters.
TEST_F(SetupPageTest, ATypedTextIsStoredAsTypedWhenThePickerComboIsLeft)
{
    Open();
    page1->OnActivateView(true);
    page2->OnActivateView(true);
    struct Case {
        int page;
        int id;
        const char* column;
        const char* typed;
    };
    const Case cases[] = {
        {1, CMoravelView::IDC_DWELLING_CSZ, "DwellingCSZ", "Spring"},
        {1, CMoravelView::IDC_DWELLING_CSZ, "DwellingCSZ", "springfield il"},
        {1, CMoravelView::IDC_CLIENT_CSZ, "ClientCSZ", "Aur"},
        {2, CInspectionSetupView2::IDC_CLIENTS_AGENT, "ClientsAgent", "Jane"},
        {2, CInspectionSetupView2::IDC_REAL_ESTATE_COMPANY, "RealEstateCompany", "acme"},
    };
    // An editable Qt combo box completes typed text from its list by default and ignores case in
    // doing so. That could turn "Aur" into "Aurora IL", or "springfield il" into the list's
    // spelling, so each case types a text that invites such a replacement.
    for (const Case& c : cases) {
        QWidget& page = c.page == 1 ? static_cast<QWidget&>(*page1) : *page2;
        // Empties the box first. The first two cases use the same combo, and without this the
        // second text would be typed onto what the first one left.
        Combo(page, c.id).setEditText(QString());
        ASSERT_TRUE(TypeKeysAndLeave(page, c.id, QString::fromUtf8(c.typed)));
        EXPECT_EQ(Column(c.column), c.typed) << c.typed;
    }
}

// The page is not left in this test, so choosing an entry must write the column by itself.
TEST_F(SetupPageTest, ChoosingAPickerEntryWritesIt)
{
    Open();
    page2->OnActivateView(true);
    ASSERT_TRUE(ChooseEntry(*page2, CInspectionSetupView2::IDC_REAL_ESTATE_COMPANY, QStringLiteral("Acme Realty")));
    EXPECT_EQ(Column("RealEstateCompany"), "Acme Realty");
    ASSERT_TRUE(ChooseEntry(*page2, CInspectionSetupView2::IDC_CLIENTS_AGENT, QStringLiteral("Jane Doe")));
    EXPECT_EQ(Column("ClientsAgent"), "Jane Doe");
}

TEST_F(SetupPageTest, ANewInspectionTakesItsFirstTypeWithoutAQuestionAndTheCategoriesAreBuilt)
{
    Open();
    page1->OnActivateView(true);
    EXPECT_EQ(Combo(*page1, CMoravelView::IDC_DOC_TYPE).currentIndex(), -1);
    EXPECT_TRUE(FindControl<QLineEdit>(*page1, CMoravelView::IDC_DWELLING_ADDRESS)->text().isEmpty());
    // There are no categories yet that a type could delete, so the choice must go through without
    // a message; no answer is queued for one.
    ASSERT_TRUE(ChooseEntry(*page1, CMoravelView::IDC_DOC_TYPE, QStringLiteral("Residential 3 Column")));
    EXPECT_TRUE(ui.Messages().empty());
    page1->OnActivateView(false);  // leaving waits for the rebuild
    EXPECT_EQ(Column("DocType"), "Residential 3 Column");
    // The type's ID is written together with its name; it is 2 for "Residential 3 Column".
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT DocTypeID FROM Inspection WHERE InspectionID = " +
                                                    std::to_string(doc->CurrentInspectionID())),
              2);
    EXPECT_EQ(Categories(), kStarterCategories);
}

TEST_F(SetupPageTest, ChangingTheTypeAsksAndCancelKeepsTheOldType)
{
    Open();
    page1->OnActivateView(true);
    // The first type of a new inspection is taken without a question. Leaving the page then waits
    // until its categories are built, so the next statement has rows to change.
    ASSERT_TRUE(ChooseEntry(*page1, CMoravelView::IDC_DOC_TYPE, QStringLiteral("Residential 4 Column")));
    page1->OnActivateView(false);
    // Marks the built categories. A rebuild would replace them with rows that have their normal
    // titles, so counting "Kept" at the end shows whether they were touched.
    RunSql(INSPECTION_DATABASE, "UPDATE Category SET CategoryTitle = 'Kept' WHERE InspectionID = " +
                                    std::to_string(doc->CurrentInspectionID()));
    page1->OnActivateView(true);

    // Queued before the choice, because the question is asked and answered while the entry is
    // being chosen.
    ui.QueueAnswer(IDCANCEL);
    ASSERT_TRUE(ChooseEntry(*page1, CMoravelView::IDC_DOC_TYPE, QStringLiteral("Residential Narrative")));
    const std::vector<RecordedMessage> messages = ui.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, CString(L"Data Alert"));
    EXPECT_EQ(messages[0].text.ToUtf8(), kDocTypeQuestion);
    EXPECT_EQ(messages[0].flags, MB_OKCANCEL | MB_ICONEXCLAMATION);
    // The combo had already moved to the chosen entry when the question came, so Cancel has to set
    // it back as well as leave the row alone.
    EXPECT_EQ(Combo(*page1, CMoravelView::IDC_DOC_TYPE).currentText(), QStringLiteral("Residential 4 Column"));
    page1->OnActivateView(false);
    EXPECT_EQ(Column("DocType"), "Residential 4 Column");
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Category WHERE CategoryTitle = 'Kept'"),
              kStarterCategories);
}

// An inspection without a type may still hold categories (merged into it
// before it had one): a type would delete them, so it asks first too.
TEST_F(SetupPageTest, AnUntypedInspectionWithCategoriesAsksBeforeATypeDeletesThem)
{
    Open();
    // Put straight into the table, so the inspection has a category while its type is still empty.
    // The question must therefore depend on the categories and not only on the old type.
    RunSql(INSPECTION_DATABASE, "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID)"
                                " VALUES (900, 'Merged', '1', " +
                                    std::to_string(doc->CurrentInspectionID()) + ")");
    page1->OnActivateView(true);
    ui.QueueAnswer(IDCANCEL);
    ASSERT_TRUE(ChooseEntry(*page1, CMoravelView::IDC_DOC_TYPE, QStringLiteral("Residential 3 Column")));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].caption, CString(L"Data Alert"));
    EXPECT_EQ(ui.Messages()[0].text.ToUtf8(), kDocTypeQuestion);
    // There was no type before, so going back means no selection at all.
    EXPECT_EQ(Combo(*page1, CMoravelView::IDC_DOC_TYPE).currentIndex(), -1);
    page1->OnActivateView(false);
    // The column may be NULL for an inspection that never had a type; IFNULL makes NULL and the
    // empty text compare alike.
    EXPECT_EQ(Column("IFNULL(DocType, '')"), "");
    EXPECT_EQ(Categories(), 1);

    page1->OnActivateView(true);
    ui.QueueAnswer(IDOK);
    ASSERT_TRUE(ChooseEntry(*page1, CMoravelView::IDC_DOC_TYPE, QStringLiteral("Residential 3 Column")));
    page1->OnActivateView(false);
    // The recorded messages add up over the test: one question from the cancelled try and one from
    // this one. A third would mean that the rebuild reported something.
    EXPECT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(Column("DocType"), "Residential 3 Column");
    // Exactly 15 and not 16: the merged category was deleted before the new ones were built.
    EXPECT_EQ(Categories(), kStarterCategories);
}

TEST_F(SetupPageTest, ChangingTheTypeWithOkRebuildsAndTheSameTypeDoesNothing)
{
    Open();
    page1->OnActivateView(true);
    ASSERT_TRUE(ChooseEntry(*page1, CMoravelView::IDC_DOC_TYPE, QStringLiteral("Residential 4 Column")));
    page1->OnActivateView(false);
    // The title marks the rows of the first build. All 15 must survive choosing the same type
    // again, and none may be left after a real change.
    RunSql(INSPECTION_DATABASE, "UPDATE Category SET CategoryTitle = 'Old' WHERE InspectionID = " +
                                    std::to_string(doc->CurrentInspectionID()));
    page1->OnActivateView(true);

    // The same type again: no question, nothing rebuilt.
    ASSERT_TRUE(ChooseEntry(*page1, CMoravelView::IDC_DOC_TYPE, QStringLiteral("Residential 4 Column")));
    EXPECT_TRUE(ui.Messages().empty());
    page1->OnActivateView(false);
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Category WHERE CategoryTitle = 'Old'"),
              kStarterCategories);

    page1->OnActivateView(true);
    ui.QueueAnswer(IDOK);
    ASSERT_TRUE(ChooseEntry(*page1, CMoravelView::IDC_DOC_TYPE, QStringLiteral("Residential French")));
    // Still only one message in the whole test, so choosing the same type before did not ask.
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(Combo(*page1, CMoravelView::IDC_DOC_TYPE).currentText(), QStringLiteral("Residential French"));
    page1->OnActivateView(false);
    EXPECT_EQ(Column("DocType"), "Residential French");
    // Checked together with the count below: no old row is left and the full set is there again,
    // so the rows were replaced and not added to.
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Category WHERE CategoryTitle = 'Old'"), 0);
    EXPECT_EQ(Categories(), kStarterCategories);
}

TEST_F(SetupPageTest, AFailedTypeChangeShowsTheKeptTypeAndTheNextEditKeepsIt)
{
    Open();
    doc->OnNewDocument(page1.get());
    page1->OnActivateView(true);
    ASSERT_TRUE(ChooseEntry(*page1, CMoravelView::IDC_DOC_TYPE, QStringLiteral("Residential 4 Column")));
    page1->OnActivateView(false);
    page1->OnActivateView(true);

    // Makes the next rebuild fail at its first inserted category. It is created only after the
    // first type's categories are complete, as it would stop that build too.
    RunStatement(INSPECTION_DATABASE, "CREATE TRIGGER NoNewCategories BEFORE INSERT ON Category "
                                      "BEGIN SELECT RAISE(ABORT, 'no new categories'); END");
    ui.QueueAnswer(IDOK);
    ASSERT_TRUE(ChooseEntry(*page1, CMoravelView::IDC_DOC_TYPE, QStringLiteral("Residential 3 Column")));
    page1->OnActivateView(false);  // the wait brings the failure
    // The question comes first in the recorded messages, so the failure is looked for in the last
    // one; its text must name the type that could not be set.
    EXPECT_NE(ui.Messages().back().text.Find(L"Residential 3 Column"), -1);
    EXPECT_EQ(Column("DocType"), "Residential 4 Column");

    // The same inspection: the page is not loaded again, yet shows the type
    // the categories were built for, and writes that one with the next edit.
    page1->OnActivateView(true);
    EXPECT_EQ(Combo(*page1, CMoravelView::IDC_DOC_TYPE).currentText(), QStringLiteral("Residential 4 Column"));
    // Typing in another field saves the page. If the page still held "Residential 3 Column", this
    // write would store a type that does not fit the categories.
    ASSERT_TRUE(TypeCharacters(*page1, CMoravelView::IDC_DWELLING_ADDRESS, QStringLiteral("1")));
    EXPECT_EQ(Column("DocType"), "Residential 4 Column");
    EXPECT_EQ(Column("DwellingAddress"), "1");
}

// A stored text longer than its field shows its beginning, in the one-line
// fields and the picker combos of both pages.
TEST_F(SetupPageTest, ALongStoredTextShowsFromItsStart)
{
    Open();
    // 200 characters, meant to be wider than the fields, so that the caret's place decides which
    // part can be seen.
    const CString longText(std::wstring(200, L'x').c_str());
    Store([&longText](CInspectionTable& row) {
        row.DwellingAddress = row.ClientAddress = row.DwellingCSZ = row.ClientCSZ = longText;
        row.ClientsAgent = row.RealEstateCompany = row.ClientName = row.InspectionNum = longText;
    });
    page1->OnActivateView(true);
    page2->OnActivateView(true);
    for (const FieldCase& c : kTextFields) {
        QWidget& page = c.page == 1 ? static_cast<QWidget&>(*page1) : *page2;
        QWidget* control = FindControl(page, c.id);
        auto* combo = qobject_cast<QComboBox*>(control);
        // In a picker combo the text and the caret belong to the line edit inside it; the other
        // fields are line edits themselves.
        QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
        ASSERT_NE(edit, nullptr) << c.column;
        EXPECT_EQ(edit->text().size(), 200) << c.column;
        // Setting the text of a QLineEdit leaves the caret at the end and scrolls to it, so the
        // page has to move it back to 0 for the beginning to be seen. The length above shows that
        // nothing was cut off.
        EXPECT_EQ(edit->cursorPosition(), 0) << c.column;
    }
}

TEST_F(SetupPageTest, APageReloadsOnlyForAnotherInspection)
{
    Open();
    Store([](CInspectionTable& row) { row.ClientName = L"Smith"; });
    page2->OnActivateView(true);
    page2->OnActivateView(false);
    // Changed behind the page: the same inspection shows what the page shows.
    doc->m_pInspection->ClientName = L"Jones";
    // "Smith" shows that the row was not read again: the inspection is the same as at the last
    // activation, so what the page holds wins over "Jones" in memory.
    page2->OnActivateView(true);
    EXPECT_EQ(FindControl<QLineEdit>(*page2, CInspectionSetupView2::IDC_CLIENT_NAME)->text(), QStringLiteral("Smith"));
    page2->OnActivateView(false);

    // A new inspection has another ID, and that is what makes the next activation load the row.
    doc->OnFileNew();
    Store([](CInspectionTable& row) { row.ClientName = L"Brown"; });
    page2->OnActivateView(true);
    EXPECT_EQ(FindControl<QLineEdit>(*page2, CInspectionSetupView2::IDC_CLIENT_NAME)->text(), QStringLiteral("Brown"));
}

// New and Delete All while either page is shown: the page's fields stay with
// the inspection they came from and the new inspection starts empty.
TEST_F(SetupPageTest, NewAndDeleteAllFromEitherPageStartTheNewInspectionEmpty)
{
    // Four rounds, each command from each page, because the page shown at that moment is the one
    // whose fields could be saved into the wrong inspection.
    for (const int view : {VIEW_INSPECTION_SETUP, VIEW_INSPECTION_SETUP2}) {
        for (const int command : {cmd::FileNew, cmd::DeleteAllInspections}) {
            SCOPED_TRACE(testing::Message() << "view " << view << ", command " << command);
            // Uses its own document and a real frame instead of Open(), as switching between the
            // views is part of what is tested. The document is declared first and so outlives the
            // frame that points to it.
            CMoravelDoc document;
            CMainFrame frame(&document);
            document.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP));
            ReplaceText(*frame.GetView(VIEW_INSPECTION_SETUP), CMoravelView::IDC_DWELLING_ADDRESS,
                        QStringLiteral("12 Elm St"));
            frame.OnViewInspectionSetup2();
            QWidget& page2 = *frame.GetView(VIEW_INSPECTION_SETUP2);
            ReplaceText(page2, CInspectionSetupView2::IDC_CLIENT_NAME, QStringLiteral("Smith"));
            ReplaceText(page2, CInspectionSetupView2::IDC_DOC_NUMBER, QStringLiteral("1001"));
            FindControl<QDateEdit>(page2, CInspectionSetupView2::IDC_INSPECTION_DATE)->setDate(QDate(2020, 1, 2));
            // Page 2 is showing after the typing above, so only the rounds for page 1 have to
            // switch back before the command.
            if (view == VIEW_INSPECTION_SETUP)
                frame.OnViewInspectionSetup();
            const int oldID = document.CurrentInspectionID();

            document.OnCommand(command);
            const int newID = document.CurrentInspectionID();
            ASSERT_NE(newID, oldID);
            // Takes the ID as an argument because both the old and the new inspection are read;
            // Column() would ask the fixture's document, which this test never opens.
            const auto stored = [this](int id, const std::string& column) {
                return QueryText(INSPECTION_DATABASE,
                                 "SELECT " + column + " FROM Inspection WHERE InspectionID = " + std::to_string(id));
            };
            for (const char* column : {"DwellingAddress", "ClientName", "InspectionNum"})
                EXPECT_EQ(stored(newID, column), "") << column;
            // Only the first ten characters, the date, are compared. The new inspection may have a
            // date of its own, but not the one picked for the old one.
            EXPECT_NE(stored(newID, "InspectionDate").substr(0, 10), "2020-01-02");
            if (command == cmd::FileNew) {
                EXPECT_EQ(stored(oldID, "ClientName"), "Smith");
                EXPECT_EQ(stored(oldID, "DwellingAddress"), "12 Elm St");
                EXPECT_EQ(stored(oldID, "InspectionDate").substr(0, 10), "2020-01-02");
            } else {
                // Delete All leaves exactly one row, the new inspection, so there is no old row to
                // read.
                EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Inspection"), 1);
            }
            // The pages show the new inspection when they are next shown.
            frame.OnViewInspectionSetup2();
            EXPECT_EQ(FindControl<QLineEdit>(page2, CInspectionSetupView2::IDC_CLIENT_NAME)->text(), QString());
            frame.OnViewInspectionSetup();
            // Showing both pages again must not write the old fields into the new row either.
            EXPECT_EQ(stored(newID, "ClientName"), "");
            // Empties the tables for the next round: the count of one inspection after Delete All
            // should not depend on rows left by an earlier round.
            RunSql(INSPECTION_DATABASE, "DELETE FROM Inspection; DELETE FROM Category; DELETE FROM Step");
        }
    }
}

}  // namespace

TEST_F(SetupPageTest, TheGeneralCommentIsEditedInTheCommentEditorAndOnlyItIsWritten)
{
    Open();
    page1->OnActivateView(true);
    // The comment has no field on the page, so it can be stored after the page was loaded. The
    // address edit that follows saves the page and must leave the comment alone.
    Store([](CInspectionTable& row) { row.GeneralComment = L"Dry day."; });
    ASSERT_TRUE(ReplaceText(*page1, CMoravelView::IDC_DWELLING_ADDRESS, QStringLiteral("12 Elm St")));

    QString caption;
    // Checks the stored comment on opening and then replaces it. The caption is copied out because
    // the dialog is gone by the time it is compared.
    ui.QueueDialog([&](QDialog& dlg) {
        caption = dlg.windowTitle();
        auto* edit = FindControl<QPlainTextEdit>(dlg, 1031);
        EXPECT_EQ(edit->toPlainText(), QStringLiteral("Dry day."));
        edit->setPlainText(QStringLiteral("Dry day.\nRoof was wet."));
        return PressOk(dlg);
    });
    page1->EditGeneralComment();
    EXPECT_EQ(caption, QStringLiteral("General Comment"));
    // The text editor separates lines with "\n" while the column holds "\r\n", so the line end is
    // converted on the way back.
    EXPECT_EQ(Column("GeneralComment"), "Dry day.\r\nRoof was wet.");
    EXPECT_EQ(Column("DwellingAddress"), "12 Elm St");

    ui.QueueDialog([](QDialog& dlg) {
        FindControl<QPlainTextEdit>(dlg, 1031)->setPlainText(QStringLiteral("discarded"));
        return PressCancel(dlg);
    });
    page1->EditGeneralComment();
    EXPECT_EQ(Column("GeneralComment"), "Dry day.\r\nRoof was wet.");
}
