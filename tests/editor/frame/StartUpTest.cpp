// Start-up: the database paths in the registry, the locate dialog, the
// structure version, the first run's device folder and the About box.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "datastore/Connections.h"
#include "datastore/OptionsTable.h"
#include "editor/dialogs/AboutDlg.h"
#include "editor/dialogs/DatabasePathDlg.h"
#include "editor/frame/DatabasePaths.h"
#include "editor/frame/FirstRun.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MainFrameAccess.h"
#include "editor/setup/MoravelView.h"
#include "editor/frame/TarnwickApp.h"
#include "common/OwnerInfo.h"
#include "platform/files/DeviceFolder.h"
#include "platform/registry/Registry.h"
#include "platform/text/Utf8.h"
#include "tests/editor/EditorFixture.h"

namespace fs = std::filesystem;

namespace {

// Drives start-up through CTarnwickApp, using OpenDatabases for the database steps and
// InitInstance where the main window matters. A test first arranges the stored state, such as
// registry values, database files or the DataVersion in the Options table. It then queues the
// answers for the dialogs and message boxes it expects, which has to happen before the app starts,
// because they are used up while the start is running. Afterwards it compares the recorded titles
// and messages, and reads the registry and the database back.
std::vector<BYTE> Utf16Bytes(const CString& text)
{
    std::vector<BYTE> bytes;
    // The text is turned into 16-bit units first, as wchar_t is wider on some platforms. Each unit
    // gives its low byte and then its high byte, so "A" becomes 41 00 in hex.
    for (char16_t unit : WideToUtf16(text.str())) {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    return bytes;
}

// Gives the value as it lies in the registry, type and bytes, so that a test sees what was written
// and not what ReadDatabasePath makes of it.
RegistryValue StoredPath(const wchar_t* name)
{
    RegistryValue value;
    RegistryRead(RegRoot::Users, kMoravelKey, name, value);
    return value;
}

// In the locate dialog 1028 is the box of the template path and 1079 that of the inspection path.
QString ControlText(QDialog& dialog, int id)
{
    return FindControl<QLineEdit>(dialog, id)->text();
}

class StartUpTest : public EditorTest {
protected:
    void SetDataVersion(const std::string& version)
    {
        // The version is pasted into the SQL between single quotes, so it must not contain one
        // itself.
        RunSql(TEMPLATE_DATABASE, "UPDATE Options SET DataVersion = '" + version + "'");
        // The update went straight to the table, so options loaded earlier are dropped to let the
        // next start see the new version.
        DiscardOptions();
    }
    // Asks the table itself, so a test sees what was really recorded.
    std::string DataVersion() { return QueryText(TEMPLATE_DATABASE, "SELECT DataVersion FROM Options"); }
};

TEST_F(StartUpTest, MissingValuesGetTheDefaultsWrittenBack)
{
    CTarnwickApp app;
    EXPECT_TRUE(app.OpenDatabases());
    // No dialog was queued and none came up: the files were found at the default paths.
    EXPECT_TRUE(ui.DialogTitles().empty());
    EXPECT_EQ(app.m_strTemplatePath, CString(kDefaultTemplatePath));
    EXPECT_EQ(app.m_strInspectionPath, CString(kDefaultInspectionPath));
    using NameAndPath = std::pair<const wchar_t*, const wchar_t*>;
    for (auto [name, path] : {NameAndPath{kTemplatePathValue, kDefaultTemplatePath},
                              NameAndPath{kInspectionPathValue, kDefaultInspectionPath}}) {
        const RegistryValue value = StoredPath(name);
        // With this type and no terminator, only the byte count tells where a path ends.
        EXPECT_EQ(value.type, REG_NONE);
        EXPECT_EQ(value.data, Utf16Bytes(path));  // no terminator
    }
}

TEST_F(StartUpTest, TheByteCountGivesThePathsLength)
{
    ASSERT_TRUE(OpenMoravelKey());
    std::vector<BYTE> bytes = Utf16Bytes(L"\\My Documents\\Template_Data.cdb");
    // 20 bytes are 10 units of two bytes, which leaves "\My Docume".
    bytes.resize(20);
    RegistryWrite(RegRoot::Users, kMoravelKey, kTemplatePathValue, RegistryValue{REG_NONE, bytes});
    EXPECT_EQ(ReadDatabasePath(kTemplatePathValue, kDefaultTemplatePath), CString(L"\\My Docume"));

    // Longer than the 510-byte buffer: the default, written back.
    RegistryWrite(RegRoot::Users, kMoravelKey, kTemplatePathValue, RegistryValue::Text(CString(L'x', 256), REG_NONE));
    // 256 characters take at least 512 bytes. A value that is too long is not cut to fit but given
    // up for the default.
    EXPECT_EQ(ReadDatabasePath(kTemplatePathValue, kDefaultTemplatePath), CString(kDefaultTemplatePath));
    EXPECT_EQ(StoredPath(kTemplatePathValue).data, Utf16Bytes(kDefaultTemplatePath));
}

TEST_F(StartUpTest, TheLocateDialogShowsBothPathsAndOkWritesBoth)
{
    device.MakeFolder("Data");
    // With the file moved away, the default template path leads nowhere, and that brings up the
    // dialog.
    fs::rename(device.HostPath("My Documents/Template_Data.cdb"), device.HostPath("Data/Templates.cdb"));
    ASSERT_TRUE(OpenMoravelKey());
    // Stored without REG_NONE on purpose, so that the type check further down can tell that OK
    // wrote this value again.
    RegistryWrite(RegRoot::Users, kMoravelKey, kInspectionPathValue, RegistryValue::Text(kDefaultInspectionPath));
    ui.QueueDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("182"));
        // No template path was stored, so the box shows the default.
        EXPECT_EQ(ControlText(dialog, 1028), QString::fromWCharArray(kDefaultTemplatePath));
        EXPECT_EQ(ControlText(dialog, 1079), QString::fromWCharArray(kDefaultInspectionPath));
        // This file exists, so one round of the dialog is enough.
        FindControl<QLineEdit>(dialog, 1028)->setText(QStringLiteral("\\Data\\Templates.cdb"));
        return PressOk(dialog);
    });
    CTarnwickApp app;
    EXPECT_TRUE(app.OpenDatabases());
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"Error finding structure"});
    EXPECT_EQ(StoredPath(kTemplatePathValue).data, Utf16Bytes(L"\\Data\\Templates.cdb"));
    // Written again although unchanged: now in the program's own form.
    EXPECT_EQ(StoredPath(kInspectionPathValue).type, REG_NONE);
    EXPECT_EQ(app.m_strTemplatePath, CString(L"\\Data\\Templates.cdb"));
}

