// Every form on the recording printer, filled from its starter type with
// answers long and short: no text over another, none across a rule or a box
// edge, nothing past the printable edge, and a cut value said once. Short
// answers are neither cut nor set smaller.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "forms/FloridaWdoReport.h"
#include "forms/TexasInspectionReport.h"
#include "forms/TexasMajorSystemsReport.h"
#include "forms/WdiReport.h"
#include "tests/forms/DrawnLayout.h"
#include "tests/forms/FormFixture.h"

namespace {

struct FormCase {
    const char* name;
    const wchar_t* docType;
    int docTypeID;
    std::function<void(PrintOptions&)> print;
    bool pages;  // the form breaks its pages instead of cutting what does not fit
};

template <typename Report>
std::function<void(PrintOptions&)> Printing()
{
    return [](PrintOptions& options) { Report(options).Print(); };
}

std::function<void(PrintOptions&)> PrintingContinuous()
{
    return [](PrintOptions& options) {
        options.continuous = TRUE;
        CTexasInspectionReport(options).Print();
    };
}

const FormCase kForms[] = {
    {"Florida", L"FL Termite", 80, Printing<CFloridaWdoReport>(), false},
    {"Npma33", L"Termite", 81, Printing<CWdiReport>(), false},
    {"TexasInspection", L"Texas", 20, Printing<CTexasInspectionReport>(), true},
    {"TexasInspectionContinuous", L"Texas", 20, PrintingContinuous(), true},
    {"TexasMajorSystems", L"Texas", 20, Printing<CTexasMajorSystemsReport>(), true},
};

std::wstring Words(size_t length)
{
    std::wstring text;
    while (text.size() < length) text += L"The flashing at the chimney is loose and lets water in. ";
    text.resize(length);
    return text;
}

struct AnswerCase {
    const char* name;
    std::wstring comment;
    bool longAnswers;
};

const AnswerCase kAnswers[] = {
    {"FourHundredCharacters", Words(400), true},
    {"ThreeLines", L"The first line of the comment.\r\nThe second line.\r\nThe third line, the last.", true},
    {"OneLongWord", std::wstring(110, L'W'), true},
    {"Short", L"Ok.", false},
};

// The setup fields of an inspection: every optional one empty for long
// answers, the builder's usual ones for short.
InspectionRow SetupFields(const FormCase& form, const AnswerCase& answers)
{
    InspectionRow setup;
    setup.docType = form.docType;
    setup.docTypeID = form.docTypeID;
    if (answers.longAnswers) {
        for (std::wstring* field : {&setup.number, &setup.generalComment, &setup.dwellingAddress, &setup.dwellingCSZ,
                                    &setup.clientName, &setup.clientAddress, &setup.clientCSZ, &setup.clientsAgent,
                                    &setup.realEstateCompany})
            field->clear();
    }
    return setup;
}

bool SaysNoRoom(const std::wstring& message)
{
    return message.find(L"do not fit on the form") != std::wstring::npos;
}

void PrintTo(const FormCase& form, std::ostream* out) { *out << form.name; }
void PrintTo(const AnswerCase& answers, std::ostream* out) { *out << answers.name; }

class FormSheetsTest : public FormTest, public ::testing::WithParamInterface<std::tuple<FormCase, AnswerCase>> {};

TEST_P(FormSheetsTest, NoTextCoversAnotherOrCrossesARuleOrThePrintableEdge)
{
    const auto& [form, answers] = GetParam();
    const int id = AddStarterInspection(SetupFields(form, answers), answers.comment);
    UsePrinterFonts(*recorder);
    form.print(Options(id));
    ASSERT_GE(recorder->SheetCount(), 1);
    EXPECT_THAT(LayoutFaults(*recorder), ::testing::IsEmpty());

    int noRoom = 0;
    for (const std::wstring& message : MessageTexts()) noRoom += SaysNoRoom(message) ? 1 : 0;
    if (!answers.longAnswers || form.pages)
        EXPECT_EQ(noRoom, 0) << "nothing is cut";
    else
        EXPECT_LE(noRoom, 1) << "a cut is said once";
}

TEST_P(FormSheetsTest, ShortAnswersAreNotSetSmaller)
{
    const auto& [form, answers] = GetParam();
    if (answers.longAnswers) GTEST_SKIP() << "long answers may be set smaller";
    const int id = AddStarterInspection(SetupFields(form, answers), answers.comment);
    form.print(Options(id));
    // The forms print their answers at 9 points or more; set smaller, one
    // would stand at 8 points or less.
    const int ninePoints = 9 * 300 / 72;
    int answersDrawn = 0;
    for (const KitCall& call : recorder->DrawnTexts()) {
        if (call.text.find(answers.comment) == std::wstring::npos) continue;
        ++answersDrawn;
        EXPECT_GE(std::abs(call.font.lfHeight), ninePoints) << CString(call.text.c_str()).ToUtf8();
    }
    EXPECT_GT(answersDrawn, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FormSheetsTest, ::testing::Combine(::testing::ValuesIn(kForms), ::testing::ValuesIn(kAnswers)),
    [](const ::testing::TestParamInfo<std::tuple<FormCase, AnswerCase>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
