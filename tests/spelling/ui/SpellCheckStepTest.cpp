// The speller's walk over step comments behind a scripted Spelling Error
// dialog, and the Spell Check over an inspection.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "datastore/StepTable.h"
#include "common/ui/CommentDlg.h"
#include "spelling/SpellChecker.h"
#include "spelling/ui/SpellCheckCommand.h"
#include "spelling/ui/SpellingErrorDlg.h"
#include "tests/spelling/ui/SpellerFixture.h"

namespace {

// The ids of the dialog's buttons double as the scripted answers, so a queued answer names the
// button that the user would press.
constexpr int kChange = CSpellingErrorDlg::IDC_CHANGE;
constexpr int kIgnore = CSpellingErrorDlg::IDC_IGNORE;
constexpr int kIgnoreAll = CSpellingErrorDlg::IDC_IGNORE_ALL;
constexpr int kEdit = CSpellingErrorDlg::IDC_EDIT;
constexpr int kAdd = CSpellingErrorDlg::IDC_ADD;
constexpr int kStop = CSpellingErrorDlg::IDC_STOP;

// CheckOne runs the walk over a single step, for tests of what happens inside one comment. Tests
// of step order, of stopping or of the closing message go through SpellCheckInspection instead,
// because CheckOne never reaches that message.
class SpellCheckStepTest : public SpellerTest {
protected:
    // The walk over one step, its record positioned as the command does.
    BOOL CheckOne(CSpellChecker& speller, int stepID)
    {
        CStepTable step;
        step.SelectByID(stepID);
        step.GetRow(0);
        // TRUE means that the user stopped the check, FALSE that the walk reached the end of this
        // comment and the next step may follow.
        return speller.CheckStep(step);
    }
    // Whether the completion message was the one message shown.
    bool CompletionShown() const
    {
        const std::vector<RecordedMessage> messages = ui.Messages();
        // The size is tested first, so an empty list is never indexed. Messages add up over a
        // test, so this holds only until a second message appears; ask before running another
        // check.
        return messages.size() == 1 && messages[0].text == CString(L"Spell checking is complete.") &&
               messages[0].caption == CString(L"Spell Check Complete") && messages[0].flags == MB_OK;
    }
};

TEST_F(SpellCheckStepTest, ChangeWritesTheSelectedSuggestionOnceAfterTheLastWord)
{
    AddStep(1, "1", "Roof", "Teh roof is wrn");
    CSpellChecker speller;
    ui.QueueDialog(Answer(kChange, QStringLiteral("The")));
    // The second answer is a function so that the stored comment can be read while the walk is
    // still between its two changes. It then hands the dialog on to the usual answer.
    ui.QueueDialog([this](QDialog& dialog) {
        EXPECT_EQ(StoredComments(1), "Teh roof is wrn");  // nothing written while the walk goes on
        return Answer(kChange, QStringLiteral("worn"))(dialog);
    });

    EXPECT_FALSE(CheckOne(speller, 1));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].context, "1. Roof\n\n** Teh ** roof is wrn");
    EXPECT_EQ(shown[0].suggestions, (std::vector<std::string>{"Tea", "The"}));
    // The second context already holds "The" although the store still had "Teh" at that moment:
    // the walk edits its own copy of the text and shows that copy.
    EXPECT_EQ(shown[1].context, "1. Roof\n\nThe roof is ** wrn **");
    EXPECT_EQ(StoredComments(1), "The roof is worn");
    EXPECT_EQ(StepWrites(1), 1);
}