TEST_F(StartUpTest, TheDialogRepeatsUntilBothExistAndCancelEndsBeforeAnyWindow)
{
    fs::remove(device.HostPath("My Documents/Inspection_Data.cdb"));
    // OK with the boxes unchanged leaves the inspection file missing, so the dialog comes up a
    // second time and takes the next queued answer.
    ui.QueueDialog([](QDialog& dialog) { return PressOk(dialog); });  // still missing
    ui.QueueDialog([](QDialog& dialog) { return PressCancel(dialog); });
    CTarnwickApp app;
    // InitInstance is used here, not OpenDatabases, because the test is also about the main window
    // not being made.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(ui.DialogTitles().size(), 2u);
    EXPECT_EQ(app.GetMainFrame(), nullptr);
    EXPECT_EQ(GetMainFrame(), nullptr);
}

TEST_F(StartUpTest, AnyVersionButFivePointZeroAsksForTheUpdate)
{
    // The version is compared as text and not as a number: "5.00" asks although it equals 5.0 in
    // value.
    const std::pair<const char*, bool> cases[] = {{"5.0", false}, {"", true}, {"4.0", true}, {"5.00", true}};
    for (const auto& [version, asks] : cases) {
        SetDataVersion(version);
        // An answer is queued only for the rows that ask, so none is left over for a later row.
        if (asks)
            ui.QueueAnswer(IDCANCEL);
        CTarnwickApp app;
        EXPECT_EQ(app.OpenDatabases(), asks ? FALSE : TRUE) << version;
        // Neither a start that asks nothing nor a cancelled update changes the recorded version.
        EXPECT_EQ(DataVersion(), version);
    }
    const auto messages = ui.Messages();
    // Three of the four rows ask, and the first message belongs to the row with the empty version.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].caption, CString(L"Update Required"));
    EXPECT_EQ(messages[0].flags, MB_OKCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(messages[0].text,
              CString(L"Warning! The Structure you are using needs to be updated in order to work with this version of "
                      L"Moravel.  Tap OK to automatically update your data files. \r\r Do you wish to proceed?"));
}

TEST_F(StartUpTest, AConfirmedUpdateRecordsTheVersionOnce)
{
    SetDataVersion("4.0");
    ui.QueueAnswer(IDOK);
    {
        // The inner block ends this app before the second start is tried.
        CTarnwickApp app;
        EXPECT_TRUE(app.OpenDatabases());
    }
    EXPECT_EQ(DataVersion(), "5.0");
    // Makes the second start work from the version now in the table.
    DiscardOptions();
    CTarnwickApp again;
    EXPECT_TRUE(again.OpenDatabases());
    EXPECT_EQ(ui.Messages().size(), 1u);  // the next start asks nothing
}

TEST_F(StartUpTest, AVersionThatCannotBeRecordedIsSaidAndAskedForAgain)
{
    SetDataVersion("4.0");
    auto connection = GetConnection(TEMPLATE_DATABASE);
    // The trigger refuses changes to DataVersion alone, so the rest of the update can go through.
    // It has to come after SetDataVersion, which changes that very column.
    ASSERT_EQ(connection->Run(L"CREATE TRIGGER NoVersion BEFORE UPDATE OF DataVersion ON Options "
                              L"BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              S_OK);
    ui.QueueAnswer(IDOK);
    {
        CTarnwickApp app;
        EXPECT_TRUE(app.OpenDatabases());  // the structure is up to date all the same
    }
    EXPECT_EQ(DataVersion(), "4.0");
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_NE(ui.Messages().back().text.Find(L"will ask to update them again at the next start"), -1)
        << ui.Messages().back().text.ToUtf8();

    DiscardOptions();
    // Counted here because the first start may have shown more than one message; the second start
    // must add exactly one.
    const size_t before = ui.Messages().size();
    ui.QueueAnswer(IDCANCEL);
    CTarnwickApp again;
    EXPECT_FALSE(again.OpenDatabases());
    ASSERT_EQ(ui.Messages().size(), before + 1);
    EXPECT_EQ(ui.Messages().back().caption, CString(L"Update Required"));
}

TEST_F(StartUpTest, AFailedUpdateLeavesTheVersionUnrecorded)
{
    // A Step table that is a view can be read but never extended.
    RunSql(INSPECTION_DATABASE, "ALTER TABLE Step RENAME TO OldStep; CREATE VIEW Step AS SELECT StepID FROM OldStep");
    SetDataVersion("4.0");
    ui.QueueAnswer(IDOK);
    CTarnwickApp app;
    // Here the update itself fails, so the start is refused even though OK was tapped. In the test
    // before, only the recording failed and the start went on.
    EXPECT_FALSE(app.OpenDatabases());
    EXPECT_EQ(DataVersion(), "4.0");
}

TEST_F(StartUpTest, AMissingDeviceFolderIsMadeFromTheStarterSet)
{
    const fs::path root = device.Root() / "fresh";
    CString error;
    ASSERT_TRUE(SeedDeviceFolder(root, BuildStarterFolder(), error)) << error.ToUtf8();
    // Seeding also makes the new folder the device root, so the registry and owner checks below
    // read from it.
    EXPECT_EQ(GetDeviceRoot(), root);
    EXPECT_TRUE(fs::is_regular_file(root / "My Documents" / "Template_Data.cdb"));
    EXPECT_TRUE(fs::is_regular_file(root / "My Documents" / "Inspection_Data.cdb"));
    EXPECT_EQ(StoredPath(kTemplatePathValue).data, Utf16Bytes(kDefaultTemplatePath));
    EXPECT_EQ(StoredPath(kInspectionPathValue).type, REG_NONE);
    // The fields are filled when the object is made, so it has to be created after the seeding.
    const COwnerInfo owner;
    EXPECT_EQ(owner.m_Name, CString(L"Sample Inspector"));
    EXPECT_EQ(owner.m_Company, CString(L"Sample Home Inspections"));
    EXPECT_EQ(owner.m_Address1, CString(L"100 Main Street"));

    CTarnwickApp app;  // then the program starts normally
    EXPECT_TRUE(app.OpenDatabases());
    EXPECT_TRUE(ui.DialogTitles().empty());
}

TEST_F(StartUpTest, WithoutAStarterSetNoFolderIsMade)
{
    const fs::path root = device.Root() / "fresh";
    CString error;
    EXPECT_FALSE(SeedDeviceFolder(root, device.Root() / "no starter", error));
    // A failed seeding must not leave a half-made folder behind.
    EXPECT_FALSE(fs::exists(root));
    EXPECT_FALSE(error.IsEmpty());
    // The first candidate does not exist, so the search goes on to the second.
    EXPECT_EQ(FindStarterFolder({device.Root() / "no starter", BuildStarterFolder()}), BuildStarterFolder());
}

TEST_F(StartUpTest, TheProgramOpensOnTheFirstSetupPage)
{
    CTarnwickApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.GetMainFrame(), nullptr);
    EXPECT_TRUE(app.GetMainFrame()->isVisible());
    // The cast gives null for a view of another class, so this checks the kind of view and not
    // just that there is one.
    EXPECT_NE(dynamic_cast<CMoravelView*>(app.GetMainFrame()->GetActiveView()), nullptr);
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Inspection"), 1);
    app.ExitInstance();
}

// Registry trouble is told in a message box once the program runs.
TEST_F(StartUpTest, RegistryTroubleIsToldInAMessageBox)
{
    ASSERT_TRUE(OpenMoravelKey());
    // Writes a path first, so that there is a registry file with a checksum to damage.
    ASSERT_TRUE(WriteDatabasePath(kTemplatePathValue, kDefaultTemplatePath));
    std::string bytes = device.ReadFile("registry.dat");
    bytes[bytes.size() - 2] ^= 0x01;  // the checksum
    device.WriteFile("registry.dat", bytes);
    {
        CTarnwickApp app;
        ASSERT_TRUE(app.InitInstance());
        // Lets waiting events run before the messages are counted.
        QCoreApplication::processEvents();
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_NE(ui.Messages()[0].text.Find(L"registry.damaged.dat"), -1) << ui.Messages()[0].text.ToUtf8();
        EXPECT_EQ(StoredPath(kTemplatePathValue).data, Utf16Bytes(kDefaultTemplatePath));
        app.ExitInstance();
    }
    // No settings can be kept: the program ends, and says why first.
    fs::remove(device.HostPath("registry.dat"));
    // A folder now has the name the file needs, so the registry cannot be saved.
    device.MakeFolder("registry.dat");
    CTarnwickApp app;
    // No events are processed here: the message has to be shown before InitInstance returns.
    EXPECT_FALSE(app.InitInstance());
    // The count covers both starts, one message from each.
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_NE(ui.Messages()[1].text.Find(L"is a folder, not a file"), -1) << ui.Messages()[1].text.ToUtf8();
}

TEST_F(StartUpTest, BrowseTakesAFileInTheDeviceFolderAndKeepsTheOtherBox)
{
    CDatabasePathDlg dialog;
    dialog.SetPaths(L"\\a.cdb", L"\\b.cdb");
    ui.QueueDialog([&](QDialog& shown) {
        // Typed before browsing, to show that filling one box does not reset unsaved text in the
        // other.
        FindControl<QLineEdit>(shown, 1079)->setText(QStringLiteral("\\typed.cdb"));
        // The file choice must be queued before the browse call, which takes it at once.
        ui.QueueFile(L"\\My Documents\\Template_Data.cdb");
        dialog.OnBrowseTemplate();
        EXPECT_EQ(ControlText(shown, 1028), QStringLiteral("\\My Documents\\Template_Data.cdb"));
        EXPECT_EQ(ControlText(shown, 1079), QStringLiteral("\\typed.cdb"));
        ui.QueueFile(L"/elsewhere/Inspection_Data.cdb");  // outside the device folder
        dialog.OnBrowseInspection();
        // The refused file leaves the typed text alone; the message checked at the end tells the
        // user why.
        EXPECT_EQ(ControlText(shown, 1079), QStringLiteral("\\typed.cdb"));
        return PressOk(shown);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CString templatePath, inspectionPath;
    dialog.GetPaths(templatePath, inspectionPath);
    EXPECT_EQ(templatePath, CString(L"\\My Documents\\Template_Data.cdb"));
    // OK hands back the typed path as it stands.
    EXPECT_EQ(inspectionPath, CString(L"\\typed.cdb"));
    ASSERT_EQ(ui.FileRequests().size(), 2u);
    EXPECT_EQ(ui.FileRequests()[0].filter, CString(L"Pocket Access Files (*.cdb)|*.cdb|"));
    EXPECT_TRUE(ui.FileRequests()[0].mustExist);
    // Only the second browse, with the file outside the device folder, gave a message.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.Find(L"Copy the file into the device folder"), -1);
}

TEST_F(StartUpTest, TheAboutBoxTexts)
{
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tarnwick"));
    EXPECT_EQ(FindControl<QLabel>(about, 1124)->text(), QStringLiteral("Kestrune Version 5.1"));
    EXPECT_EQ(FindControl<QLabel>(about, 1125)->text(), QStringLiteral("Last Update: 10/30/2006"));
    // This label only has to hold some text; the test does not fix its wording.
    EXPECT_FALSE(FindControl<QLabel>(about, 1126)->text().isEmpty());
}

}  // namespace
