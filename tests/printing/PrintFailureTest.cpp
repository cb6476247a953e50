// A printed report whose PDF file cannot be written whole: the user is told,
// the message naming the file, and the chosen name keeps what it held.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/printkit/PrinterChoice.h"
#include "printing/BrackwellReport.h"
#include "printing/InspectionReport.h"
#include "printing/MajorSystemsReport.h"
#include "printing/PrintJob.h"
#include "printing/RatedInspectionReport.h"
#include "printing/SummaryReport.h"
#include "tests/printing/PrintedReportFixture.h"
#include "tests/support/FileRoom.h"

namespace {

class PrintFailureTest : public PrintedReportTest {
protected:
    void ChoosePdf(const std::filesystem::path& pdf)
    {
        SetPrintDeviceOverride(nullptr);
        ui.QueuePrintToPdf(pdf);
        PRINTDLG dialog = MakePrinterDialogBlock(nullptr);
        ASSERT_TRUE(SelectPrinter(dialog));
    }

    // The messages shown since `from` that name the file.
    int MessagesNaming(const std::filesystem::path& pdf, size_t from) const
    {
        int naming = 0;
        const CString name = CString::FromUtf8(pdf.string());
        for (size_t i = from; i < ui.Messages().size(); ++i)
            naming += ui.Messages()[i].text.Find(name) >= 0 ? 1 : 0;
        return naming;
    }
};

using MakeReport = std::function<std::unique_ptr<CReportPrinter>(PrintOptions&)>;

struct ReportCase {
    const char* name;
    MakeReport make;
};

TEST_F(PrintFailureTest, AReportThatDoesNotReachItsFileWholeIsSaidAndLeavesTheEarlierFile)
{
    const int id = AddLongInspection(3);
    const ReportCase reports[] = {
        {"inspection", [](PrintOptions& o) { return std::make_unique<CInspectionReport>(o); }},
        {"summary",
         [](PrintOptions& o) {
             o.ratingFilter = L"<All Ratings>";
             return std::make_unique<CSummaryReport>(o);
         }},
    };
    for (const ReportCase& report : reports) {
        // A full disk: the file takes 2,000 bytes of the report.
        device.WriteFile("My Documents/report.pdf", "earlier report");
        const std::filesystem::path pdf = device.HostPath("My Documents/report.pdf");
        ChoosePdf(pdf);
        size_t shown = ui.Messages().size();
        {
            const FileRoom disk(2000);
            report.make(Options(id))->Print();
        }
        EXPECT_EQ(device.ReadFile("My Documents/report.pdf"), "earlier report") << report.name;
        EXPECT_EQ(MessagesNaming(pdf, shown), 1) << report.name;

        // A read-only folder (to root as well).
        ChoosePdf("/sys/report.pdf");
        shown = ui.Messages().size();
        report.make(Options(id))->Print();
        EXPECT_FALSE(std::filesystem::exists("/sys/report.pdf")) << report.name;
        EXPECT_EQ(MessagesNaming("/sys/report.pdf", shown), 1) << report.name;
    }
}

// Every printed report says a job its printer did not take, with the
// printer's reason, and nothing else.
TEST_F(PrintFailureTest, EveryReportSaysAJobThePrinterDidNotTake)
{
    const int id = AddLongInspection(3);
    const ReportCase reports[] = {
        {"inspection", [](PrintOptions& o) { return std::make_unique<CInspectionReport>(o); }},
        {"rated", [](PrintOptions& o) { return std::make_unique<CRatedInspectionReport>(o); }},
        {"brackwell", [](PrintOptions& o) { return std::make_unique<CBrackwellReport>(o); }},
        {"summary", [](PrintOptions& o) { return std::make_unique<CSummaryReport>(o); }},
        {"major systems", [](PrintOptions& o) { return std::make_unique<CMajorSystemsReport>(o); }},
    };
    for (const ReportCase& report : reports) {
        recorder->FailNextFinish(L"The printer \"Office\" did not take the document.");
        const size_t shown = ui.Messages().size();
        report.make(Options(id))->Print();
        ASSERT_EQ(ui.Messages().size(), shown + 1) << report.name;
        EXPECT_EQ(ui.Messages().back().text.str(), L"The printer did not take the report; nothing was printed. "
                                                   L"The printer \"Office\" did not take the document.")
            << report.name;
        EXPECT_EQ(recorder->DocumentsPrinted(), 0) << report.name;
    }
}

// The same report with room enough says nothing and writes the file.
TEST_F(PrintFailureTest, AReportThatReachesItsFileSaysNothing)
{
    const int id = AddLongInspection(3);
    device.WriteFile("My Documents/report.pdf", "earlier report");
    const std::filesystem::path pdf = device.HostPath("My Documents/report.pdf");
    ChoosePdf(pdf);
    CInspectionReport(Options(id)).Print();
    EXPECT_EQ(MessagesNaming(pdf, 0), 0);
    EXPECT_EQ(device.ReadFile("My Documents/report.pdf").rfind("%PDF-", 0), 0u);
}

}  // namespace
