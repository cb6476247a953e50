// Both Texas reports on the recording printer with a text longer than a page
// (holding tabs and a word of 110 letters) where a step, a category or the
// cover's additional information prints it, every optional field blank: every
// word reaches the sheets in order, nothing stands over another text, a rule
// or the printable edge, and each sheet's body ends above its footer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "datastore/OptionsTable.h"
#include "forms/TexasInspectionReport.h"
#include "forms/TexasMajorSystemsReport.h"
#include "tests/forms/DrawnExtent.h"
#include "tests/forms/DrawnLayout.h"
#include "tests/forms/FormFixture.h"

namespace {

// About 12,000 characters of numbered sentences, a tab in each and a word
// of 110 letters in the middle: more than two pages in either report.
std::wstring LongText()
{
    std::wstring text;
    for (int k = 1; k <= 200; ++k) {
        text += L"Sentence " + std::to_wstring(k) + L" of the inspector's\tlong remark on it. ";
        if (k == 100)
            text += std::wstring(110, L'W') + L" ";
    }
    return text;
}

std::vector<std::wstring> WordsOf(const std::wstring& text)
{
    std::wistringstream stream(text);
    std::vector<std::wstring> words;
    for (std::wstring word; stream >> word;)
        words.push_back(word);
    return words;
}

enum class Report { Inspection, InspectionContinuous, MajorSystems };
// Where the long text stands.
enum class Place { StepComment, CategoryComment, GeneralComment, CoverStep };

struct LongTextCase {
    const char* name;
    Report report;
    Place place;
    // The heading of the pages the text goes on on; none for a page that follows a full one.
    const wchar_t* continuedHeading;
};

const wchar_t kRoofContinued[] = L"Roof (Continued)";
const wchar_t kInformationContinued[] = L"ADDITIONAL INFORMATION PROVIDED BY INSPECTOR (Continued)";

void PrintTo(const LongTextCase& c, std::ostream* out)
{
    *out << c.name;
}

// How far above the bottom of the printable area a sheet's footer begins, in
// printer pixels: the cover's double rule, the body pages' footer rule.
int FooterRise(Report report, int sheet)
{
    if (sheet == 1)
        return 225;
    return report == Report::MajorSystems ? 240 : 150;
}

class TexasLongTextsTest : public FormTest, public ::testing::WithParamInterface<LongTextCase> {
protected:
    // An inspection whose setup fields are blank, with two categories: the
    // long text at its place, and a short step after it.
    int AddLongInspection(const LongTextCase& c, const std::wstring& text)
    {
        InspectionRow setup;
        setup.docType = L"Texas";
        for (std::wstring* field :
             {&setup.number, &setup.dwellingAddress, &setup.dwellingCSZ, &setup.clientName, &setup.clientAddress,
              &setup.clientCSZ, &setup.clientsAgent, &setup.realEstateCompany})
            field->clear();
        setup.generalComment = c.place == Place::GeneralComment ? text : L"";
        const int id = builder.AddInspection(setup);
        const int roof = AddCategory(id, L"1", L"Roof", c.place == Place::CategoryComment ? text : L"");
        StepRow before(L"01", L"Covering", L"I Inspected", L"Worn.");
        before.majorSystem = L"1C Roof";
        AddStep(roof, before);
        StepRow longStep(L"02", L"Flashing", L"R Repair", c.place == Place::StepComment ? text : L"Loose.");
        longStep.majorSystem = L"1C Roof";
        AddStep(roof, longStep);
        if (c.place == Place::CoverStep) {
            StepRow weather(L"03", L"Weather", L"", text);
            weather.majorSystem = L"0 Weather";
            AddStep(roof, weather);
        }
        StepRow after(L"01", L"Panel", L"I Inspected", L"Sound.");
        after.majorSystem = L"2A Service";
        AddStep(AddCategory(id, L"2", L"Electrical"), after);
        return id;
    }

    void Print(const LongTextCase& c, PrintOptions& options)
    {
        recorder->ClearCalls();
        options.continuous = c.report == Report::InspectionContinuous;
        if (c.report == Report::MajorSystems)
            CTexasMajorSystemsReport(options).Print();
        else
            CTexasInspectionReport(options).Print();
    }

    // The words of the drawn texts, in the order they were drawn.
    std::vector<std::wstring> DrawnWords() const
    {
        std::vector<std::wstring> words;
        for (const KitCall& call : recorder->DrawnTexts())
            for (const std::wstring& word : WordsOf(call.text))
                words.push_back(word);
        return words;
    }

    int SheetOfTextHolding(const std::wstring& part) const
    {
        for (const KitCall& call : recorder->DrawnTexts())
            if (call.text.find(part) != std::wstring::npos)
                return call.sheet;
        return 0;
    }

