// The comment editor in its three modes: caption, picklist and the column it
// writes; the joining rule of picked comments, the punctuation, "Add->" and
// "Pict #"; and the placeholder loop with the "Enter Text" dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QPlainTextEdit>

#include "common/ui/CommentDlg.h"
#include "common/ui/EnterTextDlg.h"
#include "common/ui/PictureNumberDlg.h"
#include "common/ui/Placeholders.h"
#include "common/ui/SuggestionCombo.h"
#include "datastore/CategoryTable.h"
#include "datastore/Connections.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/StepTable.h"
#include "tests/support/DeviceDatabases.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDevice.h"

namespace {

// Runs the editor against real databases on a temporary device. Inspection 1 is of type 77, which
// offers comments 30001 to 30003; its category 5 comes from template 88, which offers 30004, and
// step 9 belongs to that category. The dialogs are answered by queued scripts, so a script must be
// queued before the call that opens its dialog.
class CommentDlgTest : public TempDeviceTest {
protected:
    CommentDlgTest()
    {
        // This has to come first, since the statements below insert into the tables of these
        // databases.
        InstallStarterDatabases(device);
        Run(TEMPLATE_DATABASE,
            L"INSERT INTO Comments (ID, Comments) VALUES (30001, 'Cracked.'), (30002, '[General] Siding is loose.'),"
            L" (30003, 'Roof is ^Roof Type^.'), (30004, 'Needs paint.')");
        Run(TEMPLATE_DATABASE, L"INSERT INTO InspectionType (ID, InspectionType) VALUES (77, 'Test Type')");
        Run(TEMPLATE_DATABASE, L"INSERT INTO CategoryTemplate (ID, Title) VALUES (88, 'Test Exterior')");
        // PairKey is the owner's ID, a dash and the comment's ID, the same form the "Add->" test
        // expects of a new link.
        Run(TEMPLATE_DATABASE, L"INSERT INTO InspectionTypeComment (InspectionTypeID, CommentID, PairKey) VALUES"
                               L" (77, 30001, '77-30001'), (77, 30002, '77-30002'), (77, 30003, '77-30003')");
        Run(TEMPLATE_DATABASE,
            L"INSERT INTO CategoryComment (CategoryID, CommentID, PairKey) VALUES (88, 30004, '88-30004')");
        // "gable" goes in first, yet the Enter Text dialog is expected to list "[x] hip" before
        // it, so the order shown is not that of insertion.
        Run(TEMPLATE_DATABASE, L"INSERT INTO Pickers (PickerName, PickerChoice, ID) VALUES ('Roof Type', 'gable', 901),"
                               L" ('Roof Type', '[x] hip', 902)");
        Run(INSPECTION_DATABASE, L"INSERT INTO Inspection (InspectionID, DocTypeID, GeneralComment, ClientName) VALUES"
                                 L" (1, 77, 'Roof is worn.', 'Smith')");
        Run(INSPECTION_DATABASE,
            L"INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CategoryComments, InspectionID,"
            L" CategoryTemplateID) VALUES (5, 'Exterior', '1', 'Old', 1, 88)");
        Run(INSPECTION_DATABASE,
            L"INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, Comments, StepTemplateID)"
            L" VALUES (9, '03.02', 'Trim', 5, 'Rot.', 10302)");
        // The fixture owns this record and the dialog only gets a raw pointer to it, so it must
        // live until DoModal has returned.
        pInspection = std::make_unique<CInspectionTable>();
        pInspection->Open();
        pInspection->GetRow(0);
    }
    ~CommentDlgTest() override
    {
        // This body runs before the base class's destructor, so options and connections are let go
        // while the temporary device still exists, and the next test starts with none of them.
        DiscardOptions();
        CloseThreadConnections();
    }
    void Run(int database, const wchar_t* sql)
    {
        // A failed ASSERT leaves only this helper. The constructor or test that called it goes on
        // with its next statement, so the first reported failure is the one to look at.
        ASSERT_EQ(GetConnection(database)->Run(sql), S_OK) << CString(sql).ToUtf8();
    }
    // Asks the connection rather than a record object, so the tests compare what was really
    // stored.
    std::string Text(int database, const std::string& sql)
    {
        CDbValue value;
        GetConnection(database)->QueryValue(CString::FromUtf8(sql), {}, value);
        return value.AsText().ToUtf8();
    }
    // The general comment's editor, run with the script.
    int RunGeneral(std::function<void(CCommentDlg&)> script, bool ok = true)
    {
        // Mode and record must be set before DoModal. The script is queued first as well, because
        // DoModal returns only once the dialog has been answered.
        CCommentDlg dlg;
        dlg.m_nMode = CCommentDlg::GENERAL_COMMENT;
        dlg.m_pInspectionRecord = pInspection.get();
        ui.QueueDialog([&, script, ok](QDialog& shown) {
            script(static_cast<CCommentDlg&>(shown));
            return ok ? PressOk(shown) : PressCancel(shown);
        });
        return dlg.DoModal();
    }
    // The reference is valid only while the dialog exists, so the scripts copy any text they need
    // into strings of their own.
    static QPlainTextEdit& Edit(CCommentDlg& dlg)
    {
        return *FindControl<QPlainTextEdit>(dlg, CCommentDlg::IDC_COMMENT_EDIT);
    }
    static QComboBox& Picklist(CCommentDlg& dlg)
    {
        return *FindControl<QComboBox>(dlg, CCommentDlg::IDC_COMMENT_COMBO);
    }
    // Puts the caret at `position` and leaves the edit, as a tap elsewhere does.
    static void CaretAt(CCommentDlg& dlg, int position)
    {
        // textCursor returns a copy, so moving it has no effect until it is set back. The focus
        // handler is then called directly, which is how the dialog learns of the caret.
        QTextCursor cursor = Edit(dlg).textCursor();
        cursor.setPosition(position);
        Edit(dlg).setTextCursor(cursor);
        dlg.OnKillfocusCommentEdit();
    }
    static void Pick(CCommentDlg& dlg, const char* text)
    {
        // findText returns -1 for a comment that is not listed, and the check keeps that from
        // reaching the handler. The handler is called directly, so the combo's own selection does
        // not change.
        const int index = Picklist(dlg).findText(QString::fromUtf8(text));
        ASSERT_GE(index, 0) << text;
        dlg.OnSelchangeCommentCombo(index);
    }

