// The page driver of the city forms on a small form of three pages: which
// pages reach the printer, what the job is called, and what is said.
#include <gtest/gtest.h>

#include "forms/FormReport.h"
#include "printing/PrintPage.h"
#include "tests/forms/FormFixture.h"

namespace {

// Drives CFormReport::Print with a minimal form whose pages each draw one text, "page N", so the
// recorded texts tell which pages were printed and in what order. Each case sets a page range, a
// possible refusal by the printer and the poll at which CheckCancel answers yes, before Print is
// called. The polls count from 1, so a value of 0 never cancels. Afterwards the pages, the printed
// and discarded documents and the messages are compared with the case.
class ThreePageForm : public CFormReport {
public:
    ThreePageForm(PrintOptions& options, int cancelAtPoll) : CFormReport(options), m_nCancelAtPoll(cancelAtPoll) {}

    int preparedRuns = 0;

protected:
    FormJob Job() const override { return {3, L"Print Test Form", L"Printing Test Form...", true}; }
    void PreparePages() override { ++preparedRuns; }
    void PrintFormPage(CPrintPage& page, int number) override
    {
        page.PrintString(1.0, 1.0, 0x20, 10, L"page " + CString(std::to_wstring(number)));
    }
    bool CommentTable(int, std::vector<CommentItem>&) const override { return false; }
    bool CheckCancel(CProgressDlg&) override { return ++m_nPolls == m_nCancelAtPoll; }

private:
    int m_nCancelAtPoll;
    int m_nPolls = 0;
};

struct DriverCase {
    const char* name;
    int from;
    int to;
    // Makes the recorder refuse the document, so no page is drawn and neither document count
    // rises.
    bool failStart;
    int cancelAtPoll;  // 0: never
    std::vector<std::wstring> pages;
    int printed;
    int discarded;
    std::vector<std::wstring> messages;
};

class FormDriverTest : public FormTest, public ::testing::WithParamInterface<DriverCase> {};

TEST_P(FormDriverTest, PrintsThePagesOfTheClippedRange)
{
    const DriverCase& c = GetParam();
    // No steps are needed, because the pages draw nothing from the inspection; it only supplies
    // the print options.
    PrintOptions& options = Options(AddFormInspection(L"Test", 1, {}));
    options.fromPage = c.from;
    options.toPage = c.to;
    if (c.failStart)
        recorder->FailNextDocument();
    ThreePageForm form(options, c.cancelAtPoll);
    form.Print();

    std::vector<std::wstring> pages;
    for (const KitCall& call : recorder->DrawnTexts())
        pages.push_back(call.text);
    // Compares the order as well as the set of pages.
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(recorder->DocumentsPrinted(), c.printed);
    EXPECT_EQ(recorder->DocumentsDiscarded(), c.discarded);
    EXPECT_EQ(MessageTexts(), c.messages);
    // A case without pages may have started no document, so the job's name is checked only where
    // something was drawn.
    if (!c.pages.empty()) {
        const auto starts = recorder->CallsOf(KitCallKind::StartDoc);
        ASSERT_FALSE(starts.empty());
        EXPECT_EQ(starts.front().text, L"Print Test Form");
    }
}

const std::wstring kFinished = L"Finished Printing";

// The range is clipped to the form's pages 1 to 3: 2 to 99 prints 2 and 3, -5 to 1 prints page 1.
// When nothing is left, as with 4 to 4 or 3 to 2, no document and no message result. A cancel
// discards the document even after its last page, and says nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormDriverTest,
    ::testing::Values(
        DriverCase{"AllPages", ALL_PAGES, ALL_PAGES, false, 0, {L"page 1", L"page 2", L"page 3"}, 1, 0, {kFinished}},
        DriverCase{"RangePastTheEnd", 2, 99, false, 0, {L"page 2", L"page 3"}, 1, 0, {kFinished}},
        DriverCase{"FromBelowOne", -5, 1, false, 0, {L"page 1"}, 1, 0, {kFinished}},
        DriverCase{"OnePage", 2, 2, false, 0, {L"page 2"}, 1, 0, {kFinished}},
        DriverCase{"RangeBeyondTheForm", 4, 4, false, 0, {}, 0, 0, {}},
        DriverCase{"FromAfterTo", 3, 2, false, 0, {}, 0, 0, {}},
        DriverCase{"CancelAfterTheFirstPage", ALL_PAGES, ALL_PAGES, false, 1, {L"page 1"}, 0, 1, {}},
        DriverCase{"CancelAfterTheLastPage", 1, 2, false, 2, {L"page 1", L"page 2"}, 0, 1, {}},
        DriverCase{"ThePrinterRefusesTheJob",
                   ALL_PAGES,
                   ALL_PAGES,
                   true,
                   0,
                   {},
                   0,
                   0,
                   {L"The printer did not take the form; nothing was printed."}}),
    [](const ::testing::TestParamInfo<DriverCase>& info) { return std::string(info.param.name); });

}  // namespace