// The dialog opens with the engine's likeliest word selected in the sorted
// list, so Change without a click takes it.
TEST_F(SpellCheckStepTest, ChangeWithNoClickTakesTheBestSuggestionShownSelected)
{
    // "ad", "an" and "dan" are there to compete with "and" for the typed "adn". The engine finds
    // them earlier, so a dialog that simply selected the first word found would fail the last
    // case.
    InstallDictionary({"seal", "the", "gap", "until", "repaired", "roof", "tea", "and", "ad", "an", "dan"});
    struct Case {
        const char* comment;
        std::vector<std::string> offered;
        const char* selected;
        const char* stored;
    };
    // The offered words are in sorted order, so the selected one need not come first: "The" stands
    // second after "Tea", and "and" third of four. The engine's index of its best word therefore
    // cannot be used as a row of the sorted list.
    const Case cases[] = {
        {"Seal the gap untill repaired.", {"until"}, "until", "Seal the gap until repaired."},
        {"Teh roof", {"Tea", "The"}, "The", "The roof"},
        {"adn roof", {"ad", "an", "and", "dan"}, "and", "and roof"},
    };
    int stepID = 0;
    for (const Case& c : cases) {
        AddStep(++stepID, "1", "Roof", c.comment);
        CSpellChecker speller;
        shown.clear();
        // No replacement text is passed, so Change takes whatever the dialog had selected when it
        // opened.
        ui.QueueDialog(Answer(kChange));
        CheckOne(speller, stepID);
        ASSERT_EQ(shown.size(), 1u) << c.comment;
        EXPECT_EQ(shown[0].suggestions, c.offered) << c.comment;
        EXPECT_EQ(shown[0].selected, c.selected) << c.comment;
        EXPECT_EQ(StoredComments(stepID), c.stored);
    }
}

// One change followed by one ignored word. The second dialog's context shows where the walk
// resumed after the text changed length.
struct ShiftCase {
    const char* comment;
    const char* replacement;
    const char* nextContext;  // of the word after the changed one
    const char* stored;
};

TEST_F(SpellCheckStepTest, AReplacementOfAnotherLengthShiftsTheWalkToTheNextWord)
{
    // In the first case the text grows and "rooof" moves from offset 4 to 5; in the second it
    // shrinks and the word moves from 6 to 5. A walk that kept the old offset 6 would start inside
    // the word and flag "ooof". The third case checks that the comma after the changed word
    // survives.
    const ShiftCase cases[] = {
        {"wrd rooof", "word", "1. Roof\n\nword ** rooof **", "word rooof"},
        {"wordd rooof", "word", "1. Roof\n\nword ** rooof **", "word rooof"},
        {"wors, rooof.", "words", "1. Roof\n\nwords, ** rooof **.", "words, rooof."},
    };
    int stepID = 0;
    for (const ShiftCase& c : cases) {
        AddStep(++stepID, "1", "Roof", c.comment);
        shown.clear();
        CSpellChecker speller;
        ui.QueueDialog(Answer(kChange, QString::fromUtf8(c.replacement)));
        ui.QueueDialog(Answer(kIgnore));
        CheckOne(speller, stepID);
        ASSERT_EQ(shown.size(), 2u) << c.comment;
        EXPECT_EQ(shown[1].context, c.nextContext);
        EXPECT_EQ(StoredComments(stepID), c.stored);
    }
}

struct WordsCase {
    const char* comment;
    std::vector<std::string> flagged;
};

TEST_F(SpellCheckStepTest, WordsAreRunsOfLettersAndApostrophes)
{
    // An apostrophe belongs to the word even at its ends, so "'roof'" is flagged with both quotes
    // although "roof" alone is good. The digit in "2nd" is skipped and "nd" is checked by itself.
    // The lone "x" passes because any single letter is a good word.
    const WordsCase cases[] = {
        {"rooof", {"rooof"}},        {"The roof is wrn", {"wrn"}},
        {"2nd roof", {"nd"}},        {"don't", {}},
        {"'roof'", {"'roof'"}},      {"roof,gutter.rooof", {"rooof"}},
        {"Roof\r\nwrn\tx", {"wrn"}}, {"Teh roof wrn", {"Teh", "wrn"}},
    };
    int stepID = 0;
    for (const WordsCase& c : cases) {
        AddStep(++stepID, "1", "Roof", c.comment);
        shown.clear();
        CSpellChecker speller;
        // One Ignore is queued for each word expected, so a case without flagged words queues
        // nothing.
        QueueAnswers(std::vector<int>(c.flagged.size(), kIgnore));
        EXPECT_FALSE(CheckOne(speller, stepID));
        EXPECT_EQ(FlaggedWords(), c.flagged) << c.comment;
        EXPECT_EQ(StepWrites(stepID), 0) << c.comment;  // unchanged: not written
    }
}