    ScriptedUi ui;
    std::unique_ptr<CInspectionTable> pInspection;
};

TEST_F(CommentDlgTest, GeneralModeShowsTheTypesCommentsAndWritesTheGeneralComment)
{
    std::vector<std::string> picklist;
    EXPECT_EQ(RunGeneral([&](CCommentDlg& dlg) {
                  for (int i = 0; i < Picklist(dlg).count(); ++i)
                      picklist.push_back(Picklist(dlg).itemText(i).toStdString());
                  // Qt separates the lines with a bare line feed; the hex check below shows that
                  // it is stored as 0D0A.
                  Edit(dlg).setPlainText(QStringLiteral("New\ntext"));
              }),
              IDOK);
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"General Comment"});
    // The list holds only the comments of type 77, with the bracket prefix still visible. 30004 is
    // linked to the category template and does not appear.
    EXPECT_EQ(picklist, (std::vector<std::string>{"Cracked.", "[General] Siding is loose.", "Roof is ^Roof Type^."}));
    // The client name is read along to show that saving the comment leaves the other columns as
    // they were.
    EXPECT_EQ(Text(INSPECTION_DATABASE, "SELECT hex(GeneralComment) || '|' || ClientName FROM Inspection"),
              "4E65770D0A74657874|Smith");
}

TEST_F(CommentDlgTest, CancelWritesNothing)
{
    RunGeneral([](CCommentDlg& dlg) { Edit(dlg).setPlainText(QStringLiteral("Other")); }, false);
    EXPECT_EQ(Text(INSPECTION_DATABASE, "SELECT GeneralComment FROM Inspection"), "Roof is worn.");
}

