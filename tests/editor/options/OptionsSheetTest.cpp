// File > Options: every page loads what is stored and saves it back, hidden
// controls included; Cancel writes nothing; a width that is not a number is
// refused; a changed database path ends the program.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>

#include "datastore/Connections.h"
#include "datastore/OptionsTable.h"
#include "editor/frame/DatabasePaths.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/options/OptionsPages.h"
#include "editor/options/OptionsSheet.h"
#include "platform/registry/Registry.h"
#include "resources/CommandIds.h"
#include "tests/editor/EditorFixture.h"

namespace {

// Each test starts from the same stored options: the constructor writes them, RunSheet plays a
// script against the sheet, and Stored and RegistryHas read back what reached the database and the
// registry.
class OptionsSheetTest : public EditorTest {
protected:
    OptionsSheetTest()
    {
        // Flags are stored as -1 for checked and 0 for unchecked. They are mixed here, and the
        // widths partly differ, so that a value saved to a wrong column can show. String4 holds a
        // carriage return and a line feed, which the footer's text box has to bring back
        // unchanged.
        RunStatement(TEMPLATE_DATABASE,
                     "UPDATE Options SET ReportFontSize = 12, StepSpacing = 2, String7 = ', ',"
                     " ColumnWidth1 = 1.5, ColumnWidth2 = 2.25, ColumnWidth3 = 1, ColumnWidth4 = 1, ColumnWidth5 = 2,"
                     " DefStepTab = 2, YesNo1 = -1, YesNo2 = -1, YesNo3 = -1,"
                     " YesNo0 = -1, YesNo36 = 0, YesNo35 = -1,"
                     " HideRatings = 0, YesNo37 = -1, String4 = 'Line 1' || char(13, 10) || 'Line 2',"
                     " DefaultPictCardPath = '\\Storage Card\\', String5 = 'Legal', String6 = 'Terms',"
                     " SummaryDisclaimer = 'Disclaimer'");
        // The statement goes straight to the database, so options read earlier are dropped here;
        // otherwise the sheet could show values from before the update.
        DiscardOptions();
    }
    // Runs the sheet with the script, then saves it when it was accepted.
    int RunSheet(std::function<int(QDialog&)> script)
    {
        // The script has to be queued before Run, which returns only once the dialog is finished.
        // The script plays the user, and what it returns from PressOk or PressCancel tells how the
        // dialog ended.
        ui.QueueDialog(std::move(script));
        COptionsSheet sheet;
        const int result = sheet.Run();
        // An accepted sheet gives 1 and a cancelled one 2. Saving is a step of its own after Run,
        // so a cancelled sheet never gets to Save.
        if (result == 1)
            sheet.Save();
        return result;
    }
    std::string Stored(const std::string& columns)
    {
        // The text goes into the SELECT as it stands, so callers join several columns with || and
        // compare them as one string. A NULL among joined columns would make the whole result
        // NULL, which is why the columns compared need values.
        return QueryText(TEMPLATE_DATABASE, "SELECT " + columns + " FROM Options");
    }
    bool RegistryHas(const wchar_t* value)
    {
        // The value read is dropped; only whether the read found one is returned.
        RegistryValue stored;
        return RegistryRead(RegRoot::Users, kMoravelKey, value, stored);
    }

