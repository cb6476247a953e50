// Prints through the Qt printer device to queues of a CUPS scheduler of the
// test's own: a job the print system takes ends well, one it refuses, or
// that finds the scheduler gone, ends in a failure naming the printer and the
// print system's reason.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/printkit/PrintKit.h"
#include "platform/printkit/PrintSystemStatus.h"
#include "platform/text/CString.h"
#include "tests/support/PrivateCupsScheduler.h"
#include "tests/support/ScriptedUi.h"

namespace {

class CupsPrintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        scheduler = std::make_unique<PrivateCupsScheduler>(std::vector<CupsQueue>{{"okq", true}, {"rejq", false}});
    }
    static void TearDownTestSuite() { scheduler.reset(); }

    void SetUp() override { ASSERT_TRUE(scheduler->Start()) << scheduler->Error(); }
    void TearDown() override { PDC_DeleteDC(PDC_GetPrinterDC()); }

    // One sheet with a line of text to the queue; PDC_EndDoc's result, the
    // reason of a failure in `failure`.
    int PrintOneSheet(const std::string& queue, std::function<void()> afterDialog = {})
    {
        ui.QueuePrintToQueue(queue, std::move(afterDialog));
        PRINTDLG dialog{68, nullptr, nullptr, 0x00040041};
        EXPECT_TRUE(PDC_PrintDlg(&dialog));
        const HDC dc = dialog.hDC;
        DOCINFO document{20, L"Print Inspection", nullptr};
        int ended = 0;
        if (PDC_StartDoc(dc, &document) > 0 && PDC_StartPage(dc) > 0) {
            RECT rect{0, 300, 2364, 0};
            PDC_DrawText(dc, L"Roof covering is worn", -1, &rect, DT_NOPREFIX | DT_WORDBREAK | DT_NOCLIP);
            PDC_EndPage(dc);
            ended = PDC_EndDoc(dc);
        }
        failure = CString(GetJobFailure(dc)).ToUtf8();
        return ended;
    }

    static std::unique_ptr<PrivateCupsScheduler> scheduler;
    ScriptedUi ui;
    std::string failure;
};

std::unique_ptr<PrivateCupsScheduler> CupsPrintTest::scheduler;

TEST_F(CupsPrintTest, AQueueThatTakesTheJobEndsItWell)
{
    EXPECT_NE(PrintOneSheet("okq"), 0) << failure;
    EXPECT_EQ(failure, "");
}

// Each job's own answer counts, whatever the job before it was told.
TEST_F(CupsPrintTest, AQueueThatRefusesJobsFailsTheJobWithItsReason)
{
    EXPECT_EQ(PrintOneSheet("rejq"), 0);
    EXPECT_EQ(failure, "The printer \"rejq\" did not take the document: Destination \"rejq\" is not accepting jobs.")
        << scheduler->Log();
    EXPECT_NE(PrintOneSheet("okq"), 0) << failure;
    EXPECT_EQ(failure, "");
    EXPECT_EQ(PrintOneSheet("rejq"), 0);
    EXPECT_NE(failure.find("is not accepting jobs"), std::string::npos) << failure;
}

TEST_F(CupsPrintTest, ASchedulerGoneAfterTheDialogFailsTheJob)
{
    EXPECT_EQ(PrintOneSheet("okq", [] { scheduler->Stop(); }), 0);
    EXPECT_EQ(failure.rfind("The printer \"okq\" did not take the document: the print system does not answer (", 0), 0u)
        << failure;
    ASSERT_TRUE(scheduler->Start()) << scheduler->Error();
    EXPECT_NE(PrintOneSheet("okq"), 0) << failure;  // the answer of the job before is not this one's
}

// What earlier requests left is not taken for the job's answer: until the
// print system answers the job, it counts as not sent.
TEST_F(CupsPrintTest, AnEarlierAnswerIsForgottenBeforeAJobIsSent)
{
    ASSERT_NE(PrintOneSheet("okq"), 0) << failure;
    EXPECT_EQ(PrintSystemRefusal(), L"");
    ForgetPrintSystemAnswer();
    EXPECT_EQ(PrintSystemRefusal(), L"the job was never sent to the print system.");
}

}  // namespace
