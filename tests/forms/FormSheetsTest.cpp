// Every form on the recording printer, filled from its starter type with
// answers long and short: no text over another, none across a rule or a box
// edge, nothing past the printable edge, and a cut value said once. Short
// answers are neither cut nor set smaller.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "forms/CityEvalReport.h"
#include "forms/FloridaWdoReport.h"
#include "forms/MaplewoodReport.h"
#include "forms/MinneapolisReport.h"
#include "forms/SaintPaulReport.h"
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
    bool pages;          // the form breaks its pages instead of cutting what does not fit
    bool commentBlocks;  // each comment block says once what it leaves out
};

template <typename Report>
std::function<void(PrintOptions&)> Printing()
{
    return [](PrintOptions& options) { Report(options).Print(); };
}

template <typename Report>
std::function<void(PrintOptions&)> PrintingFor(const wchar_t* city)
{
    return [city](PrintOptions& options) { Report(options, city).Print(); };
}

std::function<void(PrintOptions&)> PrintingContinuous()
{
    return [](PrintOptions& options) {
        options.continuous = TRUE;
        CTexasInspectionReport(options).Print();
    };
}

const FormCase kForms[] = {
    {"Bloomington", L"Bloomington", 40, PrintingFor<CCityEvalReport>(L"Bloomington"), false, true},
    {"SouthStPaul", L"So. St. Paul", 41, PrintingFor<CCityEvalReport>(L"So. St. Paul"), false, true},
    {"Maplewood", L"Maplewood", 50, Printing<CMaplewoodReport>(), false, true},
    {"SaintPaul", L"St Paul - Truth in Sale", 60, Printing<CSaintPaulReport>(), false, true},
    {"Minneapolis", L"Minneapolis - Truth in Sale", 70, PrintingFor<CMinneapolisReport>(L"Minneapolis"), false, true},
    {"Hopkins", L"Hopkins Truth in Sale", 71, PrintingFor<CMinneapolisReport>(L"Hopkins"), false, true},
    {"Florida", L"FL Termite", 80, Printing<CFloridaWdoReport>(), false, false},
    {"Npma33", L"Termite", 81, Printing<CWdiReport>(), false, false},
    {"TexasInspection", L"Texas", 20, Printing<CTexasInspectionReport>(), true, false},
    {"TexasInspectionContinuous", L"Texas", 20, PrintingContinuous(), true, false},
    {"TexasMajorSystems", L"Texas", 20, Printing<CTexasMajorSystemsReport>(), true, false},
};

std::wstring Words(size_t length)
{
    std::wstring text;
    while (text.size() < length)
        text += L"The flashing at the chimney is loose and lets water in. ";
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
        for (std::wstring* field :
             {&setup.number, &setup.generalComment, &setup.dwellingAddress, &setup.dwellingCSZ, &setup.clientName,
              &setup.clientAddress, &setup.clientCSZ, &setup.clientsAgent, &setup.realEstateCompany})
            field->clear();
    }
    return setup;
}

bool SaysNoRoom(const std::wstring& message)
{
    return message.find(L"do not fit on the form") != std::wstring::npos;
}

void PrintTo(const FormCase& form, std::ostream* out)
{
    *out << form.name;
}
void PrintTo(const AnswerCase& answers, std::ostream* out)
{
    *out << answers.name;
}

class FormSheetsTest : public FormTest, public ::testing::WithParamInterface<std::tuple<FormCase, AnswerCase>> {};

