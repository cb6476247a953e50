/*
 * Sets up the database and dictionary a spelling test works on, and scripts the answers to the
 * dialogs it meets. The constructor fills the database through RunSql and adds a trigger that logs
 * updates, which StepWrites later counts. Answer builds a script that adds a ShownError to `shown`
 * and presses a button; FlaggedWords reads the flagged words back out of those records. Scripts
 * have to be queued before the code under test opens its dialogs.
 */
#include "tests/spelling/ui/SpellerFixture.h"

#include <QLabel>
#include <QListWidget>

#include "datastore/Connections.h"
#include "datastore/TableRecordset.h"
#include "spelling/ui/SpellingErrorDlg.h"
#include "tests/support/DeviceDatabases.h"

const std::vector<std::string> kFixtureWords = {"the",   "roof",  "is",  "worn", "gutter", "word",
                                                "words", "don't", "tea", "and",  "loose"};

SpellerTest::SpellerTest()
{
    // Must come first, as it puts in place the database that the statements below write to.
    InstallStarterDatabases(device);
    for (
        const char* statement : {
            "INSERT INTO Inspection (InspectionID, DocType) VALUES (1, 'Residential')",
            "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID) VALUES (10, 'Exterior', '1', 1)",
            "CREATE TABLE StepWrites (StepID integer)",
            "CREATE TRIGGER CountStepWrites AFTER UPDATE ON Step BEGIN INSERT INTO StepWrites VALUES (NEW.StepID); END",
        })
        RunSql(statement);
    InstallDictionary(kFixtureWords);
}

SpellerTest::~SpellerTest()
{
    CloseThreadConnections();
    // The paths are globals, so left set they would still name this test's folder in the next
    // test.
    g_strTemplatePath.Empty();
    g_strInspectionPath.Empty();
}

void SpellerTest::InstallDictionary(const std::vector<std::string>& words)
{
    device.WriteFile("Program Files/Velmora/spell.dct", ImageOfWords(words));
    device.WriteFile("Program Files/Velmora/newwords.txt", "");
}

void SpellerTest::RunSql(const std::string& sql)
{
    auto connection = GetConnection(INSPECTION_DATABASE);
    ASSERT_EQ(connection->Run(CString::FromUtf8(sql)), S_OK) << connection->GetLastError().ToUtf8() << "\n" << sql;
}

void SpellerTest::AddStep(int stepID, const std::string& number, const std::string& title, const std::string& comments,
                          int categoryID)
{
    // Values are bound, so an apostrophe in a comment needs no escaping. The list follows the
    // column order, where the category comes before the comments, unlike the parameters.
    auto connection = GetConnection(INSPECTION_DATABASE);
    ASSERT_EQ(connection->Run(L"INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, Comments, StepTemplateID)"
                              L" VALUES (?, ?, ?, ?, ?, 0)",
                              {stepID, CString::FromUtf8(number), CString::FromUtf8(title), categoryID,
                               CString::FromUtf8(comments)}),
              S_OK)
        << connection->GetLastError().ToUtf8();
}

std::string SpellerTest::StoredComments(int stepID)
{
    CDbValue value;
    GetConnection(INSPECTION_DATABASE)->QueryValue(L"SELECT Comments FROM Step WHERE StepID = ?", {stepID}, value);
    return value.AsText().ToUtf8();
}

// The trigger logs one row per updated Step row and none for an insert: a step added and then
// updated twice gives 2.
long long SpellerTest::StepWrites(int stepID)
{
    CDbValue value;
    GetConnection(INSPECTION_DATABASE)
        ->QueryValue(L"SELECT COUNT(*) FROM StepWrites WHERE StepID = ?", {stepID}, value);
    return value.AsInteger();
}

ScriptedUi::DialogScript SpellerTest::Answer(int button, const QString& choice)
{
    // The script runs later, so it holds choice by value, while the captured `this` requires the
    // fixture to outlive it.
    return [this, button, choice](QDialog& dialog) {
        ShownError error;
        if (auto* context = FindControl<QLabel>(dialog, CSpellingErrorDlg::IDC_TITLE))
            error.context = context->text().toStdString();
        auto* list = FindControl<QListWidget>(dialog, CSpellingErrorDlg::IDC_SUGGESTIONS);
        EXPECT_NE(list, nullptr);
        if (!list)
            return PressCancel(dialog);
        bool chosen = false;
        // Read before the loop below, because setCurrentRow changes the selection.
        for (const QListWidgetItem* item : list->selectedItems())
            error.selected = item->text().toStdString();
        for (int row = 0; row < list->count(); ++row) {
            error.suggestions.push_back(list->item(row)->text().toStdString());
            if (list->item(row)->text() == choice) {
                list->setCurrentRow(row);
                chosen = true;
            }
        }
        EXPECT_TRUE(choice.isEmpty() || chosen) << choice.toStdString() << " is not offered";
        shown.push_back(error);
        EXPECT_TRUE(ClickButton(dialog, button)) << button;
        return dialog.result();
    };
}

void SpellerTest::QueueAnswers(const std::vector<int>& buttons)
{
    for (int button : buttons)
        ui.QueueDialog(Answer(button));
}

std::vector<std::string> SpellerTest::FlaggedWords() const
{
    std::vector<std::string> words;
    for (const ShownError& error : shown) {
        // In "a ** wron ** b" start is 2 and end is 9, so substr(5, 4) gives "wron". A dialog
        // without both markers adds an empty string, which keeps the result in step with `shown`.
        const size_t start = error.context.find("** ");
        const size_t end = error.context.find(" **", start);
        words.push_back(start == std::string::npos || end == std::string::npos
                            ? std::string()
                            : error.context.substr(start + 3, end - start - 3));
    }
    return words;
}