TEST_F(SpellCheckStepTest, AtMostTenSuggestionsAreOffered)
{
    // Twelve words differ from "zat" in the first letter alone, two more than the list may offer.
    InstallDictionary({"bat", "cat", "eat", "fat", "hat", "mat", "oat", "pat", "rat", "sat", "tat", "vat"});
    AddStep(1, "1", "Roof", "zat");
    CSpellChecker speller;
    ui.QueueDialog(Answer(kIgnore));
    CheckOne(speller, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].suggestions.size(), 10u);
    EXPECT_TRUE(std::is_sorted(shown[0].suggestions.begin(), shown[0].suggestions.end()));
}

TEST_F(SpellCheckStepTest, IgnoreAllAcceptsTheWordInAnyCaseInEveryStepOfTheRun)
{
    AddStep(1, "1", "Roof", "Teh roof");
    AddStep(2, "2", "Gutter", "teh TEH gutter");
    AddStep(3, "3", "Flashing", "Tehs");
    CSpellChecker speller;
    // Two answers serve five words. Ignore All on "Teh" also covers "teh" and "TEH" in the second
    // step, but "Tehs" is another word and takes the plain Ignore.
    QueueAnswers({kIgnoreAll, kIgnore});
    SpellCheckInspection(speller, kInspectionID);
    EXPECT_EQ(FlaggedWords(), (std::vector<std::string>{"Teh", "Tehs"}));
    // The list keeps one entry, spelled as it was flagged; the case is set aside when words are
    // compared with it, not when they are stored.
    ASSERT_EQ(speller.m_ignoreList.GetSize(), 1);
    EXPECT_EQ(speller.m_ignoreList[0], CString(L"Teh"));
    EXPECT_TRUE(CompletionShown());

    // A later spell check of the same run still accepts it.
    shown.clear();
    // The same speller object is used again, and its ignore list outlives the first check. The
    // plain Ignore given to "Tehs" left no trace, so that word needs an answer once more.
    ui.QueueDialog(Answer(kIgnore));
    SpellCheckInspection(speller, kInspectionID);
    EXPECT_EQ(FlaggedWords(), std::vector<std::string>{"Tehs"});
}

TEST_F(SpellCheckStepTest, AddAppendsToThePersonalWordFileAndAcceptsTheWord)
{
    device.WriteFile("Program Files/Velmora/newwords.txt", "fascia\n");
    // The two spellings differ only in case, so a single Add has to settle both.
    AddStep(1, "1", "Roof", "Soffit and soffit");
    CSpellChecker speller;
    ui.QueueDialog(Answer(kAdd));
    EXPECT_FALSE(CheckOne(speller, 1));
    EXPECT_EQ(FlaggedWords(), std::vector<std::string>{"Soffit"});
    EXPECT_EQ(device.ReadFile("Program Files/Velmora/newwords.txt"), "fascia\nSoffit\n");
    // Add also puts the word on the ignore list, beside the line in the file. The comment itself
    // stays as it was, so no step is written.
    EXPECT_EQ(speller.m_ignoreList.GetSize(), 1);
    EXPECT_EQ(StepWrites(1), 0);
}

// A word that cannot be added (no room left on the device) is said, and it
// is neither kept nor ignored: it is flagged again.
TEST_F(SpellCheckStepTest, AWordThatCannotBeAddedIsSaidAndStaysFlagged)
{
    // On Linux, /dev/full can be opened but every write to it fails for lack of space, which
    // stands for a full device. The real file is removed first because a link cannot be created
    // over an existing path.
    std::filesystem::remove(device.HostPath("Program Files/Velmora/newwords.txt"));
    std::filesystem::create_symlink("/dev/full", device.HostPath("Program Files/Velmora/newwords.txt"));
    AddStep(1, "1", "Roof", "Soffit and soffit");
    CSpellChecker speller;
    // The second answer is for the later "soffit", which is flagged because the failed Add put
    // nothing on the ignore list.
    QueueAnswers({kAdd, kIgnore});
    EXPECT_FALSE(CheckOne(speller, 1));
    EXPECT_EQ(FlaggedWords(), (std::vector<std::string>{"Soffit", "soffit"}));
    EXPECT_EQ(speller.m_ignoreList.GetSize(), 0);
    const std::vector<RecordedMessage> messages = ui.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.Find(L"\"Soffit\" could not be added to the personal word list"), -1)
        << messages[0].text.ToUtf8();
    EXPECT_NE(messages[0].text.Find(L"\\Program Files\\Velmora\\newwords.txt"), -1) << messages[0].text.ToUtf8();
}