    // The check boxes drawn, four a row.
    int CheckBoxes() const
    {
        int boxes = 0;
        for (const KitCall& call : recorder->CallsOf(KitCallKind::Rectangle))
            if (call.rect.right - call.rect.left == 60 && call.rect.bottom - call.rect.top == 60)
                ++boxes;
        return boxes;
    }

    // What stands above a sheet's footer ends above it.
    void ExpectBodiesAboveTheFooter(Report report) const
    {
        const int bottom = recorder->Caps().vertRes;
        for (int sheet = 1; sheet <= recorder->SheetCount(); ++sheet) {
            const int footer = bottom - FooterRise(report, sheet);
            for (const KitCall& call : recorder->DrawnTexts(sheet)) {
                const RECT extent = DrawnExtent(call);
                if (extent.top < footer) {
                    EXPECT_LE(extent.bottom, footer)
                        << "sheet " << sheet << ": " << CString(call.text.substr(0, 40).c_str()).ToUtf8();
                }
            }
        }
    }
};

TEST_P(TexasLongTextsTest, EveryWordPrintsAboveTheFooterOverNothingElse)
{
    const LongTextCase& c = GetParam();
    const std::wstring text = LongText();
    const std::vector<std::wstring> words = WordsOf(text);
    // A Letter sheet whole, and the printable area of one that keeps 0.25 in.
    // free at every edge.
    for (const int height : {3300, 3150}) {
        ChoosePrinterOfHeight(height);
        UsePrinterFonts(*recorder);
        Print(c, Options(AddLongInspection(c, text)));
        SCOPED_TRACE(height);
        const std::vector<std::wstring> drawn = DrawnWords();
        // The text's words stand in the drawn words in their order, then the short step's.
        auto at = drawn.begin();
        for (const std::wstring& word : words) {
            at = std::find(at, drawn.end(), word);
            ASSERT_NE(at, drawn.end()) << "not printed: " << CString(word.c_str()).ToUtf8();
            ++at;
        }
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), L"Sound."), drawn.end());
        EXPECT_THAT(LayoutFaults(*recorder), ::testing::IsEmpty());
        ExpectBodiesAboveTheFooter(c.report);
        EXPECT_THAT(MessageTexts(), ::testing::IsEmpty());
        // Every body page has its header and footer; a row's boxes stand once, at its first part.
        const std::wstring footer = GetOptions()->FooterText.str();
        for (int sheet = 2; sheet <= recorder->SheetCount(); ++sheet) {
            EXPECT_TRUE(SheetHasText(sheet, L"Report Identification")) << sheet;
            EXPECT_TRUE(SheetHasText(sheet, footer)) << sheet;
        }
        EXPECT_EQ(CheckBoxes(), 4 * (c.report == Report::MajorSystems ? 2 : 3));
        // The short step stands under its own category's or section's
        // heading, which begins a page unless the report is continuous.
        const std::wstring heading = c.report == Report::MajorSystems ? L"II. ELECTRICAL SYSTEMS" : L"Electrical";
        const int sheet = SheetOf(heading);
        EXPECT_EQ(sheet, SheetOfTextHolding(L"Sound."));
        if (c.report != Report::InspectionContinuous) {
            for (const KitCall& call : recorder->DrawnTexts(sheet))
                EXPECT_EQ(call.text.find(L"Sentence"), std::wstring::npos) << sheet;
        }
        if (c.continuedHeading) {
            EXPECT_GE(TimesDrawn(c.continuedHeading), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TexasLongTextsTest,
    ::testing::Values(
        LongTextCase{"InspectionStep", Report::Inspection, Place::StepComment, kRoofContinued},
        LongTextCase{"InspectionStepContinuous", Report::InspectionContinuous, Place::StepComment, kRoofContinued},
        LongTextCase{"InspectionCategory", Report::Inspection, Place::CategoryComment, kRoofContinued},
        LongTextCase{"InspectionCategoryContinuous", Report::InspectionContinuous, Place::CategoryComment,
                     kRoofContinued},
        LongTextCase{"InspectionGeneralComment", Report::Inspection, Place::GeneralComment, kInformationContinued},
        LongTextCase{"InspectionGeneralCommentContinuous", Report::InspectionContinuous, Place::GeneralComment,
                     kInformationContinued},
        LongTextCase{"MajorSystemsItem", Report::MajorSystems, Place::StepComment, nullptr},
        LongTextCase{"MajorSystemsGeneralComment", Report::MajorSystems, Place::GeneralComment, kInformationContinued},
        LongTextCase{"MajorSystemsCoverStep", Report::MajorSystems, Place::CoverStep, kInformationContinued}),
    [](const ::testing::TestParamInfo<LongTextCase>& info) { return std::string(info.param.name); });

}  // namespace