TEST_F(CommentDlgTest, APickedCommentJoinsByTheCharacterBeforeTheCaret)
{
    // After a full stop two blanks are put in, after a letter one, after a blank none. With the
    // caret at 0, or the edit never focused, the comment goes in front with nothing between.
    struct Case {
        const char* text;
        int caret;  // -1: never focused
        const char* result;
    } cases[] = {
        {"Roof is worn.", 13, "Roof is worn.  Cracked."}, {"Roof is worn", 12, "Roof is worn Cracked."},
        {"Roof is worn ", 13, "Roof is worn Cracked."},   {"Roof is worn.", -1, "Cracked.Roof is worn."},
        {"Roof is worn.", 0, "Cracked.Roof is worn."},
    };
    for (const Case& c : cases) {
        std::string result;
        // Each run ends in Cancel, so the record keeps its text and the cases do not affect one
        // another.
        RunGeneral(
            [&](CCommentDlg& dlg) {
                Edit(dlg).setPlainText(QString::fromUtf8(c.text));
                if (c.caret >= 0)
                    CaretAt(dlg, c.caret);
                Pick(dlg, "Cracked.");
                result = Edit(dlg).toPlainText().toStdString();
            },
            false);
        EXPECT_EQ(result, c.result) << c.text << " @" << c.caret;
    }
}

TEST_F(CommentDlgTest, ABracketedPrefixIsDroppedAndPunctuationGoesAtTheCaret)
{
    std::string picked, punctuated, cleared;
    RunGeneral(
        [&](CCommentDlg& dlg) {
            Edit(dlg).setPlainText(QString());
            Pick(dlg, "[General] Siding is loose.");
            picked = Edit(dlg).toPlainText().toStdString();
            // Position 7 is just behind " Siding", one blank and six letters. The caret is set
            // only once, so each mark must move it on for the next one: ",", " " and "." end up in
            // that order.
            CaretAt(dlg, 7);
            dlg.OnComma();
            dlg.OnSpace();
            dlg.OnPeriod();
            punctuated = Edit(dlg).toPlainText().toStdString();
            dlg.OnClear();
            cleared = Edit(dlg).toPlainText().toStdString();
        },
        false);
    // Everything up to and including the "]" goes; the blank after it stays.
    EXPECT_EQ(picked, " Siding is loose.");
    EXPECT_EQ(punctuated, " Siding, . is loose.");
    EXPECT_EQ(cleared, "");
}

TEST_F(CommentDlgTest, APickedCommentsPlaceholdersAreFilledFirst)
{
    std::string result;
    std::vector<std::string> offered;
    RunGeneral(
        [&](CCommentDlg& dlg) {
            // Queued from inside the outer script, because picking the comment opens this second
            // dialog while the editor is still up.
            ui.QueueDialog([&](QDialog& enter) {
                auto* choices = FindControl<QComboBox>(enter, CEnterTextDlg::IDC_CHOICES);
                for (int i = 0; i < choices->count(); ++i)
                    offered.push_back(choices->itemText(i).toStdString());
                // Index 1 is "gable", the second of the choices collected above.
                static_cast<CEnterTextDlg&>(enter).OnSelchangeChoiceCombo(1);
                return PressOk(enter);
            });
            Edit(dlg).setPlainText(QString());
            Pick(dlg, "Roof is ^Roof Type^.");
            result = Edit(dlg).toPlainText().toStdString();
        },
        false);
    EXPECT_EQ(offered, (std::vector<std::string>{"[x] hip", "gable"}));
    EXPECT_EQ(result, "Roof is gable.");
}