    CMoravelDoc doc;
};

// Controls are looked up on their own page: pages share ids.
template <typename Control>
Control& Get(QWidget& page, int id)
{
    Control* control = FindControl<Control>(page, id);
    EXPECT_NE(control, nullptr) << id;
    return *control;
}
QWidget& General(QDialog& sheet)
{
    // A page is found in the sheet by its own dialog id, and its controls are then looked up below
    // it.
    return Get<QWidget>(sheet, COptionsPage::IDD);
}
QWidget& Footer(QDialog& sheet)
{
    return Get<QWidget>(sheet, CFooterPage::IDD);
}

TEST_F(OptionsSheetTest, EveryPageShowsTheStoredValuesAndOkSavesThemBack)
{
    // The texts are copied out while the script runs, because the sheet is local to RunSheet and
    // is gone when that returns.
    std::vector<std::string> shown;
    const int result = RunSheet([&](QDialog& sheet) {
        QWidget& general = General(sheet);
        shown.push_back(Get<QComboBox>(general, COptionsPage::IDC_FONT_SIZE).currentText().toStdString());
        shown.push_back(Get<QComboBox>(general, COptionsPage::IDC_STEP_SPACING).currentText().toStdString());
        // The ids of the width boxes follow one another, so adding 1 gives the second column,
        // stored as 2.25.
        shown.push_back(Get<QLineEdit>(general, COptionsPage::IDC_COLUMN_WIDTH1 + 1).text().toStdString());
        // The stored number is the zero-based index of the entry: 2 shows "Picture", and choosing
        // index 1 below stores 1.
        shown.push_back(Get<QComboBox>(general, COptionsPage::IDC_DEFAULT_STEP_PAGE).currentText().toStdString());
        shown.push_back(Get<QLineEdit>(general, COptionsPage::IDC_INSPECTION_PATH).text().toStdString());
        // The footer's text is there although its tab was never opened. The stored line break of
        // two characters reads as a single \n in the text box.
        shown.push_back(Get<QPlainTextEdit>(Footer(sheet), CFooterPage::IDC_FOOTER_TEXT).toPlainText().toStdString());
        // Changes on the General page only; the other pages are never opened.
        Get<QComboBox>(general, COptionsPage::IDC_FONT_SIZE).setCurrentIndex(0);
        SetEditText(general, COptionsPage::IDC_COLUMN_WIDTH1, L"2.5");
        SetEditText(general, COptionsPage::IDC_MATERIALS_DELIMITER, L"; ");
        Get<QComboBox>(general, COptionsPage::IDC_DEFAULT_STEP_PAGE).setCurrentIndex(1);
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the
        // signal is sent by hand to go the way of a real choice.
        emit Get<QComboBox>(general, COptionsPage::IDC_DEFAULT_STEP_PAGE).activated(1);
        return PressOk(sheet);
    });
    // Without an accepted sheet nothing is saved, and the comparisons below would say nothing
    // about saving.
    ASSERT_EQ(result, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"12", "2", "2.25", "Picture", "\\My Documents\\Inspection_Data.cdb",
                                               "Line 1\nLine 2"}));
    // The first font size is 10, so index 0 is stored as 10. Spacing 2 and the second width 2.25
    // were not touched and come back as they were.
    EXPECT_EQ(Stored("ReportFontSize || '|' || StepSpacing || '|' || String7 || '|' || ColumnWidth1 ||"
                     " '|' || ColumnWidth2 || '|' || DefStepTab"),
              "10|2|; |2.5|2.25|1");
    // The hidden boxes and the pages never shown keep what was stored.
    EXPECT_EQ(Stored("YesNo1 || YesNo2 || YesNo3 || YesNo0 || '|' ||"
                     " YesNo36 || YesNo35 || HideRatings || YesNo37"),
              "-1-1-1-1|0-10-1");
    // hex makes the line break visible: 0D0A stands between the two lines, so the \n of the text
    // box was saved as the pair again.
    EXPECT_EQ(Stored("hex(String4) || '|' || DefaultPictCardPath || '|' || String5 || String6 ||"
                     " SummaryDisclaimer"),
              "4C696E6520310D0A4C696E652032|\\Storage Card\\|LegalTermsDisclaimer");
    // Saving writes both paths even though neither was changed here; after Cancel neither value
    // exists.
    EXPECT_TRUE(RegistryHas(kTemplatePathValue));
    EXPECT_TRUE(RegistryHas(kInspectionPathValue));
    EXPECT_EQ(ReadDatabasePath(kInspectionPathValue, L"?"), CString(L"\\My Documents\\Inspection_Data.cdb"));
    EXPECT_EQ(GetOptions()->ReportFontSize, 10);  // later readers see the change at once
}

