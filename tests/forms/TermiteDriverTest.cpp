// The drivers of the two termite forms on the recording printer: the Florida
// report prints its one page once per copy whatever the range, the NPMA-33
// report both its pages once whatever the options; Cancel stops neither, and
// a template with too few categories prints nothing and says so.
#include <gtest/gtest.h>

#include "forms/FloridaWdoReport.h"
#include "forms/WdiReport.h"
#include "tests/forms/FormFixture.h"

namespace {

// The form with the Cancel button pressed after every page.
template <class Form>
class Cancelled : public Form {
public:
    using Form::Form;

protected:
    // True from the first poll on, so a driver that heeded Cancel would stop early and the sheet
    // counts below would fall short.
    bool CheckCancel(CProgressDlg&) override { return true; }
};

// Each instantiation has the same plain signature, whatever the form class, so its address fits
// TermiteKind::print and one test body can drive both forms.
template <class Form>
void PrintWith(PrintOptions& options, bool cancelPressed)
{
    if (cancelPressed) {
        Cancelled<Form> form(options);
        form.Print();
    } else {
        Form form(options);
        form.Print();
    }
}

// What tells the two forms apart in a driver case.
struct TermiteKind {
    const wchar_t* docType;
    int docTypeID;
    const wchar_t* documentName;
    int pagesPerCopy;
    // The form class is hidden behind this pointer; the options must be filled in before the call,
    // as it builds the form and prints at once.
    void (*print)(PrintOptions&, bool cancelPressed);
    // A text only the sheet of that form page shows.
    std::wstring (*pageMark)(int page);
};

// With one page per copy the mark ignores its page number. The lambda captures nothing, which lets
// it convert to the plain function pointer.
const TermiteKind kFlorida = {
    L"FL Termite", 80, L"Print Florida Termite Report", 1, PrintWith<CFloridaWdoReport>, [](int) {
        return std::wstring(L"WOOD DESTROYING ORGANISMS INSPECTION REPORT");
    }};
const TermiteKind kNpma = {L"Termite", 81, L"Print Termite Report", 2, PrintWith<CWdiReport>, [](int page) {
                               return L"Page " + std::to_wstring(page) + L" of 2";
                           }};

// One entry per category, giving its number of steps: here two categories, of 4 and 17 steps.
const std::vector<int> kFloridaSteps = {4, 17};
const std::vector<int> kNpmaSteps = {5, 1, 1, 9, 2};
const std::wstring kStructure = L"This termite template database doesn't have the right number of categories.";

struct DriverCase {
    const char* name;
    const TermiteKind* form;
    std::vector<int> steps;
    int copies;
    int from;
    int to;
    bool cancelPressed;
    // The total for the whole run, not per copy: NPMA-33 with three copies asked still expects 2.
    int sheets;
    std::vector<std::wstring> messages;
};

class TermiteDriverTest : public FormTest, public ::testing::WithParamInterface<DriverCase> {};

TEST_P(TermiteDriverTest, PrintsTheFormsPagesForTheOptions)
{
    const DriverCase& c = GetParam();
    PrintOptions& options = Options(AddFormInspection(c.form->docType, c.form->docTypeID, c.steps));
    options.copies = c.copies;
    options.fromPage = c.from;
    options.toPage = c.to;
    c.form->print(options, c.cancelPressed);

    EXPECT_EQ(recorder->SheetCount(), c.sheets);
    // All copies go into a single document, and a run without sheets must not print an empty one.
    EXPECT_EQ(recorder->DocumentsPrinted(), c.sheets > 0 ? 1 : 0);
    EXPECT_EQ(recorder->DocumentsDiscarded(), 0);
    EXPECT_EQ(MessageTexts(), c.messages);
    for (int sheet = 1; sheet <= c.sheets; ++sheet) {
        // Sheets count from 1 and the pages repeat with each copy. Sheet 2 of NPMA-33 gives 1 % 2
        // + 1 = page 2; sheet 3 of Florida gives 2 % 1 + 1 = page 1.
        const int page = (sheet - 1) % c.form->pagesPerCopy + 1;
        EXPECT_TRUE(SheetHasText(sheet, c.form->pageMark(page))) << sheet;
    }
    // Catches a mark drawn too often, which the loop above would miss. Three Florida sheets expect
    // the mark 3 times, two NPMA-33 sheets each mark once, and no sheets none. The division needs
    // sheets to be a multiple of pagesPerCopy.
    for (int page = 1; page <= c.form->pagesPerCopy; ++page)
        EXPECT_EQ(TimesDrawn(c.form->pageMark(page)), c.sheets / c.form->pagesPerCopy) << page;
    if (c.sheets > 0) {
        const auto starts = recorder->CallsOf(KitCallKind::StartDoc);
        // An ASSERT, since front() on an empty list would be undefined.
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts.front().text, c.form->documentName);
    }
}

// Categories without steps still print, while missing categories give the message, so {0, 0} and
// {4} expect opposite results. The names become part of the test names, so they must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TermiteDriverTest,
    ::testing::Values(DriverCase{"FloridaThreeCopies", &kFlorida, kFloridaSteps, 3, ALL_PAGES, ALL_PAGES, false, 3, {}},
                      DriverCase{"FloridaOneCopy", &kFlorida, kFloridaSteps, 1, ALL_PAGES, ALL_PAGES, false, 1, {}},
                      DriverCase{"FloridaARangeWithoutPageOne", &kFlorida, kFloridaSteps, 1, 3, 3, false, 1, {}},
                      DriverCase{"FloridaCancelDoesNotStopTheCopies", &kFlorida, kFloridaSteps, 2, 1, 1, true, 2, {}},
                      DriverCase{"FloridaNoCopy", &kFlorida, kFloridaSteps, 0, ALL_PAGES, ALL_PAGES, false, 0, {}},
                      DriverCase{"FloridaOneCategory", &kFlorida, {4}, 3, ALL_PAGES, ALL_PAGES, false, 0, {kStructure}},
                      DriverCase{"FloridaNoCategory", &kFlorida, {}, 1, ALL_PAGES, ALL_PAGES, false, 0, {kStructure}},
                      DriverCase{"FloridaTwoEmptyCategories", &kFlorida, {0, 0}, 1, ALL_PAGES, ALL_PAGES, false, 1, {}},
                      DriverCase{"NpmaAllPages", &kNpma, kNpmaSteps, 1, ALL_PAGES, ALL_PAGES, false, 2, {}},
                      DriverCase{"NpmaThreeCopiesAndPageThree", &kNpma, kNpmaSteps, 3, 3, 3, false, 2, {}},
                      DriverCase{"NpmaPageTwoOnly", &kNpma, kNpmaSteps, 1, 2, 2, false, 2, {}},
                      DriverCase{"NpmaCancelDoesNotStopIt", &kNpma, kNpmaSteps, 1, ALL_PAGES, ALL_PAGES, true, 2, {}},
                      DriverCase{"NpmaEmptyCategories", &kNpma, {0, 0, 0, 0, 0}, 1, ALL_PAGES, ALL_PAGES, false, 2, {}},
                      DriverCase{
                          "NpmaFourCategories", &kNpma, {5, 1, 1, 9}, 1, ALL_PAGES, ALL_PAGES, false, 0, {kStructure}}),
    [](const ::testing::TestParamInfo<DriverCase>& info) { return std::string(info.param.name); });

}  // namespace
