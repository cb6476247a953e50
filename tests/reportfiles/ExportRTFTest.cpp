// File > Export RTF: the dialog, and the parts and files it leads to for the
// current inspection and for all inspections.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "reportfiles/ExportRTF.h"
#include "common/ui/RatingFilterCombo.h"
#include "reportfiles/ExportRTFDlg.h"
#include "tests/reportfiles/RtfReportFixture.h"
#include "tests/support/CaseName.h"

namespace {

using Names = std::vector<std::string>;

// Tests here work by queueing: each dialog script and each file answer has to be queued before
// Export runs, since Export goes through its dialogs to the end before it returns. What was asked
// and what was said is then read back from the records that `ui` keeps.
class ExportRTFTest : public RtfReportTest {
protected:
    // The next export dialog: the script sets its controls, then OK.
    void QueueExportDialog(std::function<void(CExportRTFDlg&)> set)
    {
        // `set` is captured by value because the script runs later, when the dialog opens, and by
        // then this method has returned.
        ui.QueueDialog([set](QDialog& dialog) {
            // The cast is unchecked, so a script queued here has to meet an export dialog; other
            // dialogs take a plain ui.QueueDialog script.
            auto& exportDialog = static_cast<CExportRTFDlg&>(dialog);
            set(exportDialog);
            // Command 65500 is OK: it takes over the control values and ends the dialog, so
            // result() is IDOK for the caller of DoModal.
            exportDialog.OnCommand(65500);
            return exportDialog.result();
        });
    }
    static void Check(CExportRTFDlg& dialog, std::initializer_list<int> ids)
    {
        // EXPECT rather than ASSERT lets the loop go on after a box that cannot be ticked, and the
        // streamed id tells which one it was.
        for (int id : ids)
            EXPECT_TRUE(SetCheck(dialog, id, true)) << id;
    }
    // Gives the names the file choosers opened with, in the order they were asked, not the names
    // that were answered. A cancelled chooser and a repeated one each count as a request.
    Names ProposedNames() const
    {
        Names names;
        for (const FileChooserRequest& request : ui.FileRequests())
            names.push_back(request.initialName.ToUtf8());
        return names;
    }
    Names MessageTexts() const
    {
        Names texts;
        for (const RecordedMessage& message : ui.Messages())
            texts.push_back(message.text.ToUtf8());
        return texts;
    }
    // The inspection is read from the database by its id, so its rows must have been added before
    // this call.
    void Export(int current)
    {
        const auto inspection = LoadInspection(current);
        ExportRTF(*inspection);
    }
};

TEST_F(ExportRTFTest, TheDialogListsEachSummaryRatingOnce)
{
    // The second rating type overlaps with the first on purpose. "marginal" differs from the
    // fixture's "Marginal" only in case and must merge with it, "1 Urgent" must sort ahead of the
    // words, and "Fine" has SummaryFlag 0 and must stay out of the list.
    RunSql(TEMPLATE_DATABASE, "INSERT INTO RatingType (ID, RatingType) VALUES (2, 'Other');"
                              "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, SummaryFlag) VALUES "
                              "(2, 'marginal', -1), (2, 'Repair', -1), (2, '1 Urgent', -1), (2, 'Fine', 0)");
    CExportRTFDlg dialog;
    // A name set before DoModal is what edit 1109 shows when the dialog opens.
    dialog.m_strReportName = L"Home Type";
    ui.QueueDialog([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Export RTF"));
        const std::vector<std::pair<int, const char*>> boxes = {{1119, "Export Inspection Report"},
                                                                {1104, "Include Pictures"},
                                                                {1120, "Export Summary Report"},
                                                                {1121, "Export Major Systems (Texas)"},
                                                                {1110, "Export ALL inspections at once"}};
        for (const auto& [id, text] : boxes) {
            // A missing control gives a null box, which the expectation below turns into a failure
            // with the id instead of a crash.
            auto* box = FindControl<QCheckBox>(shown, id);
            EXPECT_TRUE(box && box->text() == QString::fromUtf8(text) && !box->isChecked()) << id;
        }
        auto* combo = FindControl<QComboBox>(shown, 1103);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // Five entries: the fixed first one, then the ratings in ComboSortsBefore order, with the
        // digit ahead of the letters and "Marginal" there once.
        EXPECT_EQ(items, QStringList({"<All Ratings>", "1 Urgent", "Hazardous", "Marginal", "Repair"}));
        EXPECT_EQ(combo->currentText(), QStringLiteral("<All Ratings>"));
        EXPECT_EQ(FindControl<QLineEdit>(shown, 1109)->text(), QStringLiteral("Home Type"));
        return PressCancel(shown);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ExportRTFTest, OkTakesTheChoicesCancelLeavesThem)
{
    CExportRTFDlg dialog;
    QueueExportDialog([](CExportRTFDlg& shown) {
        // Box 1121 is left alone, so m_bMajorSystems has to come out FALSE while the other choices
        // come out set.
        Check(shown, {1119, 1104, 1120, 1110});
        FindControl<QComboBox>(shown, 1103)->setCurrentText(QStringLiteral("Marginal"));
        SetEditText(shown, 1109, L"Report {1}");
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Comparing with TRUE asks for exactly 1; another nonzero BOOL would fail here.
    EXPECT_EQ(dialog.m_bInspectionReport, TRUE);
    EXPECT_EQ(dialog.m_bSummaryReport, TRUE);
    EXPECT_EQ(dialog.m_bMajorSystems, FALSE);
    EXPECT_TRUE(dialog.IsIncludePictures());
    EXPECT_TRUE(dialog.IsAllInspections());
    EXPECT_EQ(dialog.m_strRatingFilter.str(), L"Marginal");
    EXPECT_EQ(dialog.m_strReportName.str(), L"Report {1}");

    CExportRTFDlg cancelled;
    // The box is ticked before command 1000 cancels, so the test shows that a changed control does
    // not reach the dialog's members without OK.
    ui.QueueDialog([](QDialog& shown) {
        SetCheck(shown, 1104, true);
        static_cast<CExportRTFDlg&>(shown).OnCommand(1000);
        return shown.result();
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_FALSE(cancelled.IsIncludePictures());
}

// One pair for ComboSortsBefore; `before` is the expected answer for a against b, in that order.
struct SortCase {
    const wchar_t* a;
    const wchar_t* b;
    bool before;
};

class ComboSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(ComboSortTest, SignsDigitsLettersAndNoCase)
{
    // The answer has to be a strict "less than": equal entries give false, as a sort predicate
    // must.
    EXPECT_EQ(ComboSortsBefore(GetParam().a, GetParam().b), GetParam().before);
}

// Signs come before digits and digits before letters. Case is ignored: by character code "Banana"
// (B is 66) would precede "apple" (a is 97), but here "apple" comes first. A prefix such as "Mar"
// precedes the longer "Marginal", and "Same" against "same" is a tie, so false.
INSTANTIATE_TEST_SUITE_P(Cases, ComboSortTest,
                         ::testing::Values(SortCase{L"<All Ratings>", L"1 Urgent", true},
                                           SortCase{L"1 Urgent", L"<All Ratings>", false}, SortCase{L"9", L"a", true},
                                           SortCase{L"apple", L"Banana", true}, SortCase{L"Banana", L"apple", false},
                                           SortCase{L"Mar", L"Marginal", true}, SortCase{L"Same", L"same", false}),
                         [](const auto& info) { return CaseName(info.param.a, "and", info.param.b); });

TEST_F(ExportRTFTest, EveryPartOfTheCurrentInspectionAsksForItsOwnFile)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    // The boxes are ticked with the inspection report first, yet the files are asked for as
    // summary, major systems, inspection report. The three answers below follow that asking order;
    // swapped, each part would land in another part's file.
    QueueExportDialog([](CExportRTFDlg& shown) { Check(shown, {1119, 1120, 1121}); });
    ui.QueueFile(L"\\My Documents\\summary.rtf");
    ui.QueueFile(L"\\My Documents\\major.rtf");
    ui.QueueFile(L"\\My Documents\\report.rtf");
    Export(42);
    EXPECT_EQ(ProposedNames(), (Names{"Summary_A42.rtf", "MajorSystems_A42.rtf", "Inspection_A42.rtf"}));
    EXPECT_TRUE(MessageTexts().empty());
    // The choosers are answered with device paths, while ReadFile takes the same place relative to
    // the device root, with forward slashes.
    const RtfCheck summary = CheckRtf(device.ReadFile("My Documents/summary.rtf"));
    const RtfCheck major = CheckRtf(device.ReadFile("My Documents/major.rtf"));
    const RtfCheck report = CheckRtf(device.ReadFile("My Documents/report.rtf"));
    EXPECT_TRUE(summary.HasText(L"SUMMARY REPORT"));
    EXPECT_TRUE(major.Ok() && major.HasText(L"MAJOR SYSTEMS REPORT"));
    EXPECT_TRUE(report.HasText(L"1.1|Covering|"));
    // Pictures were not chosen.
    EXPECT_TRUE(report.pictures.empty());
}

TEST_F(ExportRTFTest, PicturesAndTheReportNameGoToTheInspectionReport)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    SetOption("YesNo35", "-1");
    QueueExportDialog([](CExportRTFDlg& shown) {
        Check(shown, {1119, 1104});
        // Braces open and close groups in RTF, so this name reads back whole only if the writer
        // escaped them.
        SetEditText(shown, 1109, L"Named {report}");
    });
    ui.QueueFile(L"\\My Documents\\report.rtf");
    Export(42);
    const RtfCheck report = CheckRtf(device.ReadFile("My Documents/report.rtf"));
    EXPECT_EQ(report.pictures.size(), 2u);
    EXPECT_TRUE(report.HasText(L"Named {report}"));
}

TEST_F(ExportRTFTest, ACancelledDialogWritesNothing)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    ui.QueueDialog([](QDialog& shown) {
        // A part is ticked before the cancel, so the empty request list is due to the cancel and
        // not to an empty choice.
        SetCheck(shown, 1119, true);
        return PressCancel(shown);
    });
    Export(42);
    EXPECT_TRUE(ui.FileRequests().empty());
}

TEST_F(ExportRTFTest, ACancelledSaveDialogSkipsOnlyItsPart)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    QueueExportDialog([](CExportRTFDlg& shown) { Check(shown, {1119, 1120}); });
    // The summary is asked for first, so this cancel falls on it and the next answer goes to the
    // inspection report.
    ui.QueueFileCancel();
    ui.QueueFile(L"\\My Documents\\report.rtf");
    Export(42);
    EXPECT_EQ(ProposedNames(), (Names{"Summary_A42.rtf", "Inspection_A42.rtf"}));
    EXPECT_TRUE(device.Exists("My Documents/report.rtf"));
}

// A report goes to any writable place, in the device folder or not; a place
// where it cannot be written is said so and the same part is asked for again.
TEST_F(ExportRTFTest, APartGoesAnywhereWritableAndIsAskedForAgainUntilWritten)
{
    // The folder is a sibling of the device root and takes its name from it, so it lies outside
    // the device without clashing with the folder of another root.
    const std::filesystem::path outside = device.Root().parent_path() / (device.Root().filename().string() + "-out");
    std::filesystem::create_directories(outside);
    device.WriteFile("My Documents/taken.rtf/inside", "x");  // a folder where the file would go
    AddFixtureInspection(STYLE_4_COLUMN);
    QueueExportDialog([](CExportRTFDlg& shown) { Check(shown, {1119, 1120}); });
    // Only `outside` was created, so the folder in this path does not exist and the file cannot be
    // opened there.
    const CString noFolder = CString::FromUtf8((outside / "no such folder" / "summary.rtf").string());
    // Four answers serve two parts: a failing and a good path for the summary, then a failing and
    // a good path for the inspection report. Each failure uses up one answer and brings back the
    // same request.
    ui.QueueFile(noFolder);
    ui.QueueFile(CString::FromUtf8((outside / "summary.rtf").string()));
    ui.QueueFile(L"\\My Documents\\taken.rtf");
    ui.QueueFile(L"\\My Documents\\report.rtf");
    Export(42);

    EXPECT_EQ(ProposedNames(),
              (Names{"Summary_A42.rtf", "Summary_A42.rtf", "Inspection_A42.rtf", "Inspection_A42.rtf"}));
    // The start folder stays the same on a repeated request too; it does not move to the place
    // that was tried last.
    for (const FileChooserRequest& request : ui.FileRequests())
        EXPECT_EQ(request.initialDir, CString(L"\\My Documents"));
    // This file is outside the device root, so it is read directly, in binary mode to keep its
    // bytes unchanged.
    std::ifstream file(outside / "summary.rtf", std::ios::binary);
    const RtfCheck summary = CheckRtf(std::string(std::istreambuf_iterator<char>(file), {}));
    EXPECT_TRUE(summary.HasText(L"SUMMARY REPORT")) << summary.problem;
    EXPECT_TRUE(CheckRtf(device.ReadFile("My Documents/report.rtf")).HasText(L"1.1|Covering|"));
    // The folder that stood in the way must survive the failed attempt with its content.
    EXPECT_EQ(device.ReadFile("My Documents/taken.rtf/inside"), "x");
    const Names texts = MessageTexts();
    // One message for each failure and none for the successful writes; the count is asserted
    // because the lines below index into the list.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find(noFolder.ToUtf8()), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("taken.rtf"), std::string::npos) << texts[1];
    for (const std::string& text : texts)
        EXPECT_EQ(text.find("outside the device folder"), std::string::npos);
    // The folder is not below the device root, so the test removes it itself.
    std::filesystem::remove_all(outside);
}

TEST_F(ExportRTFTest, TheCurrentInspectionsTypeChoosesTheWriter)
{
    // The type both begins with "BW Buyers Inspection" and ends with "Relocation". The beginning
    // decides: the proposed name is Inspection_A42.rtf, whereas the plain type "Relocation" leads
    // to Relocation1.rtf.
    AddInspection(42, STYLE_4_COLUMN, "A42", "BW Buyers Inspection Relocation");
    QueueExportDialog([](CExportRTFDlg& shown) { Check(shown, {1119}); });
    ui.QueueFile(L"\\My Documents\\narrative.rtf");
    Export(42);
    EXPECT_EQ(ProposedNames(), (Names{"Inspection_A42.rtf"}));
    EXPECT_TRUE(MessageTexts().empty());
    // The full-narrative writer's page header, although the type's style
    // leaves the categories out.
    const RtfCheck report = CheckRtf(device.ReadFile("My Documents/narrative.rtf"));
    EXPECT_TRUE(report.Ok()) << report.problem;
    EXPECT_TRUE(report.HasText(L"Brackwell"));
}

TEST_F(ExportRTFTest, ARelocationInspectionWritesTheRelocationForm)
{
    AddInspection(42, STYLE_4_COLUMN, "A42", "Relocation");
    QueueExportDialog([](CExportRTFDlg& shown) { Check(shown, {1119}); });
    ui.QueueFile(L"\\My Documents\\Relocation1.rtf");
    Export(42);
    // Unlike the other reports, the form's proposed name does not carry the inspection number.
    EXPECT_EQ(ProposedNames(), (Names{"Relocation1.rtf"}));
    EXPECT_TRUE(MessageTexts().empty());
    const RtfCheck report = CheckRtf(device.ReadFile("My Documents/Relocation1.rtf"));
    EXPECT_TRUE(report.Ok()) << report.problem;
    EXPECT_TRUE(report.HasText(L"Relocation Home Inspection Report"));
}

// One type for the current inspection, with the file names and messages expected in asking order.
// The length of `proposed` also sets how many file answers the test queues.
struct AllCase {
    const char* currentType;
    Names proposed;
    Names messages;
};

// GoogleTest calls this to show the parameter in its output; it must stay in the namespace of
// AllCase to be found.
void PrintTo(const AllCase& c, std::ostream* os)
{
    *os << c.currentType;
}

// ExportRTFTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ExportAllTest : public ExportRTFTest, public ::testing::WithParamInterface<AllCase> {};

// Two inspections, the second of type "Texas X"; the inspection report and
// the summary of each, in table order.
TEST_P(ExportAllTest, EveryInspectionTakesTheCurrentInspectionsLayout)
{
    AddInspection(42, STYLE_4_COLUMN, "A42", GetParam().currentType);
    // The second inspection differs in style and type, so its proposed name shows whose type was
    // used. With "Home" as current type it is Inspection_B43.rtf, not the TexasInspection1.rtf
    // that its own type would lead to.
    AddInspection(43, STYLE_2_COLUMN, "B43", "Texas X");
    QueueExportDialog([](CExportRTFDlg& shown) { Check(shown, {1119, 1120, 1110}); });
    // The answers are numbered, all0.rtf to all3.rtf for four requests, so two requests that
    // propose the same name, such as Relocation1.rtf, still get different files.
    for (size_t i = 0; i < GetParam().proposed.size(); ++i)
        ui.QueueFile(FormatString(L"\\My Documents\\all%d.rtf", static_cast<int>(i)));
    Export(42);
    EXPECT_EQ(ProposedNames(), GetParam().proposed);
    EXPECT_EQ(MessageTexts(), GetParam().messages);
}

// Only the inspection report's name follows the current type; the summaries keep their
// inspection's number. For each inspection the report comes before its summary, the reverse of the
// order used when just the current inspection is exported.
INSTANTIATE_TEST_SUITE_P(
    Types, ExportAllTest,
    ::testing::Values(
        AllCase{"Home", {"Inspection_A42.rtf", "Summary_A42.rtf", "Inspection_B43.rtf", "Summary_B43.rtf"}, {}},
        AllCase{"BW Buyers Inspection",
                {"Inspection_A42.rtf", "Summary_A42.rtf", "Inspection_B43.rtf", "Summary_B43.rtf"},
                {}},
        AllCase{"Relocation", {"Relocation1.rtf", "Summary_A42.rtf", "Relocation1.rtf", "Summary_B43.rtf"}, {}},
        AllCase{"Texas X", {"TexasInspection1.rtf", "Summary_A42.rtf", "TexasInspection1.rtf", "Summary_B43.rtf"}, {}}),
    [](const auto& info) {
        // GoogleTest accepts no spaces in a test name, so "BW Buyers Inspection" becomes
        // "BWBuyersInspection". The names have to stay unique within the suite.
        std::string name = info.param.currentType;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name;
    });

TEST_F(ExportRTFTest, MajorSystemsFollowEachInspectionsOwnType)
{
    AddInspection(42, STYLE_4_COLUMN, "A42", "Home");
    AddInspection(43, STYLE_4_COLUMN, "B43", "Texas X");
    // With the same "all inspections" box, the major systems part uses each inspection's own type:
    // the current one is "Home", yet the second file is the Texas form.
    QueueExportDialog([](CExportRTFDlg& shown) { Check(shown, {1121, 1110}); });
    ui.QueueFile(L"\\My Documents\\major.rtf");
    ui.QueueFile(L"\\My Documents\\texas.rtf");
    Export(42);
    EXPECT_EQ(ProposedNames(), (Names{"MajorSystems_A42.rtf", "TexasMajorSystems1.rtf"}));
    EXPECT_TRUE(MessageTexts().empty());
    const RtfCheck major = CheckRtf(device.ReadFile("My Documents/major.rtf"));
    const RtfCheck texas = CheckRtf(device.ReadFile("My Documents/texas.rtf"));
    EXPECT_TRUE(major.Ok() && major.HasText(L"MAJOR SYSTEMS REPORT"));
    EXPECT_TRUE(texas.Ok() && texas.HasText(L"PROPERTY INSPECTION REPORT"));
}

}  // namespace
