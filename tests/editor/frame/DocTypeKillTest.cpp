// A change of document type under a kill: a child process makes the change
// as the first setup page does (start it, wait when the page is left, write
// the row) and is killed at one file write after another. Whatever write it
// dies at, the stored inspection and its categories agree: the old type with
// the old categories, or the new type with the new ones. Also the GUI
// thread's writes of the row while the worker runs or has just finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "datastore/Connections.h"
#include "editor/frame/MoravelDoc.h"
#include "platform/database/DbWriteFault.h"
#include "platform/threads/NamedMutex.h"
#include "tests/editor/EditorFixture.h"

namespace {

const wchar_t kNewType[] = L"Residential 3 Column";

class DocTypeKillTest : public EditorTest {
protected:
    DocTypeKillTest()
    {
        // Inspection 7 of the 4-column type (ID 1) with one category and step.
        RunSql(INSPECTION_DATABASE,
               "INSERT INTO Inspection (InspectionID, ClientName, DocType, DocTypeID) VALUES"
               " (7, 'Smith', 'Residential 4 Column', 1);"
               "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, CategoryTemplateID)"
               " VALUES (70, 'Roof', '110', 7, 102);"
               "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID) VALUES (700, '1', 'Covering', 70)");
        newTypeID = QueryInteger(TEMPLATE_DATABASE, "SELECT ID FROM InspectionType WHERE InspectionType = '" +
                                                        CString(kNewType).ToUtf8() + "'");
        CloseThreadConnections();
    }

    std::filesystem::path File() const { return device.HostPath("My Documents/Inspection_Data.cdb"); }

    // What is stored: "old", "new", or what else it is.
    std::string StoredState()
    {
        const std::string type =
            QueryText(INSPECTION_DATABASE, "SELECT DocType FROM Inspection WHERE InspectionID = 7");
        const long long typeID =
            QueryInteger(INSPECTION_DATABASE, "SELECT DocTypeID FROM Inspection WHERE InspectionID = 7");
        const long long categories =
            QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Category WHERE InspectionID = 7");
        const long long oldCategory =
            QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Category WHERE CategoryID = 70");
        const long long steps = QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Step");
        CloseThreadConnections();
        if (type == "Residential 4 Column" && typeID == 1 && categories == 1 && oldCategory == 1 && steps == 1)
            return "old";
        if (type == CString(kNewType).ToUtf8() && typeID == newTypeID && categories > 1 && oldCategory == 0 &&
            steps == 0)
            return "new";
        return "type '" + type + "' (" + std::to_string(typeID) + ") with " + std::to_string(categories) +
               " categories, old one " + std::to_string(oldCategory) + ", " + std::to_string(steps) + " steps";
    }

    // The change as the first page makes it, in a child killed at write n;
    // true when the child was killed, false when it finished first.
    bool ChangeKilledAtWrite(long n)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            CloseThreadConnections();  // the parent's are not this process's
            DbWriteFault::KillAtWrite(n);
            {
                CMoravelDoc doc;
                doc.StartDocTypeChange(kNewType);
                doc.WaitForDocTypeChange();
                doc.UpdateInspection();
            }
            DbWriteFault::Clear();
            ::_exit(0);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            return true;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        return false;
    }

    long long newTypeID = 0;
};

TEST_F(DocTypeKillTest, KilledAtAnyWriteTheTypeAndTheCategoriesAgree)
{
    const std::string before = device.ReadFile("My Documents/Inspection_Data.cdb");
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(StoredState(), "old");
    long n = 0;
    for (; n < 5000; ++n) {
        const bool killed = ChangeKilledAtWrite(n);
        const std::string state = StoredState();  // the hot journal rolled back here
        if (!killed) {
            EXPECT_EQ(state, "new") << "finished";
            break;
        }
        EXPECT_TRUE(state == "old" || state == "new") << "killed at write " << n << ": " << state;
        if (::testing::Test::HasFailure())
            break;
        std::filesystem::remove(File().string() + "-journal");
        device.WriteFile("My Documents/Inspection_Data.cdb", before);
    }
    EXPECT_GT(n, 10) << "the change writes";
}

TEST_F(DocTypeKillTest, RowWritesWhileTheWorkerWaitsLeaveTheStoredTypeAlone)
{
    CMoravelDoc doc;
    ASSERT_EQ(doc.CurrentInspectionID(), 7);
    // The worker waits on the mutex while it is held here.
    CNamedMutex* mutex = CreateNamedMutex(L"ChangeDocTypeMutex");
    WaitForNamedMutex(mutex, INFINITE);
    doc.StartDocTypeChange(kNewType);
    doc.m_pInspection->DocType = kNewType;  // the page saves the list's text
    doc.m_pInspection->ClientName = L"Jones";
    doc.UpdateInspection();  // a keystroke on the page
    EXPECT_EQ(StoredState(), "old");
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT ClientName FROM Inspection WHERE InspectionID = 7"), "Jones");
    ReleaseNamedMutex(mutex);

    doc.WaitForDocTypeChange();
    EXPECT_EQ(StoredState(), "new");
    doc.UpdateInspection();
    EXPECT_EQ(StoredState(), "new");
    EXPECT_EQ(doc.m_pInspection->DocTypeID, newTypeID);
}

TEST_F(DocTypeKillTest, ARowWriteAfterTheWorkerBeforeItsNoticeKeepsTheNewType)
{
    CMoravelDoc doc;
    doc.StartDocTypeChange(kNewType);
    // Done on the worker, its notice not yet taken (no events run here).
    for (int i = 0; i < 6000 && StoredState() != "new"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(StoredState(), "new");
    ASSERT_TRUE(doc.IsDocTypeChangePending());
    doc.m_pInspection->ClientName = L"Jones";
    doc.UpdateInspection();  // a keystroke on the page
    EXPECT_EQ(StoredState(), "new");
    doc.WaitForDocTypeChange();
    doc.UpdateInspection();
    EXPECT_EQ(StoredState(), "new");
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT ClientName FROM Inspection WHERE InspectionID = 7"), "Jones");
}

}  // namespace