TEST_F(SpellCheckStepTest, StopEndsTheWholeCheckAndKeepsTheChangesMade)
{
    AddStep(1, "1", "Roof", "Teh rooof wrn");
    AddStep(2, "2", "Gutter", "wrd");
    CSpellChecker speller;
    // "Teh" is changed before Stop is pressed on "rooof", so there is one change to keep. "wrn"
    // and the whole second step are never reached.
    ui.QueueDialog(Answer(kChange, QStringLiteral("The")));
    ui.QueueDialog(Answer(kStop));
    SpellCheckInspection(speller, kInspectionID);
    EXPECT_EQ(FlaggedWords(), (std::vector<std::string>{"Teh", "rooof"}));
    // Stopping also leaves out the completion message, which belongs to a check that ran to its
    // end.
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(StoredComments(1), "The rooof wrn");
    EXPECT_EQ(StepWrites(1), 1);
    EXPECT_EQ(StepWrites(2), 0);
}

TEST_F(SpellCheckStepTest, ADialogClosedWithoutAnAnswerStops)
{
    AddStep(1, "1", "Roof", "Teh rooof");
    CSpellChecker speller;
    ui.QueueDialog(PressCancel);
    // Closing the dialog gives the same TRUE as Stop, so an inspection check would not go on to
    // the next step.
    EXPECT_TRUE(CheckOne(speller, 1));
}

// The flagged words show how far the check went: "wrd" belongs to the second step and appears only
// when the editor was closed with OK.
struct EditCase {
    bool confirm;
    const char* stored;
    std::vector<std::string> flagged;
    bool complete;  // the check ran to its end
};

// Edit... opens the comment editor on the text as the walk changed it. Its OK
// stores the editor's text and the check goes on with the next comment; its
// Cancel ends the check with the change made before kept.
TEST_F(SpellCheckStepTest, EditOpensTheCommentEditorOnTheTextAsChangedAndGoesOnAfterOK)
{
    const EditCase cases[] = {
        {true, "The roof\r\nis worn", {"Teh", "rooof", "wrd"}, true},
        {false, "The rooof\r\nis worn", {"Teh", "rooof"}, false},
    };
    for (const EditCase& c : cases) {
        // Both cases use step ids 1 and 2, so the steps and the record of their writes are emptied
        // before each case. Otherwise the write counts would include those of the case before.
        RunSql("DELETE FROM Step");
        RunSql("DELETE FROM StepWrites");
        AddStep(1, "4", "Roof Covering", "Teh rooof\r\nis worn");
        AddStep(2, "5", "Gutters", "wrd");
        CSpellChecker speller;
        ui.QueueDialog(Answer(kChange, QStringLiteral("The")));
        ui.QueueDialog(Answer(kEdit));
        QString editorCaption, editorText;
        ui.QueueDialog([&](QDialog& dialog) {
            editorCaption = dialog.windowTitle();
            // The text is read before it is replaced, so it shows what the editor was opened with:
            // "The" from the first dialog, with "rooof" still uncorrected.
            editorText = FindControl<QPlainTextEdit>(dialog, CCommentDlg::IDC_COMMENT_EDIT)->toPlainText();
            SetEditText(dialog, CCommentDlg::IDC_COMMENT_EDIT, L"The roof\nis worn");
            return c.confirm ? PressOk(dialog) : PressCancel(dialog);
        });
        // Only after OK does the walk reach "wrd" in the second step, so only then is there a
        // third spelling dialog to answer.
        if (c.confirm)
            ui.QueueDialog(Answer(kIgnore));
        shown.clear();
        const size_t messagesBefore = ui.Messages().size();
        SpellCheckInspection(speller, kInspectionID);

        EXPECT_EQ(FlaggedWords(), c.flagged) << c.confirm;
        EXPECT_EQ(editorCaption, QStringLiteral("4. Roof Covering"));
        // Line ends change on the way: the stored text has a carriage return and line feed, the
        // editor's text a line feed alone, and the text stored after OK has both again.
        EXPECT_EQ(editorText, QStringLiteral("The rooof\nis worn"));
        EXPECT_EQ(StoredComments(1), c.stored) << c.confirm;
        // There is one write either way. OK stores the editor's text, which already contains the
        // earlier change; Cancel stores the walk's text with that change alone.
        EXPECT_EQ(StepWrites(1), 1) << c.confirm;
        EXPECT_EQ(StepWrites(2), 0) << c.confirm;
        const std::vector<RecordedMessage> messages = ui.Messages();
        ASSERT_EQ(messages.size(), messagesBefore + (c.complete ? 1 : 0)) << c.confirm;
        if (c.complete) {
            EXPECT_EQ(messages.back().text, CString(L"Spell checking is complete."));
        }
    }
}

