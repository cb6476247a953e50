// The progress window while a report prints: the bar's second half moves
// with the pages of however long a report, and the status names the page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "common/ui/ProgressDlg.h"
#include "platform/printkit/PrintKit.h"
#include "printing/PagedReport.h"
#include "printing/PrintPage.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

// A report of `pages` pages of one item each that notes, as each page is
// drawn, where the progress window's bar stands and what its status says.
class LongReport : public CPagedReport {
public:
    LongReport(PrintOptions& options, int pages) : CPagedReport(options, options.printerDC, true), m_nPages(pages) {}

    void Print() override
    {
        CPrintPage page(0, 0, 2364, 3300, m_printerDC);
        const auto build = [this](CPrintPage&) {
            m_nPageCount = m_nPages;
            SetProgress(50);  // where a report's build leaves the bar
            return TRUE;
        };
        RunJob({L"Test", L"Testing...", L"Building Pages..."}, page, build, options.fromPage, options.toPage,
               options.copies);
    }

    std::vector<int> positions;
    std::vector<QString> statuses;

protected:
    BOOL DrawPage(CPrintPage& page, int p, bool) override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<CProgressDlg*>(window); progress && progress->isVisible()) {
                positions.push_back(progress->GetPos());
                statuses.push_back(FindControl<QLabel>(*progress, CProgressDlg::IDC_STATUS)->text());
            }
        page.PrintString(0.5, 0.5, PT_PLAIN, 10, FormatString(L"page %d", p + 1));
        return TRUE;
    }
    int ItemsOnPage(int) const override { return 0; }

private:
    int m_nPages;
};

class PrintProgressTest : public PrintedReportTest {};

TEST_F(PrintProgressTest, TheBarMovesWithThePagesOfALongReport)
{
    PrintOptions& options = Options(AddInspection(3));
    for (const int copies : {1, 2}) {
        options.copies = copies;
        LongReport report(options, 120);  // more pages than the bar's half has steps
        report.Print();
        ASSERT_EQ(report.positions.size(), 120u * copies);
        EXPECT_EQ(report.positions.front(), 50);  // the pages built
        for (size_t i = 1; i < report.positions.size(); ++i)
            EXPECT_GE(report.positions[i], report.positions[i - 1]) << i;
        const size_t half = report.positions.size() / 2;
        EXPECT_EQ(report.positions[half], 75) << copies;
        EXPECT_GE(report.positions.back(), 99) << copies;
        EXPECT_EQ(report.statuses[9].toStdWString(),
                  copies == 1 ? L"Printing page: 10 of 120" : L"Printing page: 10 of 120 for copy: 1");
    }
}

}  // namespace
