/*
 * Checks message boxes from two sides. The first tests turn flags into a real QMessageBox and read
 * back its buttons, icon, text and width without running it. The others call MessageBox and
 * AfxMessageBox with a ScriptedUi as the hook, which records each box and answers in place of a
 * user. Hooks nest: the newest ScriptedUi receives the calls, and its end brings the one before it
 * back, so their lifetimes must be strictly nested.
 */
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "platform/ui/QtMessageBox.h"
#include "tests/support/ScriptedUi.h"

namespace {

// One set of flags with what the box must offer for it. The answers stand in button order, and
// NoButton as escapeButton means that the escape button is not compared.
struct ButtonCase {
    UINT flags;
    std::vector<int> answers;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

// The MB_DEFBUTTON flags count through the answers: MB_YESNO alone defaults to Yes, with
// MB_DEFBUTTON2 to No, while the escape button stays No in both rows.
const ButtonCase kButtonCases[] = {
    {MB_OK, {IDOK}, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
    {MB_OKCANCEL, {IDOK, IDCANCEL}, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel},
    {MB_YESNO, {IDYES, IDNO}, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No},
    {MB_YESNO | MB_DEFBUTTON2, {IDYES, IDNO}, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No},
    {MB_YESNOCANCEL | MB_DEFBUTTON3,
     {IDYES, IDNO, IDCANCEL},
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
     QMessageBox::Cancel,
     QMessageBox::Cancel},
    {MB_ABORTRETRYIGNORE,
     {IDABORT, IDRETRY, IDIGNORE},
     QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
     QMessageBox::Abort,
     QMessageBox::NoButton},
    {MB_RETRYCANCEL | MB_DEFBUTTON2,
     {IDRETRY, IDCANCEL},
     QMessageBox::Retry | QMessageBox::Cancel,
     QMessageBox::Cancel,
     QMessageBox::Cancel},
    // A second default button on a one-button box stays on the one there is.
    {MB_OK | MB_DEFBUTTON2 | MB_SETFOREGROUND, {IDOK}, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
};

QMessageBox::StandardButton StandardOf(const QMessageBox& box, QAbstractButton* button)
{
    // A box may have no default or escape button, and standardButton needs a real one to look up.
    return button ? box.standardButton(button) : QMessageBox::NoButton;
}

}  // namespace

TEST(MessageBoxFlags, ButtonsDefaultAndEscapeFollowTheFlags)
{
    for (const ButtonCase& c : kButtonCases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(c.answers, MessageBoxAnswers(c.flags));
        EXPECT_EQ(c.answers.front(), FirstButtonAnswer(c.flags));
        const auto box = BuildMessageBox(nullptr, L"text", L"caption", c.flags);
        EXPECT_EQ(c.buttons, box->standardButtons());
        EXPECT_EQ(c.defaultButton, StandardOf(*box, box->defaultButton()));
        if (c.escapeButton != QMessageBox::NoButton) {
            EXPECT_EQ(c.escapeButton, StandardOf(*box, box->escapeButton()));
        }
        // Goes from answer to button and back, through the button actually on the box, so the two
        // mappings cannot drift apart: IDNO must return as IDNO.
        for (int answer : c.answers)
            EXPECT_EQ(answer, AnswerOfButton(box->standardButton(box->button(ButtonOfAnswer(answer)))));
    }
}

TEST(MessageBoxFlags, IconFollowsTheFlags)
{
    // Several rows mix in button or default flags to show that the icon is picked from its own
    // bits alone.
    const std::pair<UINT, QMessageBox::Icon> cases[] = {
        {MB_OK, QMessageBox::NoIcon},
        {MB_ICONHAND, QMessageBox::Critical},
        {MB_ICONQUESTION | MB_YESNO, QMessageBox::Question},
        {MB_ICONEXCLAMATION | MB_OKCANCEL, QMessageBox::Warning},
        {MB_ICONINFORMATION | MB_DEFBUTTON2, QMessageBox::Information},
    };
    for (const auto& [flags, icon] : cases)
        EXPECT_EQ(icon, BuildMessageBox(nullptr, L"t", L"c", flags)->icon()) << flags;
}

TEST(MessageBoxFlags, TextIsShownAsPlainTextUnderTheCaption)
{
    QWidget owner;
    const auto box = BuildMessageBox(&owner, L"<b>Roof</b> & gutters", L"Data Alert", MB_OK);
    // With Qt's automatic format the <b> tags would be taken as markup and vanish from the text.
    EXPECT_EQ(Qt::PlainText, box->textFormat());
    EXPECT_EQ(QString("<b>Roof</b> & gutters"), box->text());
    EXPECT_EQ(QString("Data Alert"), box->windowTitle());
    EXPECT_EQ(&owner, box->parentWidget());
}

TEST(MessageBoxFlags, TheBoxIsWideEnoughForItsCaption)
{
    // Measures the caption in the font Qt uses for sub-window title bars; the 120 pixels added
    // below leave room beside the text.
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    for (const wchar_t* caption : {L"Spell Check Complete", L"A caption far longer than the text of its box"}) {
        const auto box = BuildMessageBox(nullptr, L"Done.", caption, MB_OK);
        // The box is never shown, so its size has to be worked out here before the width means
        // anything.
        box->adjustSize();
        EXPECT_GE(box->width(), metrics.horizontalAdvance(QString::fromWCharArray(caption)) + 120)
            << CString(caption).ToUtf8();
    }
}

TEST(MessageBoxHook, ScriptedHookRecordsEachBoxAndAnswersFromItsQueue)
{
    ScriptedUi ui;
    ui.QueueAnswer(IDNO);
    EXPECT_EQ(IDNO, MessageBox(nullptr, L"Delete the inspection?", L"Caution", MB_YESNO | MB_ICONEXCLAMATION));
    // The queue held a single answer, now used up. From here on the first button of each box
    // answers: Yes for MB_YESNO, OK for MB_OKCANCEL.
    EXPECT_EQ(IDYES, MessageBox(nullptr, L"Again?", L"Caution", MB_YESNO));
    EXPECT_EQ(IDOK, MessageBox(nullptr, L"Saved.", L"Notice", MB_OKCANCEL));
    // AfxMessageBox takes no caption here, so the application name becomes one, as the fourth
    // record shows. The name must be set before the call.
    SetApplicationName(L"Inspector");
    EXPECT_EQ(IDOK, AfxMessageBox(L"Done."));

    const std::vector<RecordedMessage> messages = ui.Messages();
    ASSERT_EQ(4u, messages.size());
    EXPECT_EQ(CString(L"Caution"), messages[0].caption);
    EXPECT_EQ(CString(L"Delete the inspection?"), messages[0].text);
    EXPECT_EQ(MB_YESNO | MB_ICONEXCLAMATION, messages[0].flags);
    EXPECT_EQ(CString(L"Inspector"), messages[3].caption);
    EXPECT_EQ(MB_OK, messages[3].flags);
}

TEST(MessageBoxHook, ScriptedHookPutsTheEarlierHookBack)
{
    // Kept as an address, because the test is about getting the very same hook object back.
    UiHook* const before = &GetUiHook();
    {
        ScriptedUi outer;
        EXPECT_EQ(&outer, &GetUiHook());
        {
            ScriptedUi inner;
            EXPECT_EQ(&inner, &GetUiHook());
            MessageBox(nullptr, L"inner", L"c", MB_OK);
            EXPECT_EQ(1u, inner.Messages().size());
        }
        EXPECT_EQ(&outer, &GetUiHook());
        // The box shown while inner was in charge must not have reached the outer hook as well.
        EXPECT_TRUE(outer.Messages().empty());
    }
    EXPECT_EQ(before, &GetUiHook());
}