TEST_F(OptionsSheetTest, TheOtherPagesSaveWhatTheyShow)
{
    RunSheet([&](QDialog& sheet) {
        auto& tabs = Get<QTabWidget>(sheet, COptionsSheet::IDC_TABS);
        tabs.setCurrentIndex(1);
        QWidget& footer = Footer(sheet);
        // Each of the five boxes is set to the opposite of what the constructor stored, so a box
        // that is not saved leaves its old value and fails the comparison.
        SetCheck(footer, CFooterPage::IDC_PRINT_COMPANY_INFO, false);
        SetCheck(footer, CFooterPage::IDC_BLANK_LINE, true);
        SetCheck(footer, CFooterPage::IDC_HIDE_RATINGS, true);
        SetCheck(footer, CFooterPage::IDC_SHOW_STEP_NUMBERS, false);
        SetCheck(footer, CFooterPage::IDC_SECTION_BREAK, false);
        Get<QPlainTextEdit>(footer, CFooterPage::IDC_FOOTER_TEXT).setPlainText(QStringLiteral("A\nB"));
        SetEditText(footer, CFooterPage::IDC_PICTURE_CARD_PATH, L"\\Cards\\");
        // The last three pages name their text box alike, so it is searched for below the page's
        // own widget. Each gets its tab index as text, which ends up as 2, 3 and 4 in String5,
        // String6 and SummaryDisclaimer.
        for (int page = 2; page < 5; ++page) {
            tabs.setCurrentIndex(page);
            static_cast<QPlainTextEdit*>(tabs.widget(page)->findChild<QPlainTextEdit*>(QStringLiteral("1038")))
                ->setPlainText(QString::number(page));
        }
        return PressOk(sheet);
    });
    // The flags run together without a separator: 0-1-100 is 0, -1, -1, 0, 0. YesNo3 has no step
    // in the script and stays -1.
    EXPECT_EQ(Stored("YesNo0 || YesNo36 || HideRatings || YesNo37 ||"
                     " YesNo35 || '|' || YesNo3 || '|' || hex(String4) || '|' ||"
                     " DefaultPictCardPath || '|' || String5 || String6 || SummaryDisclaimer"),
              "0-1-100|-1|410D0A42|\\Cards\\|234");
}

TEST_F(OptionsSheetTest, CancelWritesNothing)
{
    const std::string before = Stored("ReportFontSize || String7 || ColumnWidth1");
    const int result = RunSheet([](QDialog& sheet) {
        // A changed delimiter gives the sheet something to lose: had Cancel saved, String7 would
        // be different below.
        SetEditText(sheet, COptionsPage::IDC_MATERIALS_DELIMITER, L"/");
        return PressCancel(sheet);
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(Stored("ReportFontSize || String7 || ColumnWidth1"), before);
    EXPECT_FALSE(RegistryHas(kTemplatePathValue));
    EXPECT_FALSE(RegistryHas(kInspectionPathValue));
}

TEST_F(OptionsSheetTest, AWidthThatIsNotANumberIsRefusedAndThePageStays)
{
    const std::string before = Stored("ColumnWidth3");
    // Both results start at -1, which neither check accepts, so a script that never ran cannot
    // pass for a refusal.
    int refused = -1;
    int tabAfterLeaving = -1;
    RunSheet([&](QDialog& sheet) {
        SetEditText(General(sheet), COptionsPage::IDC_COLUMN_WIDTH1 + 2, L"wide");
        auto& tabs = Get<QTabWidget>(sheet, COptionsSheet::IDC_TABS);
        // Leaving the first page checks its widths. The bad one brings up the message and the
        // sheet goes back to tab 0 instead of showing tab 3.
        tabs.setCurrentIndex(3);
        tabAfterLeaving = tabs.currentIndex();
        refused = PressOk(sheet);
        // PressOk gave 0 because the sheet is still open, so the script has to close it another
        // way.
        return PressCancel(sheet);
    });
    EXPECT_EQ(tabAfterLeaving, 0);
    EXPECT_EQ(refused, 0);
    // One message comes from the attempt to change the tab and one from OK. The size is asserted
    // first because the next line reads an element.
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].text, CString(L"Please enter a number."));
    EXPECT_EQ(Stored("ColumnWidth3"), before);
}