TEST_F(SpellCheckStepTest, StepsWithCommentsOfTheInspectionGoInStepNumberOrder)
{
    RunSql(
        "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID) VALUES (20, 'Other', '1', 2)");
    // Steps are added out of number order, so going by id would flag "rooof" first. The step with
    // "zzzz" shares number 1 but hangs on the category of inspection 2, so its unknown word must
    // not appear.
    AddStep(1, "3", "Roof", "rooof");
    AddStep(2, "1", "Gutter", "wrd");
    AddStep(3, "2", "Empty", "");
    AddStep(4, "1", "Elsewhere", "zzzz", 20);
    CSpellChecker speller;
    QueueAnswers({kIgnore, kIgnore});
    SpellCheckInspection(speller, kInspectionID);
    EXPECT_EQ(FlaggedWords(), (std::vector<std::string>{"wrd", "rooof"}));
    EXPECT_TRUE(CompletionShown());
}

TEST_F(SpellCheckStepTest, AnInspectionWithoutStepCommentsIsCompleteAtOnce)
{
    // An empty comment gives the walk nothing to do, yet the user still gets the completion
    // message and no dialog.
    AddStep(1, "1", "Roof", "");
    CSpellChecker speller;
    SpellCheckInspection(speller, kInspectionID);
    EXPECT_TRUE(ui.DialogTitles().empty());
    EXPECT_TRUE(CompletionShown());
}

TEST_F(SpellCheckStepTest, TheStarterDictionaryFindsTyposAndOffersTheRightWords)
{
    // The dictionary is binary, so it is read and copied byte for byte. It replaces the small
    // fixture dictionary, and the test then depends on the real word list.
    std::ifstream starter(std::string(MORAVEL_STARTER_DIR) + "/Program Files/Velmora/spell.dct", std::ios::binary);
    ASSERT_TRUE(starter);
    device.WriteFile("Program Files/Velmora/spell.dct",
                     std::string(std::istreambuf_iterator<char>(starter), std::istreambuf_iterator<char>()));
    AddStep(1, "1", "Roof", "Shingles seperate at the ridges; the leak occured where they recieve water.");
    CSpellChecker speller;
    // Each replacement is named here, so this test does not depend on which suggestion comes up
    // selected.
    ui.QueueDialog(Answer(kChange, QStringLiteral("separate")));
    ui.QueueDialog(Answer(kChange, QStringLiteral("occurred")));
    ui.QueueDialog(Answer(kChange, QStringLiteral("receive")));
    EXPECT_FALSE(CheckOne(speller, 1));
    EXPECT_EQ(FlaggedWords(), (std::vector<std::string>{"seperate", "occured", "recieve"}));
    EXPECT_EQ(StoredComments(1), "Shingles separate at the ridges; the leak occurred where they receive water.");
}

