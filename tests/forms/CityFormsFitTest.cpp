// Every page of the Minnesota city forms with long, blank and short answers:
// no text over another, across a rule or past the printable edge; a cut
// value said once; short answers set as a one-letter answer is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "forms/CityEvalReport.h"
#include "forms/MaplewoodReport.h"
#include "forms/MinneapolisReport.h"
#include "forms/SaintPaulReport.h"
#include "tests/forms/DrawnLayout.h"
#include "tests/forms/FormFixture.h"

namespace {

using ::testing::IsEmpty;

struct CityForm {
    const char* name;
    const wchar_t* docType;
    int docTypeID;
    std::function<void(PrintOptions&)> print;
};

void PrintTo(const CityForm& form, std::ostream* out) { *out << form.name; }

template <typename Form>
std::function<void(PrintOptions&)> Printing()
{
    return [](PrintOptions& options) {
        Form form(options);
        form.Print();
    };
}

template <typename Form>
std::function<void(PrintOptions&)> Printing(const wchar_t* city)
{
    return [city](PrintOptions& options) {
        Form form(options, city);
        form.Print();
    };
}

const CityForm kForms[] = {
    {"Minneapolis", L"Minneapolis - Truth in Sale", 70, Printing<CMinneapolisReport>(L"Minneapolis")},
    {"Hopkins", L"Hopkins Truth in Sale", 71, Printing<CMinneapolisReport>(L"Hopkins")},
    {"Bloomington", L"Bloomington", 40, Printing<CCityEvalReport>(L"Bloomington")},
    {"SouthStPaul", L"So. St. Paul", 41, Printing<CCityEvalReport>(L"So. St. Paul")},
    {"Maplewood", L"Maplewood", 50, Printing<CMaplewoodReport>()},
    {"SaintPaul", L"St Paul - Truth in Sale", 60, Printing<CSaintPaulReport>()},
};

// A 400-character comment of words.
std::wstring LongComment()
{
    std::wstring text;
    while (text.size() < 400) text += L"Corroded fitting at the north wall ";
    return text.substr(0, 400);
}

const std::wstring kThreeLines = L"First line of the note\r\nSecond line of it\r\nThird line";
const std::wstring kLongWord(110, L'W');

class CityFormsFitTest : public FormTest, public ::testing::WithParamInterface<CityForm> {
protected:
    CityFormsFitTest() { UsePrinterFonts(*recorder); }
    int AddForm()
    {
        const CityForm& form = GetParam();
        return AddFormInspection(form.docType, form.docTypeID, StarterStepCounts(form.docTypeID));
    }
    // Every step of the inspection rated, commented and with materials.
    void SetEverySteps(int id, const std::wstring& rating, const std::wstring& comments, const std::wstring& materials)
    {
        RunSql(INSPECTION_DATABASE,
               L"UPDATE Step SET InspectResult = ?, Comments = ?, Materials = ? WHERE CategoryID IN "
               L"(SELECT CategoryID FROM Category WHERE InspectionID = ?)",
               {CDbValue(rating), CDbValue(comments), CDbValue(materials), CDbValue(id)});
    }
    void SetSetup(int id, const std::wstring& value)
    {
        RunSql(INSPECTION_DATABASE,
               L"UPDATE Inspection SET DwellingAddress = ?, DwellingCSZ = ?, ClientName = ?, ClientAddress = ?, "
               L"ClientCSZ = ?, ClientsAgent = ?, RealEstateCompany = ?, InspectionNum = ?, GeneralComment = ? "
               L"WHERE InspectionID = ?",
               {CDbValue(value), CDbValue(value), CDbValue(value), CDbValue(value), CDbValue(value), CDbValue(value),
                CDbValue(value), CDbValue(value), CDbValue(value), CDbValue(id)});
    }
    void Print(int id) { GetParam().print(Options(id)); }
    void ExpectCleanSheets()
    {
        ASSERT_GT(recorder->SheetCount(), 0);
        EXPECT_THAT(LayoutFaults(*recorder), IsEmpty());
    }
    // How many messages ask for an extra sheet.
    int CutMessages() const
    {
        int cut = 0;
        for (const std::wstring& text : MessageTexts())
            if (text.find(L"print them on an extra comment sheet") != std::wstring::npos) ++cut;
        return cut;
    }
    // The values' message and each comment block's once at most: no message twice.
    void ExpectCutSaidOnce()
    {
        std::vector<std::wstring> messages = MessageTexts();
        std::sort(messages.begin(), messages.end());
        EXPECT_EQ(std::adjacent_find(messages.begin(), messages.end()), messages.end());
    }
};

TEST_P(CityFormsFitTest, LongAnswersStayInTheirRooms)
{
    const int id = AddForm();
    SetSetup(id, L"");
    SetEverySteps(id, L"<Rating>", LongComment(), L"Propane;Space Heater;Copper;Galvanized steel pipe");
    Print(id);
    ExpectCleanSheets();
    ExpectCutSaidOnce();
}

TEST_P(CityFormsFitTest, ThreeLineAnswersStayInTheirRooms)
{
    const int id = AddForm();
    SetSetup(id, L"");
    SetEverySteps(id, L"Yes", kThreeLines, L"");
    Print(id);
    ExpectCleanSheets();
    ExpectCutSaidOnce();
}

TEST_P(CityFormsFitTest, AnUnbrokenWordStaysInItsRoom)
{
    const int id = AddForm();
    SetSetup(id, kLongWord);
    SetEverySteps(id, L"No", kLongWord, kLongWord);
    Print(id);
    ExpectCleanSheets();
    ExpectCutSaidOnce();
}

TEST_P(CityFormsFitTest, BlankAnswersLeaveACleanForm)
{
    const int id = AddForm();
    SetSetup(id, L"");
    SetEverySteps(id, L"", L"", L"");
    Print(id);
    ExpectCleanSheets();
    EXPECT_EQ(CutMessages(), 0);
}

// Short answers draw the same texts at the same places and sizes as
// one-letter answers: nothing is cut, wrapped or set smaller.
TEST_P(CityFormsFitTest, ShortAnswersAreNeitherCutNorSmaller)
{
    const auto drawnWith = [&](const std::wstring& answer) {
        recorder->ClearCalls();
        const int id = AddForm();
        SetEverySteps(id, answer, L"", L"");  // no comments: a full comment block is no cut value
        Print(id);
        return recorder->DrawnTexts();
    };
    const std::vector<KitCall> letters = drawnWith(L"x");
    const std::vector<KitCall> shorts = drawnWith(L"24");
    ExpectCleanSheets();
    EXPECT_EQ(CutMessages(), 0);
    ASSERT_EQ(shorts.size(), letters.size());
    for (size_t i = 0; i < shorts.size(); ++i) {
        EXPECT_EQ(shorts[i].font.lfHeight, letters[i].font.lfHeight) << CString(shorts[i].text.c_str()).ToUtf8();
        EXPECT_EQ(shorts[i].rect.top, letters[i].rect.top) << CString(shorts[i].text.c_str()).ToUtf8();
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, CityFormsFitTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<CityForm>& info) { return std::string(info.param.name); });

}  // namespace