TEST_P(FormSheetsTest, NoTextCoversAnotherOrCrossesARuleOrThePrintableEdge)
{
    const auto& [form, answers] = GetParam();
    const int id = AddStarterInspection(SetupFields(form, answers), answers.comment);
    UsePrinterFonts(*recorder);
    form.print(Options(id));
    ASSERT_GE(recorder->SheetCount(), 1);
    EXPECT_THAT(LayoutFaults(*recorder), ::testing::IsEmpty());

    std::vector<std::wstring> messages = MessageTexts();
    std::sort(messages.begin(), messages.end());
    EXPECT_EQ(std::adjacent_find(messages.begin(), messages.end()), messages.end()) << "a message said twice";
    if (form.commentBlocks)
        return;  // as many messages as blocks that leave comments out
    const auto noRoom = std::count_if(messages.begin(), messages.end(), SaysNoRoom);
    if (!answers.longAnswers || form.pages)
        EXPECT_EQ(noRoom, 0) << "nothing is cut";
    else
        EXPECT_LE(noRoom, 1) << "a cut is said once";
}

// Short answers draw the same texts at the same places and sizes as
// one-letter answers: nothing is cut, wrapped or set smaller.
class FormShortAnswersTest : public FormTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormShortAnswersTest, ShortAnswersAreNeitherCutNorSmaller)
{
    const FormCase& form = GetParam();
    const AnswerCase& answers = *std::find_if(std::begin(kAnswers), std::end(kAnswers),
                                              [](const AnswerCase& answer) { return !answer.longAnswers; });
    const std::wstring letter = L"x";
    const auto drawnWith = [&](const std::wstring& comment) {
        recorder->ClearCalls();
        const size_t messagesBefore = MessageTexts().size();
        form.print(Options(AddStarterInspection(SetupFields(form, answers), comment)));
        const std::vector<std::wstring> messages = MessageTexts();
        return std::make_pair(recorder->DrawnTexts(),
                              std::vector<std::wstring>(messages.begin() + long(messagesBefore), messages.end()));
    };
    const auto [letters, lettersSaid] = drawnWith(letter);
    const auto [shorts, shortsSaid] = drawnWith(answers.comment);
    // What a comment block leaves out for want of room it leaves out of both.
    EXPECT_EQ(shortsSaid, lettersSaid);
    ASSERT_EQ(shorts.size(), letters.size());
    for (size_t i = 0; i < shorts.size(); ++i) {
        std::wstring asLetters = shorts[i].text;
        for (size_t at; (at = asLetters.find(answers.comment)) != std::wstring::npos;)
            asLetters.replace(at, answers.comment.size(), letter);
        EXPECT_EQ(asLetters, letters[i].text);
        EXPECT_EQ(shorts[i].font.lfHeight, letters[i].font.lfHeight) << CString(shorts[i].text.c_str()).ToUtf8();
        EXPECT_EQ(shorts[i].rect.top, letters[i].rect.top) << CString(shorts[i].text.c_str()).ToUtf8();
    }
}

// A Letter printer prints 8 x 10.5 in: page 1 of the NPMA-33 form, its
// buyer's rule and its foot stand within that, whatever the answers.
class Npma33OnLetterTest : public FormTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Npma33OnLetterTest, PageOneEndsAboveThePrintableEdge)
{
    const AnswerCase& answers = GetParam();
    const FormCase& npma33 = *std::find_if(std::begin(kForms), std::end(kForms),
                                           [](const FormCase& form) { return form.name == std::string("Npma33"); });
    ChoosePrinterOfHeight(3150);
    UsePrinterFonts(*recorder);
    npma33.print(Options(AddStarterInspection(SetupFields(npma33, answers), answers.comment)));
    ASSERT_EQ(recorder->SheetCount(), 2);
    EXPECT_THAT(LayoutFaults(*recorder), ::testing::IsEmpty());
    EXPECT_TRUE(SheetHasText(1, L"Page 1 of 2"));
    EXPECT_TRUE(SheetHasText(1, L"Form NPMA-33"));
    if (!answers.longAnswers) {
        EXPECT_THAT(MessageTexts(), ::testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, Npma33OnLetterTest, ::testing::ValuesIn(kAnswers),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Forms, FormShortAnswersTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Forms, FormSheetsTest,
                         ::testing::Combine(::testing::ValuesIn(kForms), ::testing::ValuesIn(kAnswers)),
                         [](const ::testing::TestParamInfo<std::tuple<FormCase, AnswerCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