TEST_F(OptionsSheetTest, AStoredDefaultStepPageOutOfRangeIsReported)
{
    RunStatement(TEMPLATE_DATABASE, "UPDATE Options SET DefStepTab = 5");
    // Starts at a valid index, so the -1 expected below can only come from the combo box, which
    // selects nothing for 5 when its four entries run from 0 to 3.
    int selected = 0;
    RunSheet([&](QDialog& sheet) {
        selected = Get<QComboBox>(sheet, COptionsPage::IDC_DEFAULT_STEP_PAGE).currentIndex();
        return PressCancel(sheet);
    });
    EXPECT_EQ(selected, -1);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(
        ui.Messages()[0].text,
        CString(L"ERROR\r\n\r\nThe preferences setting for default Step Page was invalid.\r\nPlease write down or "
                L"take a screen shot of this message.\r\n\r\nm_Options_DefaultStepPageIndex = 5\r\n"
                L"combo->GetCount() = 4"));
}

TEST_F(OptionsSheetTest, TheFooterBrowseStoresTheChosenPicturesFolder)
{
    RunSheet([&](QDialog& sheet) {
        // The answer must be waiting before the click, since the file dialog is asked for and
        // answered within it. Of the chosen file only the folder is stored, with its closing
        // backslash.
        ui.QueueFile(L"\\My Documents\\Cards\\card.jpg");
        ClickButton(Footer(sheet), CFooterPage::IDC_BROWSE);
        return PressOk(sheet);
    });
    EXPECT_EQ(Stored("DefaultPictCardPath"), "\\My Documents\\Cards\\");
    ASSERT_EQ(ui.FileRequests().size(), 1u);
    EXPECT_EQ(ui.FileRequests()[0].filter, CString(L"Picture Files (*.jpg)|*.jpg|"));
}

TEST_F(OptionsSheetTest, TheSameFileInAnotherLetterCaseIsNoChange)
{
    RunSheet([&](QDialog& sheet) {
        // This is the path in use, spelled in other letter cases. Were it taken for another
        // database, the program would end as in the death test below; instead there is no message
        // and the new spelling is kept.
        ui.QueueFile(L"\\MY DOCUMENTS\\inspection_data.cdb");
        ClickButton(sheet, COptionsPage::IDC_BROWSE_INSPECTION);
        return PressOk(sheet);
    });
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(g_strInspectionPath, CString(L"\\MY DOCUMENTS\\inspection_data.cdb"));
}

// At the main window's size the sheet shows all five tabs whole.
TEST_F(OptionsSheetTest, EveryTabShowsItsWholeCaption)
{
    COptionsSheet sheet;
    sheet.resize(480, 640);
    sheet.show();
    // The layout has to be worked out before tab positions are read.
    QCoreApplication::processEvents();
    const QTabBar* bar = FindControl<QTabWidget>(sheet, COptionsSheet::IDC_TABS)->tabBar();
    ASSERT_EQ(bar->count(), 5);
    for (int i = 0; i < bar->count(); ++i) {
        SCOPED_TRACE(bar->tabText(i).toStdString());
        // A tab scrolled partly out of view would reach beyond the bar, and one narrower than its
        // text would have its caption cut short.
        EXPECT_TRUE(bar->rect().contains(bar->tabRect(i)));
        EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)));
    }
    EXPECT_LE(bar->width(), sheet.width());
}

TEST_F(OptionsSheetTest, TheOptionsCommandRunsTheSheet)
{
    // The command runs the sheet until it is closed, so the script that cancels it is queued
    // first.
    ui.QueueDialog(PressCancel);
    doc.OnCommand(cmd::Options);
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"Options"});
}

using OptionsSheetDeathTest = OptionsSheetTest;

TEST_F(OptionsSheetDeathTest, AnotherDatabasePathIsWrittenSaidAndEndsTheProgram)
{
    device.WriteFile("My Documents/Other.cdb", "");
    // The statement runs in a child process, which must exit with code 0. The parent reads the
    // registry afterwards, so the new path must have been written before the exit and to a store
    // that outlasts the process. The template path is written along with it, unchanged.
    EXPECT_EXIT(
        {
            RunSheet([&](QDialog& sheet) {
                ui.QueueFile(L"\\My Documents\\Other.cdb");
                ClickButton(sheet, COptionsPage::IDC_BROWSE_INSPECTION);
                return PressOk(sheet);
            });
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadDatabasePath(kInspectionPathValue, L"?"), CString(L"\\My Documents\\Other.cdb"));
    EXPECT_EQ(ReadDatabasePath(kTemplatePathValue, L"?"), CString(L"\\My Documents\\Template_Data.cdb"));
}

}  // namespace