TEST_F(SpellCheckStepTest, TheProcessHasOneSpeller)
{
    // The addresses are compared, not the contents. A single object is what lets an Ignore All
    // last from one spell check to the next.
    CSpellChecker& first = GetSpellChecker();
    EXPECT_EQ(&GetSpellChecker(), &first);
}

}  // namespace

namespace {

class SpellCheckLoadTest : public SpellCheckStepTest {};

// A dictionary that does not load is said once, naming the file, and no word
// is flagged.
TEST_F(SpellCheckLoadTest, WithoutADictionaryTheCheckSaysWhyAndWalksNothing)
{
    AddStep(1, "1", "Roof", "the roof is worn");
    const std::string good = ImageOfWords(kFixtureWords);
    std::string badVersion = good;
    // One flipped bit leaves the length and all other bytes intact, so the version is the only
    // thing that can make this image fail.
    badVersion[4] ^= 0x01;  // the version number
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // none: no file
        const wchar_t* says;
    };
    const Case cases[] = {
        {"garbage", std::string("not a dictionary at all"), L"is damaged or of another version"},
        {"cut short", good.substr(0, good.size() / 2), L"is damaged or of another version"},
        {"another version", badVersion, L"is damaged or of another version"},
        {"missing", std::nullopt, L"is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages add up over the cases, so each case counts from where the one before ended.
        const size_t before = ui.Messages().size();
        // The file is removed for every case, so the one without bytes finds none left by the case
        // before. Removing a file that is already gone is no error here.
        std::filesystem::remove(device.HostPath("Program Files/Velmora/spell.dct"));
        if (c.bytes)
            device.WriteFile("Program Files/Velmora/spell.dct", *c.bytes);
        // A new speller for each case makes sure that no load result is carried over from the last
        // one.
        CSpellChecker speller;
        SpellCheckInspection(speller, kInspectionID);
        EXPECT_TRUE(ui.DialogTitles().empty());
        const std::vector<RecordedMessage> messages = ui.Messages();
        // Exactly one message may be added: the reason for the failure, without the completion
        // message after it.
        ASSERT_EQ(messages.size(), before + 1);
        const CString& text = messages.back().text;
        EXPECT_NE(text.Find(L"\\Program Files\\Velmora\\spell.dct"), -1) << text.ToUtf8();
        EXPECT_NE(text.Find(c.says), -1) << text.ToUtf8();
    }
}

// A personal word list longer than the table can hold is said once in the
// run, naming the file; the check goes on with what loaded.
TEST_F(SpellCheckLoadTest, AWordListThatLoadsInPartIsSaidOnce)
{
    std::string list;
    // Each number is written in base 26, lowest digit first, with "a" as zero: 1 gives "qb" and 26
    // gives "qab". The last digit is never zero, so all 40000 words differ and none is dropped as
    // a repeat.
    for (int i = 0; i < 40000; ++i) {
        std::string word = "q";
        for (int n = i; n > 0; n /= 26)
            word += static_cast<char>('a' + n % 26);
        list += word + "\n";
    }
    device.WriteFile("Program Files/Velmora/newwords.txt", list);
    AddStep(1, "1", "Roof", "the roof is worn");
    CSpellChecker speller;
    SpellCheckInspection(speller, kInspectionID);
    std::vector<RecordedMessage> messages = ui.Messages();
    // The partial load comes first and the completion message second, so the check still ran with
    // the words that fitted.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].text.Find(L"\\Program Files\\Velmora\\newwords.txt"), -1) << messages[0].text.ToUtf8();
    EXPECT_NE(messages[0].text.Find(L"could not be loaded whole"), -1) << messages[0].text.ToUtf8();
    EXPECT_EQ(messages[1].text, CString(L"Spell checking is complete."));

    // The second check with the same speller adds only its completion message, which brings the
    // total from two to three.
    SpellCheckInspection(speller, kInspectionID);
    messages = ui.Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].text, CString(L"Spell checking is complete."));
}

}  // namespace
