/*
 * Builds a Qt message box from the handheld's flags and translates between its answers and Qt's
 * buttons. MessageBoxAnswers gives the list of answers, from which the buttons, the default and
 * the Escape button are all chosen, so they always agree. The caption is fitted last, once the box
 * has its title and contents.
 */
#include "platform/ui/QtMessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <algorithm>
#include <utility>

#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBox.h"

namespace {

// Read in both directions; each answer and each button appears once, so the two lookups undo each
// other.
constexpr std::pair<int, QMessageBox::StandardButton> kButtons[] = {
    {IDOK, QMessageBox::Ok},       {IDCANCEL, QMessageBox::Cancel}, {IDABORT, QMessageBox::Abort},
    {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}, {IDYES, QMessageBox::Yes},
    {IDNO, QMessageBox::No},
};

QMessageBox::Icon IconOf(UINT flags)
{
    // The icon is a number within the mask, not single bits: 0x30 is the warning, not 0x10 and
    // 0x20 together.
    switch (flags & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Escape answers Cancel, else No, else the only button there is.
int EscapeAnswer(const std::vector<int>& answers)
{
    for (int answer : {IDCANCEL, IDNO})
        if (std::find(answers.begin(), answers.end(), answer) != answers.end())
            return answer;
    // No answer has the value 0, so it stands for no Escape button, as with Abort, Retry and
    // Ignore.
    return answers.size() == 1 ? answers.front() : 0;
}

// Room in the title bar beside the caption: the window icon and the
// window manager's buttons.
constexpr int kTitleBarAllowance = 160;

// A box only as wide as its text cuts a longer caption ("Spell ... mplete"):
// a spacer row keeps it wide enough for the caption too.
void FitCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    // A caption 300 pixels wide asks for a box of 460.
    const int width = metrics.horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
    // The row count is the index of the first row below the existing ones; the spacer spans all
    // columns and adds no height of its own. The layout takes ownership of it.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

int AnswerOfButton(QMessageBox::StandardButton button)
{
    for (const auto& [answer, standard] : kButtons)
        if (standard == button)
            return answer;
    // A button outside the table, such as NoButton, counts as a cancel.
    return IDCANCEL;
}

QMessageBox::StandardButton ButtonOfAnswer(int answer)
{
    for (const auto& [id, standard] : kButtons)
        if (id == answer)
            return standard;
    return QMessageBox::NoButton;
}

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags)
{
    auto box = std::make_unique<QMessageBox>(owner);
    box->setFont(DialogFont());
    box->setWindowTitle(caption.ToQString());
    // Keeps Qt from reading text that looks like markup as formatting.
    box->setTextFormat(Qt::PlainText);
    box->setText(text.ToQString());
    box->setIcon(IconOf(flags));

    const std::vector<int> answers = MessageBoxAnswers(flags);
    for (int answer : answers)
        box->addButton(ButtonOfAnswer(answer));
    // MB_DEFBUTTON2 is 0x100 and gives index 1. An index past the end falls to the last button:
    // MB_DEFBUTTON3 with MB_YESNO gives 2, cut to 1, which is No.
    const size_t defaultIndex = std::min<size_t>((flags & MB_DEFMASK) >> 8, answers.size() - 1);
    box->setDefaultButton(ButtonOfAnswer(answers[defaultIndex]));
    if (int escape = EscapeAnswer(answers))
        box->setEscapeButton(ButtonOfAnswer(escape));
    FitCaption(*box);
    return box;
}
