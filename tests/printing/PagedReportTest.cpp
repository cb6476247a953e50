// The shared print driver on a report of three pages of two items each:
// which job calls a run makes for all pages, ranges, copies and a Cancel,
// and which items each printed page shows.
#include <gtest/gtest.h>

#include <climits>

#include "platform/printkit/PrintKit.h"
#include "printing/PagedReport.h"
#include "printing/PrintPage.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

// An item that prints its text.
class TextItem : public CReportItem {
public:
    explicit TextItem(const CString& text) : m_text(text) {}
    double Print(CPrintPage& page, double y) override { return page.PrintString(y, 0.5, PT_PLAIN, 10, m_text); }
    double CalcHeight(CPrintPage&, double) override { return 0.2; }

private:
    CString m_text;
};

// Pages 1 to 3 hold "item 1" to "item 6", two each. Cancel is said on the
// cancelAt-th poll: the first is the build's.
class ThreePageReport : public CPagedReport {
public:
    ThreePageReport(PrintOptions& options, int cancelAt)
        : CPagedReport(options, options.printerDC, false), m_cancelAt(cancelAt)
    {
    }

    void Print() override
    {
        CPrintPage page(0, 0, 2364, 3300, m_printerDC);
        const auto build = [this](CPrintPage&) {
            for (int i = 1; i <= 6; ++i)
                m_items.Append(std::make_unique<TextItem>(FormatString(L"item %d", i)));
            m_nPageCount = 3;
            return !CheckCancel();
        };
        RunJob({L"Test", L"Testing...", L"Building Pages..."}, page, build, options.fromPage, options.toPage,
               options.copies);
    }

protected:
    BOOL DrawPage(CPrintPage& page, int p, bool) override
    {
        m_y = page.PrintString(0.5, 0.5, PT_PLAIN, 10, FormatString(L"page %d", p + 1));
        return PrintPageItems(page, p, p == 1);
    }
    int ItemsOnPage(int) const override { return 2; }
    BOOL CheckCancel() override { return ++m_polls == m_cancelAt; }

private:
    int m_cancelAt;
    int m_polls = 0;
};

class PagedReportTest : public PrintedReportTest {
protected:
    // The job calls as letters: D StartDoc, [ StartPage, ] EndPage, E EndDoc, A AbortDoc.
    std::string JobCalls() const
    {
        std::string calls;
        for (const KitCall& call : recorder->Calls()) {
            switch (call.kind) {
            case KitCallKind::StartDoc:
                calls += 'D';
                break;
            case KitCallKind::StartPage:
                calls += '[';
                break;
            case KitCallKind::EndPage:
                calls += ']';
                break;
            case KitCallKind::EndDoc:
                calls += 'E';
                break;
            case KitCallKind::AbortDoc:
                calls += 'A';
                break;
            default:
                break;
            }
        }
        return calls;
    }

    // Each sheet's texts joined by "/".
    std::vector<std::wstring> Sheets() const
    {
        std::vector<std::wstring> sheets;
        for (int sheet = 1; sheet <= recorder->SheetCount(); ++sheet) {
            std::wstring joined;
            for (const std::wstring& text : SheetTexts(sheet))
                joined += (joined.empty() ? L"" : L"/") + text;
            sheets.push_back(joined);
        }
        return sheets;
    }
};

TEST_F(PagedReportTest, EachRunMakesTheJobCallsOfItsPagesCopiesAndCancel)
{
    const int id = AddInspection(3);
    const std::wstring p1 = L"page 1/item 1/item 2", p2 = L"page 2/item 3/item 4", p3 = L"page 3/item 5/item 6";
    const struct {
        const char* name;
        int from, to, copies, cancelAt;
        std::string calls;
        std::vector<std::wstring> sheets;
        // Whether the user is told that the range holds no page.
        bool saysEmpty;
    } cases[] = {
        {"all pages", ALL_PAGES, ALL_PAGES, 1, INT_MAX, "D[][][]E", {p1, p2, p3}, false},
        {"a range", 2, 3, 1, INT_MAX, "D[][]E", {p2, p3}, false},
        {"a range past the end", 3, 99, 1, INT_MAX, "D[]E", {p3}, false},
        {"a range from below 1", -5, 1, 1, INT_MAX, "D[]E", {p1}, false},
        {"a range ending before it starts", 3, 2, 1, INT_MAX, "DE", {}, true},
        {"a range past the last page", 15, 99, 1, INT_MAX, "DE", {}, true},
        {"two copies", ALL_PAGES, ALL_PAGES, 2, INT_MAX, "D[][][][][][]E", {p1, p2, p3, p1, p2, p3}, false},
        {"two copies of a range", 2, 2, 2, INT_MAX, "D[][]E", {p2, p2}, false},
        {"no copy", ALL_PAGES, ALL_PAGES, 0, INT_MAX, "DE", {}, false},
        {"cancel while building", ALL_PAGES, ALL_PAGES, 1, 1, "DA", {}, false},
        {"cancel after the first page", ALL_PAGES, ALL_PAGES, 1, 2, "D[]A", {}, false},
        // The poll after the first item of page 2 stops that page at once.
        {"cancel between items", ALL_PAGES, ALL_PAGES, 1, 3, "D[][A", {}, false},
        {"cancel in the second copy", ALL_PAGES, ALL_PAGES, 2, 7, "D[][][][]A", {}, false},
        // Between the pages of a range Cancel is not asked.
        {"a range goes on", 1, 1, 3, 2, "D[][][]E", {p1, p1, p1}, false},
    };
    for (const auto& c : cases) {
        recorder->ClearCalls();
        PrintOptions& options = Options(id);
        options.fromPage = c.from;
        options.toPage = c.to;
        options.copies = c.copies;
        const int printed = recorder->DocumentsPrinted();
        const size_t messages = ui.Messages().size();
        ThreePageReport report(options, c.cancelAt);
        report.Print();
        ASSERT_EQ(ui.Messages().size() - messages, c.saysEmpty ? 1u : 0u) << c.name;
        if (c.saysEmpty) {
            EXPECT_EQ(std::wstring(ui.Messages().back().text.GetString()),
                      std::wstring(FormatString(L"Nothing was printed: the report has 3 pages, and pages %d to %d "
                                                L"hold none of them.",
                                                c.from, c.to)
                                       .GetString()))
                << c.name;
        }
        EXPECT_EQ(JobCalls(), c.calls) << c.name;
        const bool printedOne = !c.sheets.empty();
        EXPECT_EQ(recorder->DocumentsPrinted() - printed, printedOne ? 1 : 0) << c.name;
        if (printedOne) {
            EXPECT_EQ(Sheets(), c.sheets) << c.name;
        }
    }
    // The cancelled runs that had drawn a sheet threw their documents away.
    EXPECT_EQ(recorder->DocumentsDiscarded(), 3);
}

TEST_F(PagedReportTest, ADocumentThatCannotStartBuildsAndPrintsNothing)
{
    PrintOptions& options = Options(AddInspection(3));
    // A memory context starts no job.
    options.printerDC = PDC_CreateCompatibleDC(nullptr);
    ThreePageReport report(options, INT_MAX);
    report.Print();
    EXPECT_EQ(report.GetPageCount(), 1);
    EXPECT_EQ(report.Items().GetCount(), 0);
    EXPECT_EQ(recorder->DocumentsPrinted(), 0);
    PDC_DeleteDC(options.printerDC);
}

}  // namespace