TEST_F(CommentDlgTest, AddKeepsANewTextAsAPreparedCommentOfTheModesTemplate)
{
    // All three runs share this record, whose own ID is 5 and whose template ID is 88.
    CCategoryTable category;
    category.SelectByID(5);
    category.GetRow(0);
    auto runCategory = [&](const char* text) {
        CCommentDlg dlg;
        dlg.m_nMode = CCommentDlg::CATEGORY_COMMENT;
        dlg.m_pCategoryRecord = &category;
        ui.QueueDialog([text](QDialog& shown) {
            auto& editor = static_cast<CCommentDlg&>(shown);
            Edit(editor).setPlainText(QString::fromUtf8(text));
            editor.OnAddComment();
            // The run is cancelled after adding. A new prepared comment is therefore kept at once
            // and does not depend on OK, while the category's own text stays "Old".
            return PressCancel(shown);
        });
        dlg.DoModal();
    };
    const std::string before = Text(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM Comments");
    runCategory("x");             // too short
    // Comment 30004, "Needs paint.", is already offered for this category, so the comparison must
    // ignore letter case.
    runCategory("NEEDS PAINT.");  // in the list in another letter case
    EXPECT_EQ(Text(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM Comments"), before);
    runCategory("Peeling trim.");
    // The link has to name template 88 and not category 5, so that the comment is offered wherever
    // this template is used. Its PairKey ends in the ID given to the new comment.
    EXPECT_EQ(Text(TEMPLATE_DATABASE, "SELECT l.CategoryID || '|' || l.PairKey FROM CategoryComment l JOIN Comments c"
                                      " ON l.CommentID = c.ID WHERE c.Comments = 'Peeling trim.'"),
              "88|88-" + Text(TEMPLATE_DATABASE, "SELECT ID FROM Comments WHERE Comments = 'Peeling trim.'"));
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>(3, L"Exterior"));
    EXPECT_EQ(Text(INSPECTION_DATABASE, "SELECT CategoryComments FROM Category"), "Old");
}

TEST_F(CommentDlgTest, StepModeWritesTheStepsComment)
{
    CStepTable step;
    step.SelectByID(9);
    step.GetRow(0);
    CCommentDlg dlg;
    dlg.m_nMode = CCommentDlg::STEP_COMMENT;
    dlg.m_pStepRecord = &step;
    ui.QueueDialog([](QDialog& shown) {
        Edit(static_cast<CCommentDlg&>(shown)).setPlainText(QStringLiteral("Rot at the corner."));
        return PressOk(shown);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The caption is the step's number, a full stop with a blank, and its title.
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"03.02. Trim"});
    EXPECT_EQ(Text(INSPECTION_DATABASE, "SELECT Comments FROM Step"), "Rot at the corner.");
}

TEST_F(CommentDlgTest, PictNumberInsertsTheTagAndCountsOn)
{
    Run(TEMPLATE_DATABASE, L"UPDATE Options SET NextPictNumber = 0");
    // The options may already be loaded, so they are dropped to have the changed counter read
    // again.
    DiscardOptions();
    int proposed = -1;
    std::string result;
    RunGeneral(
        [&](CCommentDlg& dlg) {
            ui.QueueDialog([&](QDialog& shown) {
                auto& number = static_cast<CPictureNumberDlg&>(shown);
                // The stored 0 is proposed as 1. Two presses of plus make it 3, which goes into
                // the tag, and 4 is stored as the next number.
                proposed = number.m_nNumber;
                number.OnPlus();
                number.OnPlus();
                return PressOk(shown);
            });
            // Position 13 is behind the full stop. Unlike a picked comment, the tag is set off by
            // one blank here, not two.
            CaretAt(dlg, 13);
            dlg.OnPictureNumber();
            result = Edit(dlg).toPlainText().toStdString();
        },
        false);
    EXPECT_EQ(proposed, 1);
    EXPECT_EQ(result, "Roof is worn. ***Picture-3;Scaling=100***");
    // The counter has moved on although the editor was cancelled.
    EXPECT_EQ(Text(TEMPLATE_DATABASE, "SELECT NextPictNumber FROM Options"), "4");
}

TEST_F(CommentDlgTest, ThePictureNumberNeverGoesBelowOne)
{
    // The handlers are called without showing the dialog. The second minus finds 1 and leaves it,
    // the reset brings 2 back to 1, and a typed 0 becomes 1 when the field is left.
    CPictureNumberDlg dlg;
    dlg.m_nNumber = 2;
    dlg.OnMinus();
    dlg.OnMinus();
    EXPECT_EQ(dlg.m_nNumber, 1);
    dlg.OnPlus();
    dlg.OnResetCounter();
    EXPECT_EQ(dlg.m_nNumber, 1);
    SetEditText(dlg, CPictureNumberDlg::IDC_NUMBER, L"0");
    dlg.OnKillfocusNumber();
    EXPECT_EQ(dlg.m_nNumber, 1);
}

// Each Enter Text dialog answered with the next value; records the labels.
class PlaceholderTest : public CommentDlgTest {
protected:
    // Queues one answer per placeholder, in the order in which they stand in the text, so the
    // number of values must equal the number of dialogs. The labels pile up over several calls
    // within a test.
    CString Fill(const wchar_t* text, std::vector<const wchar_t*> values)
    {
        for (const wchar_t* value : values)
            ui.QueueDialog([this, value](QDialog& enter) {
                labels.push_back(FindControl<QLabel>(enter, CEnterTextDlg::IDC_LABEL)->text().toStdString());
                SetEditText(enter, CEnterTextDlg::IDC_VALUE, value);
                return PressOk(enter);
            });
        return ReplacePlaceholders(text, nullptr);
    }
    std::vector<std::string> labels;
};

TEST_F(PlaceholderTest, BareMarksPickerPlaceholdersAndValues)
{
    EXPECT_EQ(Fill(L"Age: ^ years", {L"12"}), CString(L"Age: 12 years"));
    EXPECT_EQ(Fill(L"The roof is ^Roof Type^.", {L"hip "}), CString(L"The roof is hip."));  // one blank dropped
    EXPECT_EQ(Fill(L"^Siding^", {L"A", L"B"}), CString(L"ASidingB"));              // no such picker: two bare marks
    // The search goes on behind the inserted value. If it started over, the "^" in "x^y" would be
    // taken for a placeholder and open a third dialog.
    EXPECT_EQ(Fill(L"Mark ^ and ^", {L"x^y", L"z"}), CString(L"Mark x^y and z"));  // a value's "^" is kept
    // One label for each of the first two fills and two for each of the others make six. Only a
    // name with a picker behind it appears in its label.
    EXPECT_EQ(labels, (std::vector<std::string>{"Replace ^ with:", "Replace ^Roof Type^ with:", "Replace ^ with:",
                                                "Replace ^ with:", "Replace ^ with:", "Replace ^ with:"}));
}

TEST_F(PlaceholderTest, InlineListsAndJoinedChoices)
{
    const auto items = [](const wchar_t* name) {
        std::vector<std::string> out;
        for (const CString& item : InlineListItems(name))
            out.push_back(item.ToUtf8());
        return out;
    };
    // Items are cut at the commas and not trimmed, so " east" keeps its blank.
    EXPECT_EQ(items(L"(north,south, east)"), (std::vector<std::string>{"north", "south", " east"}));
    EXPECT_EQ(items(L"(north)"), std::vector<std::string>{"north"});

    ui.QueueDialog([](QDialog& enter) {
        auto& dlg = static_cast<CEnterTextDlg&>(enter);
        // A second choice is added to the first with ", " between them instead of replacing it.
        dlg.OnSelchangeChoiceCombo(0);
        dlg.OnSelchangeChoiceCombo(1);
        return PressOk(enter);
    });
    EXPECT_EQ(ReplacePlaceholders(L"Faces ^(north,south)^.", nullptr), CString(L"Faces north, south."));
}

// Cancel (its button or Escape) gives the text back as it was: no value
// typed or put together is taken, no placeholder lost, none filled before.
TEST_F(PlaceholderTest, ACancelledFillLeavesTheTextAsItWas)
{
    for (const bool escape : {false, true}) {
        // The first placeholder is filled and confirmed, so the cancelled second dialog must undo
        // a replacement already made.
        ui.QueueDialog([](QDialog& enter) {
            SetEditText(enter, CEnterTextDlg::IDC_VALUE, L"north");
            return PressOk(enter);
        });
        ui.QueueDialog([escape](QDialog& enter) {
            // A choice is picked and then typed over, so both kinds of input are present when the
            // dialog is cancelled.
            static_cast<CEnterTextDlg&>(enter).OnSelchangeChoiceCombo(0);
            SetEditText(enter, CEnterTextDlg::IDC_VALUE, L"typed");
            EXPECT_NE(FindControl<QPushButton>(enter, IDCANCEL), nullptr);  // a Cancel button to press
            if (escape)
                return PressCancel(enter);
            ClickButton(enter, IDCANCEL);
            // Returns what the button itself left as the dialog's result, so the test depends on
            // Cancel being connected.
            return enter.result();
        });
        EXPECT_EQ(ReplacePlaceholders(L"Sill rotted ^ and ^(wet,dry)^.", nullptr),
                  CString(L"Sill rotted ^ and ^(wet,dry)^."))
            << escape;
    }
}

}  // namespace
