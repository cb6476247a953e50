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
#include "platform/printkit/QtFontMeasure.h"
#include "tests/forms/DrawnLayout.h"
#include "tests/forms/FormFixture.h"

namespace {

using ::testing::IsEmpty;

// Six city forms are printed on the recording printer with the real fonts' widths, and the sheets
// are then searched for layout faults. Each form is tied to its document type by a printing
// function, so the tests need not know the form classes. A fit test adds an inspection, overwrites
// its answers with SQL, prints it and examines what was drawn. The second group of tests chooses
// an amperage or voltage and measures whether its X lands in the right blank.
struct CityForm {
    const char* name;
    const wchar_t* docType;
    int docTypeID;
    std::function<void(PrintOptions&)> print;
};

// GoogleTest finds this overload through the namespace of CityForm and uses it to name the
// parameter in its output, where it would otherwise dump the raw bytes.
void PrintTo(const CityForm& form, std::ostream* out)
{
    *out << form.name;
}

template <typename Form>
std::function<void(PrintOptions&)> Printing()
{
    // The form is built and destroyed inside the call, so each print starts from a fresh object.
    return [](PrintOptions& options) {
        Form form(options);
        form.Print();
    };
}

template <typename Form>
std::function<void(PrintOptions&)> Printing(const wchar_t* city)
{
    // Only the pointer is captured, so the city text must outlive the function; the table below
    // passes string literals, which do.
    return [city](PrintOptions& options) {
        Form form(options, city);
        form.Print();
    };
}

// The order matters: kMaplewoodForm and kSaintPaulForm further down refer to entries 4 and 5. The
// names become test names and must stay unique, with letters and digits only.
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
    // The phrase has 35 characters, so 12 rounds give 420, which are then cut to 400, in the
    // middle of a word.
    while (text.size() < 400)
        text += L"Corroded fitting at the north wall ";
    return text.substr(0, 400);
}

const std::wstring kThreeLines = L"First line of the note\r\nSecond line of it\r\nThird line";
// With no space to break at, wrapping between words cannot make this fit.
const std::wstring kLongWord(110, L'W');

// The recording printer measuring with the printer's own fonts.
class PrinterFontsTest : public FormTest {
protected:
    // Runs before the test body, so widths are already the real ones when a form first measures a
    // text. With the fixed character widths, overlaps would not match a printed sheet.
    PrinterFontsTest() { UsePrinterFonts(*recorder); }
};

class CityFormsFitTest : public PrinterFontsTest, public ::testing::WithParamInterface<CityForm> {
protected:
    int AddForm()
    {
        const CityForm& form = GetParam();
        // The step counts come from the starter type, so the inspection has the steps the form
        // expects for that document type.
        return AddFormInspection(form.docType, form.docTypeID, StarterStepCounts(form.docTypeID));
    }
    // Every step of the inspection rated, commented and with materials.
    void SetEverySteps(int id, const std::wstring& rating, const std::wstring& comments, const std::wstring& materials)
    {
        // The subquery reaches the steps of every category of this inspection and no others.
        // Values are bound in the order of the question marks, so the ID comes last.
        RunSql(INSPECTION_DATABASE,
               L"UPDATE Step SET InspectResult = ?, Comments = ?, Materials = ? WHERE CategoryID IN "
               L"(SELECT CategoryID FROM Category WHERE InspectionID = ?)",
               {CDbValue(rating), CDbValue(comments), CDbValue(materials), CDbValue(id)});
    }
    void SetSetup(int id, const std::wstring& value)
    {
        // Nine columns get the same value and the tenth parameter is the ID; a column added here
        // needs another value in the list.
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
        // LayoutFaults goes through the recorded sheets and returns an empty list when there are
        // none, so a form that printed nothing would otherwise pass.
        ASSERT_GT(recorder->SheetCount(), 0);
        EXPECT_THAT(LayoutFaults(*recorder), IsEmpty());
    }
    // How many messages ask for an extra sheet.
    int CutMessages() const
    {
        int cut = 0;
        for (const std::wstring& text : MessageTexts())
            if (text.find(L"shorten them and print the form again") != std::wstring::npos)
                ++cut;
        return cut;
    }
    // The values' message and each comment block's once at most: no message twice.
    void ExpectCutSaidOnce()
    {
        std::vector<std::wstring> messages = MessageTexts();
        // Equal messages become neighbours by sorting, which is what adjacent_find needs. The
        // order in which they were shown is lost, but only in this copy.
        std::sort(messages.begin(), messages.end());
        EXPECT_EQ(std::adjacent_find(messages.begin(), messages.end()), messages.end());
    }
};

