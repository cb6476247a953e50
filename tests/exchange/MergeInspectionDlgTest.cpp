// The merge chooser: one tab-separated line per staged inspection, in the
// text order of a sorted list box, and the identifier of the line chosen.
#include <gtest/gtest.h>

#include <QListWidget>

#include "datastore/Connections.h"
#include "datastore/TableRecordset.h"
#include "exchange/MergeInspectionDlg.h"
#include "exchange/TabbedTextDelegate.h"
#include "tests/support/DeviceDatabases.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDevice.h"

namespace {

// Each test gets a device with the starter databases. The destructor closes this thread's
// connections in its own body, so they are gone before the base class is torn down.
class MergeInspectionDlgTest : public TempDeviceTest {
protected:
    MergeInspectionDlgTest() { InstallStarterDatabases(device); }
    ~MergeInspectionDlgTest() override { CloseThreadConnections(); }

    // The values are bound as parameters, so a tab inside a client name reaches the table
    // unchanged. A failed insert ends only this helper, not the test that called it.
    void Stage(int id, const char* client, const char* address, const char* csz, const char* docNumber)
    {
        CDbParams params{CDbValue(id), CDbValue(CString::FromUtf8(client)), CDbValue(CString::FromUtf8(address)),
                         CDbValue(CString::FromUtf8(csz)), CDbValue(CString::FromUtf8(docNumber))};
        ASSERT_EQ(GetConnection(INSPECTION_DATABASE)
                      ->Run(L"INSERT INTO MERGE_Inspection (InspectionID, ClientName, DwellingAddress, DwellingCSZ,"
                            L" InspectionNum) VALUES (?, ?, ?, ?, ?)",
                            params),
                  S_OK);
    }

    // Runs the dialog as the Merge command does; the script sees the list.
    int Run(CMergeInspectionDlg& dlg, std::function<int(QDialog&, QListWidget&)> script)
    {
        // Set before the dialog opens, because -1 still standing there afterwards is how the tests
        // recognise that nothing was chosen. The script has to be queued first too, since DoModal
        // returns only once the dialog has ended.
        dlg.m_ChosenID = L"-1";
        ui.QueueDialog([script](QDialog& shown) {
            return script(shown, *FindControl<QListWidget>(shown, CMergeInspectionDlg::IDC_STAGED_LIST));
        });
        return dlg.DoModal();
    }

    ScriptedUi ui;
};

std::vector<std::string> Lines(const QListWidget& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i)
        lines.push_back(list.item(i)->text().toStdString());
    return lines;
}

TEST_F(MergeInspectionDlgTest, LinesStandInTheTextOrderOfTheirIdentifiers)
{
    // As text 1000 comes before 25 and 25 before 999, since the first characters 1, 2 and 9
    // decide; by number the order would be 25, 999, 1000. Brown's empty fields still give their
    // tabs, so no part is missing from that line.
    Stage(999, "Smith", "1 Elm St", "Hopkins, MN", "2024-1");
    Stage(1000, "Jones\tJr", "2 Oak Ave", "Edina, MN", "2024-2");
    Stage(25, "Brown", "", "", "");
    CMergeInspectionDlg dlg;
    std::vector<std::string> lines;
    const int result = Run(dlg, [&](QDialog& shown, QListWidget& list) {
        lines = Lines(list);
        list.setCurrentRow(0);  // 1000: the client name's own tab does not disturb the ID
        return PressOk(shown);
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"1000\tJones\tJr\t2 Oak Ave\tEdina, MN\t2024-2", "25\tBrown\t\t\t",
                                               "999\tSmith\t1 Elm St\tHopkins, MN\t2024-1"}));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_ChosenID, CString(L"1000"));
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"Dialog"});
}

TEST_F(MergeInspectionDlgTest, OkWithoutAChoiceAndCancelAfterOneHandBackNothing)
{
    Stage(7, "Smith", "", "", "");
    CMergeInspectionDlg untouched;
    // OK without a choice still returns IDOK, so a caller has to look at m_ChosenID and cannot go
    // by the result alone.
    EXPECT_EQ(Run(untouched, [](QDialog& shown, QListWidget&) { return PressOk(shown); }), IDOK);
    EXPECT_EQ(untouched.m_ChosenID, CString(L"-1"));

    CMergeInspectionDlg cancelled;
    EXPECT_EQ(Run(cancelled,
                  [](QDialog& shown, QListWidget& list) {
                      list.setCurrentRow(0);
                      return PressCancel(shown);
                  }),
              IDCANCEL);
}

TEST_F(MergeInspectionDlgTest, NoStagedInspectionGivesAnEmptyList)
{
    CMergeInspectionDlg dlg;
    int count = -1;
    Run(dlg, [&](QDialog& shown, QListWidget& list) {
        count = list.count();
        return PressOk(shown);
    });
    EXPECT_EQ(count, 0);
    EXPECT_EQ(dlg.m_ChosenID, CString(L"-1"));
}

TEST_F(MergeInspectionDlgTest, TheLaterChoiceReplacesTheEarlier)
{
    Stage(1, "A", "", "", "");
    Stage(2, "B", "", "", "");
    CMergeInspectionDlg dlg;
    Run(dlg, [](QDialog& shown, QListWidget& list) {
        // Row 1 holds identifier 2 and row 0 identifier 1, so the last move decides the 1 expected
        // below.
        list.setCurrentRow(1);
        list.setCurrentRow(0);
        return PressOk(shown);
    });
    EXPECT_EQ(dlg.m_ChosenID, CString(L"1"));
}

TEST(TabbedTextDelegate, PartsStartAtTheirStopsAndRunOnPastTheLast)
{
    TabbedTextDelegate delegate({0, 50, 120}, nullptr);
    EXPECT_EQ(delegate.PartLeft(0), 0);
    EXPECT_EQ(delegate.PartLeft(2), 120);
    // The stops end at 120 and their last gap is 120 - 50 = 70. Part 4 lies two places past the
    // last stop, so it starts at 120 + 2 * 70 = 260.
    EXPECT_EQ(delegate.PartLeft(4), 260);
}

}  // namespace
