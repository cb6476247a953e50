/*
 * Checks how a request for a file becomes a Qt file dialog and how the chosen file becomes an
 * answer. The first tests build the dialog and read its settings back without running it; the
 * later ones queue answers in a ScriptedUi and look at what the choosers return, which requests
 * they made and which messages they showed. Paths have two forms, a handheld one such as "\My
 * Documents\roof.jpg" and a host path below the temporary device folder, and much of the testing
 * is about mapping between them and about files that lie outside that folder.
 */
#include "platform/ui/FileChooser.h"

#include <gtest/gtest.h>

#include "platform/ui/QtFileDialog.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDevice.h"

namespace {

QString Q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Leaves initialDir unset, so the start folder seen in a test is the chooser's own choice.
FileChooserRequest SaveReport()
{
    FileChooserRequest request;
    request.save = true;
    request.title = L"Save Report";
    request.filter = L"Rich Text Format (*.rtf)|*.rtf|";
    request.defaultExt = L"rtf";
    request.initialName = L"Inspection_1042.rtf";
    request.overwritePrompt = true;
    return request;
}

FileChooserRequest OpenDatabase()
{
    FileChooserRequest request;
    request.title = L"Open";
    request.filter = L"Pocket Access Files (*.cdb)|*.cdb|";
    // Written with a dot, unlike the "rtf" above, to show that both forms give a suffix without
    // one.
    request.defaultExt = L".cdb";
    request.mustExist = true;
    return request;
}

class FileChooserTest : public TempDeviceTest {
protected:
    // Answers queued here must be used up by the end of the test, since leftovers fail it.
    ScriptedUi ui;
};

}  // namespace

TEST_F(FileChooserTest, DialogModesFollowTheRequest)
{
    struct Case {
        bool save, mustExist, overwritePrompt;
        QFileDialog::AcceptMode accept;
        QFileDialog::FileMode mode;
        bool confirmOverwrite;
    };
    // mustExist matters only when opening: the last row sets it for a save and still gets AnyFile.
    // overwritePrompt matters only when saving: the open rows leave it false, yet the dialog's
    // confirm option stays on.
    const Case cases[] = {
        {false, true, false, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, true},
        {false, false, false, QFileDialog::AcceptOpen, QFileDialog::AnyFile, true},
        {true, false, true, QFileDialog::AcceptSave, QFileDialog::AnyFile, true},
        {true, true, false, QFileDialog::AcceptSave, QFileDialog::AnyFile, false},
    };
    for (const Case& c : cases) {
        FileChooserRequest request;
        request.save = c.save;
        request.mustExist = c.mustExist;
        request.overwritePrompt = c.overwritePrompt;
        const auto dialog = BuildFileDialog(request, nullptr);
        SCOPED_TRACE(testing::Message() << c.save << c.mustExist << c.overwritePrompt);
        EXPECT_EQ(c.accept, dialog->acceptMode());
        EXPECT_EQ(c.mode, dialog->fileMode());
        EXPECT_EQ(c.confirmOverwrite, !dialog->testOption(QFileDialog::DontConfirmOverwrite));
    }
}

TEST_F(FileChooserTest, DialogTakesFilterSuffixTitleAndProposedName)
{
    const auto save = BuildFileDialog(SaveReport(), nullptr);
    EXPECT_EQ(QStringList{"Rich Text Format (*.rtf)"}, save->nameFilters());
    EXPECT_EQ(QString("rtf"), save->defaultSuffix());
    EXPECT_EQ(QString("Save Report"), save->windowTitle());
    // No "My Documents" folder exists in this test, so the proposed name lands directly in the
    // device root.
    EXPECT_EQ(Q(device.Root() / "Inspection_1042.rtf"), save->selectedFiles().value(0));
    EXPECT_EQ(QString("cdb"), BuildFileDialog(OpenDatabase(), nullptr)->defaultSuffix());
}

TEST_F(FileChooserTest, DialogStartsInTheDeviceFolder)
{
    // Before "My Documents" exists the root serves as start folder; creating the nested Reports
    // folder brings its parent into being and moves the start there.
    EXPECT_EQ(device.Root(), StartFolderOf(OpenDatabase()));
    device.MakeFolder("My Documents/Reports");
    EXPECT_EQ(device.HostPath("My Documents"), StartFolderOf(OpenDatabase()));
    EXPECT_EQ(Q(device.HostPath("My Documents")), BuildFileDialog(OpenDatabase(), nullptr)->directory().path());

    FileChooserRequest request = OpenDatabase();
    // Spelled in lower case on purpose: the lookup ignores case and returns the folder as it is
    // spelled on disk.
    request.initialDir = L"\\my documents\\reports";
    EXPECT_EQ(device.HostPath("My Documents/Reports"), StartFolderOf(request));
    // A missing folder, a path that climbs above the root and a host path are each passed over in
    // favour of "My Documents".
    for (const wchar_t* unusable : {L"\\Missing", L"\\..\\..", L"/etc"}) {
        request.initialDir = unusable;
        EXPECT_EQ(device.HostPath("My Documents"), StartFolderOf(request)) << CString(unusable).ToUtf8();
    }
}

TEST_F(FileChooserTest, HostFilesAnswerInTheHandheldFormInsideTheFolderOnly)
{
    device.WriteFile("My Documents/roof.jpg", "x");
    EXPECT_EQ(CString(L"\\My Documents\\roof.jpg"), ChooserAnswerForHostFile(device.HostPath("My Documents/roof.jpg")));
    // A host file outside the device folder has no handheld form, so its path comes back as it
    // was.
    EXPECT_EQ(CString(L"/tmp/elsewhere/roof.jpg"), ChooserAnswerForHostFile("/tmp/elsewhere/roof.jpg"));
}