TEST_P(CityFormsFitTest, LongAnswersStayInTheirRooms)
{
    const int id = AddForm();
    // The heading values are emptied, so what is tested here is the room of the steps' answers.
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
    // Unlike the tests above, this one also fills the heading values, so names and addresses have
    // to cope with the unbroken word too.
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
        // Each print is recorded alone; otherwise the second list would also hold the first form's
        // texts and the sizes could not match.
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
    // The texts are compared pairwise by index, which makes sense only when both prints drew the
    // same number; an answer split into more texts already fails here.
    ASSERT_EQ(shorts.size(), letters.size());
    for (size_t i = 0; i < shorts.size(); ++i) {
        // A smaller font height would mean that the two-character answer was shrunk to fit. Left
        // edges are not compared.
        EXPECT_EQ(shorts[i].font.lfHeight, letters[i].font.lfHeight) << CString(shorts[i].text.c_str()).ToUtf8();
        EXPECT_EQ(shorts[i].rect.top, letters[i].rect.top) << CString(shorts[i].text.c_str()).ToUtf8();
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, CityFormsFitTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<CityForm>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct AmpsCase {
    const char* name;
    // Points into kForms, so the case shares the form's entry and does not copy it.
    const CityForm* form;
    int step;  // 1 amps, 2 volts
    const wchar_t* rating;
    const wchar_t* label;
    // Counted from 0: in kAmps, 0 is the blank after 30 and 3 the one after 150.
    int blank;  // which blank of the label is the rating's
};

const wchar_t kAmps[] = L"Amps: 30 _____ 60 _____ 100 _____ 150 ____ Other _______";

class AmpsMarkTest : public PrinterFontsTest, public ::testing::WithParamInterface<AmpsCase> {};

// With the printer's own fonts, the X of the chosen amperage or voltage
// stands inside that value's blank on the label as drawn.
TEST_P(AmpsMarkTest, TheXStandsInsideTheChosenValuesBlank)
{
    const AmpsCase& c = GetParam();
    const int id = AddFormInspection(c.form->docType, c.form->docTypeID, StarterStepCounts(c.form->docTypeID));
    SetStep(id, 2, c.step, c.rating, L"");
    // Has to be a reference, so that the page range is set on the object that is then handed to
    // the form.
    PrintOptions& options = Options(id);
    options.fromPage = options.toPage = 2;
    c.form->print(options);
    const KitCall label = Drawn(c.label);
    const KitCall mark = Drawn(L"X");
    QtFontMeasure font(label.font);
    const std::wstring text = c.label;
    size_t start = 0;
    // Steps from blank to blank: skip the underscores of the current one, then find the next. For
    // blank 1 of kAmps, start is first 9, the run ends at 14, and the next underscore is at 18.
    for (int n = 0; n <= c.blank; ++n)
        start = text.find(L'_', n == 0 ? 0 : text.find_first_not_of(L'_', start));
    // When the label ends with the blank, as the voltage labels do, this is npos, and substr then
    // returns the whole text, so the right edge is the label's end.
    const size_t end = text.find_first_not_of(L'_', start);
    const int blankLeft = label.rect.left + font.TextWidth(text.substr(0, start));
    const int blankRight = label.rect.left + font.TextWidth(text.substr(0, end));
    // The X is measured in its own font, which may differ from the label's.
    const int markRight = mark.rect.left + QtFontMeasure(mark.font).TextWidth(L"X");
    EXPECT_GE(mark.rect.left, blankLeft);
    EXPECT_LE(markRight, blankRight);
}

// Chosen by position, so reordering kForms would silently test another form.
const CityForm& kMaplewoodForm = kForms[4];
const CityForm& kSaintPaulForm = kForms[5];

// The rating "115" is also the beginning of "115/230", so Maplewood has a case for each: the first
// must mark blank 0 and the second blank 1.
INSTANTIATE_TEST_SUITE_P(Marks, AmpsMarkTest,
                         ::testing::Values(AmpsCase{"Maplewood30", &kMaplewoodForm, 1, L"30", kAmps, 0},
                                           AmpsCase{"Maplewood60", &kMaplewoodForm, 1, L"60", kAmps, 1},
                                           AmpsCase{"Maplewood100", &kMaplewoodForm, 1, L"100", kAmps, 2},
                                           AmpsCase{"Maplewood150", &kMaplewoodForm, 1, L"150", kAmps, 3},
                                           AmpsCase{"Maplewood115", &kMaplewoodForm, 2, L"115",
                                                    L"Volts: 115 _______ 115/230 ________", 0},
                                           AmpsCase{"Maplewood115And230", &kMaplewoodForm, 2, L"115/230",
                                                    L"Volts: 115 _______ 115/230 ________", 1},
                                           AmpsCase{"SaintPaul30", &kSaintPaulForm, 1, L"30", kAmps, 0},
                                           AmpsCase{"SaintPaul60", &kSaintPaulForm, 1, L"60", kAmps, 1},
                                           AmpsCase{"SaintPaul100", &kSaintPaulForm, 1, L"100", kAmps, 2},
                                           AmpsCase{"SaintPaul150", &kSaintPaulForm, 1, L"150", kAmps, 3},
                                           AmpsCase{"SaintPaul115And220", &kSaintPaulForm, 2, L"115/220",
                                                    L"Volts: 115 _______ 115/220 ________", 1}),
                         [](const ::testing::TestParamInfo<AmpsCase>& info) { return std::string(info.param.name); });

}  // namespace