TEST_F(FileChooserTest, DevicePathAnswersPassAndCancelLeavesTheAnswerAlone)
{
    ui.QueueFile(L"\\My Documents\\Inspection_1042.rtf");
    ui.QueueFileCancel();
    CString answer;
    ASSERT_TRUE(ChooseFile(SaveReport(), answer));
    EXPECT_EQ(CString(L"\\My Documents\\Inspection_1042.rtf"), answer);
    EXPECT_FALSE(ChooseFile(SaveReport(), answer));
    // Still the first answer: a cancelled chooser must not clear what the caller already holds.
    EXPECT_EQ(CString(L"\\My Documents\\Inspection_1042.rtf"), answer);

    ASSERT_EQ(2u, ui.FileRequests().size());
    EXPECT_TRUE(ui.FileRequests()[0].save);
    EXPECT_EQ(CString(L"Inspection_1042.rtf"), ui.FileRequests()[0].initialName);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FileChooserTest, FilesOutsideTheFolderAreRefusedWithAMessage)
{
    struct Case {
        FileChooserRequest request;
        const wchar_t* answer;
        const wchar_t* says;
    };
    const Case cases[] = {
        {OpenDatabase(), L"/tmp/elsewhere/Template_Data.cdb", L"Copy the file into the device folder"},
        {SaveReport(), L"/tmp/elsewhere/report.rtf", L"Choose a place inside the device folder"},
        {OpenDatabase(), L"\\..\\outside.cdb", L".."},
    };
    for (const Case& c : cases) {
        // Takes the place of the fixture's ui for one round, so the message count starts at zero
        // for each case.
        ScriptedUi scoped;
        scoped.QueueFile(c.answer);
        // A marker that shows a refusal leaves the caller's string untouched.
        CString answer = L"unchanged";
        EXPECT_FALSE(ChooseFile(c.request, answer));
        EXPECT_EQ(CString(L"unchanged"), answer);
        const std::vector<RecordedMessage> messages = scoped.Messages();
        ASSERT_EQ(1u, messages.size());
        // Find gives -1 when the text is absent. The hint depends on the request: an open asks for
        // the file to be copied in, a save for another place.
        EXPECT_NE(-1, messages[0].text.Find(c.says)) << messages[0].text.ToUtf8();
        EXPECT_EQ(c.request.title, messages[0].caption);
        EXPECT_EQ(MB_OK | MB_ICONEXCLAMATION, messages[0].flags);
    }
}

// An output goes wherever the user puts it; the chooser starts in
// "\My Documents"; an answer that maps nowhere is refused and asked again.
TEST_F(FileChooserTest, AnOutputFileMayGoAnywhere)
{
    ui.QueueFile(L"/tmp/elsewhere/report.rtf");
    ui.QueueFile(L"\\..\\outside.rtf");
    ui.QueueFile(L"\\My Documents\\report.rtf");
    FileChooserAnswer answer;
    ASSERT_TRUE(ChooseOutputFile(SaveReport(), answer));
    EXPECT_TRUE(answer.outsideDevice);
    EXPECT_EQ(std::filesystem::path("/tmp/elsewhere/report.rtf"), answer.hostPath);
    // Uses up two queued answers in one call: the climbing path is refused with a message, then
    // the next one is accepted.
    ASSERT_TRUE(ChooseOutputFile(SaveReport(), answer));
    EXPECT_FALSE(answer.outsideDevice);
    EXPECT_EQ(CString(L"\\My Documents\\report.rtf"), answer.devicePath);
    EXPECT_EQ(device.HostPath("My Documents/report.rtf"), answer.hostPath);
    EXPECT_EQ(1u, ui.Messages().size());
    ASSERT_EQ(3u, ui.FileRequests().size());  // the refused answer was asked again
    for (const FileChooserRequest& request : ui.FileRequests()) {
        EXPECT_TRUE(request.save);
        // SaveReport() sets no folder, so this value was filled in by ChooseOutputFile, also for
        // the repeated question.
        EXPECT_EQ(CString(L"\\My Documents"), request.initialDir);
    }
    ui.QueueFileCancel();
    EXPECT_FALSE(ChooseOutputFile(SaveReport(), answer));
}

TEST_F(FileChooserTest, OpenAnswerSaysWhenAFileLiesOutsideTheFolder)
{
    device.WriteFile("My Documents/Roof.JPG", "x");
    ui.QueueFile(L"\\my documents\\roof.jpg");
    ui.QueueFile(L"/tmp/camera/house.jpg");
    ui.QueueFile(L"/tmp/camera/report.rtf");

    FileChooserAnswer answer;
    ASSERT_TRUE(ChooseFile(OpenDatabase(), answer));
    EXPECT_FALSE(answer.outsideDevice);
    // The device path keeps the spelling of the answer, while the host path takes the spelling
    // found on disk, "Roof.JPG".
    EXPECT_EQ(CString(L"\\my documents\\roof.jpg"), answer.devicePath);
    EXPECT_EQ(device.HostPath("My Documents/Roof.JPG"), answer.hostPath);

    ASSERT_TRUE(ChooseFile(OpenDatabase(), answer));
    EXPECT_TRUE(answer.outsideDevice);
    // With no handheld form to give, only hostPath names the file, so callers have to look at
    // outsideDevice first.
    EXPECT_TRUE(answer.devicePath.IsEmpty());
    EXPECT_EQ(std::filesystem::path("/tmp/camera/house.jpg"), answer.hostPath);

    // Saving outside the folder is refused here, unlike in ChooseOutputFile; the single message
    // belongs to this call.
    EXPECT_FALSE(ChooseFile(SaveReport(), answer));
    EXPECT_EQ(1u, ui.Messages().size());
}
