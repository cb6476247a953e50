// The Florida wood-destroying organisms form on the recording printer: the
// structure message, a refused job, the exact answers that mark its boxes,
// the licensee fallback, the notice boxes and a page of long texts (its
// driver cases are in TermiteDriverTest).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cwchar>

#include "platform/registry/Registry.h"
#include "forms/FloridaWdoReport.h"
#include "forms/FloridaWdoTexts.h"
#include "forms/FormValue.h"
#include "common/ChoiceList.h"
#include "datastore/Connections.h"
#include "datastore/OptionsTable.h"
#include "platform/database/DbConnection.h"
#include "tests/forms/DrawnExtent.h"
#include "tests/forms/DrawnLayout.h"
#include "tests/forms/FormFixture.h"
#include "tests/forms/FormPlaces.h"

namespace {

// Prints the Florida form through CFloridaWdoReport onto the fixture's recording printer and
// judges it by the draw calls left in the recorder. A test first builds an inspection with
// AddFlorida, then changes steps with SetStep or columns with RunSql, and only then calls
// PrintForm, since the checks read what that print recorded. Step places count from zero: the
// first category has 4 steps and the second 17, so SetStep(id, 1, 13, ...) writes the fourteenth
// step of the second. Positions are compared in inches, converted from the recorder's pixels, and
// messages are read from the fixture's recorded ones.
const std::vector<int> kFloridaSteps = {4, 17};

// The device owner's record: name, company, address lines and telephone in
// their places of the stored block.
void WriteOwner(const std::wstring& name, const std::wstring& company, const std::wstring& address,
                const std::wstring& phone)
{
    // Offsets below are in bytes and a character takes two, so the name's 72 bytes hold 35
    // characters and a zero before the company starts. The zero fill supplies that end for each
    // text; nothing here checks a length, so keep test texts shorter than their slots.
    std::vector<BYTE> record(768, 0);
    // Takes the offset by value and steps it on, low byte first: "P" (0x0050) is stored as 50 00.
    const auto put = [&record](size_t at, const std::wstring& text) {
        for (wchar_t c : text) {
            record[at++] = static_cast<BYTE>(c & 0xFF);
            record[at++] = static_cast<BYTE>((c >> 8) & 0xFF);
        }
    };
    put(0, name);
    put(72, company);
    put(144, address);
    put(516, phone);
    // A failed assertion in a helper leaves the helper, not the test that called it; the test
    // would go on to print without this owner.
    ASSERT_TRUE(RegistryWrite(RegRoot::CurrentUser, L"\\ControlPanel\\Owner", L"Owner", RegistryValue::Binary(record)));
}

class FloridaWdoTest : public FormTest {
protected:
    // The default counts are those the starter type is checked against; tests pass shorter lists
    // to leave steps or a whole category out.
    int AddFlorida(const std::vector<int>& steps = kFloridaSteps)
    {
        return AddFormInspection(L"FL Termite", 80, steps);
    }
    void PrintForm(int inspectionID, int copies = 1, int from = ALL_PAGES, int to = ALL_PAGES)
    {
        // A reference to the options the report is built on, so all three values are set again at
        // each call and nothing carries over from an earlier print.
        PrintOptions& options = Options(inspectionID);
        options.copies = copies;
        options.fromPage = from;
        options.toPage = to;
        CFloridaWdoReport form(options);
        form.Print();
    }
    // The "X" marks drawn, by their left edge in inches.
    std::vector<double> MarksAt() const
    {
        // Compares the whole text, so a word containing an X is no mark. Marks of all sheets and
        // rows come back together in drawing order, which means a job of two copies lists each
        // mark twice.
        std::vector<double> marks;
        for (const KitCall& call : recorder->DrawnTexts())
            if (call.text == L"X")
                marks.push_back(Inches(call.rect.left));
        return marks;
    }
    // At 300 pixels to the inch, 0.005 in. is one and a half pixels: a place one pixel off
    // (0.0033) still matches, two pixels off (0.0067) does not.
    static bool Near(double a, double b) { return std::abs(a - b) < 0.005; }
    // Looks at the distance from the left edge alone; marks of different rows in one column are
    // added together.
    static int CountNear(const std::vector<double>& xs, double x)
    {
        int n = 0;
        for (double at : xs)
            n += Near(at, x) ? 1 : 0;
        return n;
    }
};

TEST_F(FloridaWdoTest, TheStarterTypeGivesTwoCategoriesWithTheStepsTheFormReads)
{
    // The order matters as well as the numbers: the counts come sorted by category number, so {17,
    // 4} would fail.
    EXPECT_EQ(StarterStepCounts(80), kFloridaSteps);
    auto connection = GetConnection(TEMPLATE_DATABASE);
    // OFFSET 13 picks the fourteenth step, the same place
    // TheNoticeBoxesAnswerFromTheNoticeStepsMaterials fills with SetStep(id, 1, 13, ...). Its
    // material names are joined by "|" into one value to search.
    CDbValue notices;
    ASSERT_EQ(connection->QueryValue(L"SELECT group_concat(MaterialName, '|') FROM MaterialTemplate "
                                     L"WHERE StepID = (SELECT StepID FROM CategoryStep WHERE CategoryID = 48102 "
                                     L"ORDER BY StepID LIMIT 1 OFFSET 13)",
                                     {}, notices),
              S_OK);
    // Searched in lower case because the form's boxes answer to the lower-case words; a starter
    // list with only "Inspection" could never mark the first box.
    EXPECT_NE(notices.AsText().Find(L"inspection"), -1);
    EXPECT_NE(notices.AsText().Find(L"treatment"), -1);
}

TEST_F(FloridaWdoTest, EveryValueStandsAtItsPlace)
{
    // The owner has to be stored before the print, as the form takes some of its values from that
    // record.
    StoreTablesOwner();
    PrintForm(AddFlorida());
    ExpectValuePlaces(*recorder, kFloridaWdoPlaces);
}

TEST_F(FloridaWdoTest, TheStructureMessageHasItsCaption)
{
    // One category of four steps leaves out the second one the form reads, which is what brings up
    // the message.
    PrintForm(AddFlorida({4}));
    // Stops the test here when the count is wrong, so the next line does not index an empty list.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].caption.str(), L"Error in structure");
}

TEST_F(FloridaWdoTest, ThePrinterRefusingTheJobIsSaid)
{
    const int id = AddFlorida();
    // Arms the refusal for the next document, so it must come before PrintForm. With two copies
    // asked for, the single expected message also shows that the refusal is not said once per
    // copy.
    recorder->FailNextDocument();
    PrintForm(id, 2);
    EXPECT_EQ(recorder->SheetCount(), 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"The printer did not take the form; nothing was printed."});
}

struct AnswerCase {
    // Becomes the end of the test's name, where GoogleTest wants letters and digits and no repeats
    // within the suite.
    const char* name;
    const wchar_t* rating;
    // How many marks are expected at the box, 0 or 1. A count rather than a flag, so a mark drawn
    // twice at one place fails too.
    int marksAtNo;
    int marksAtYes;
};

class FloridaAnswerTest : public FloridaWdoTest, public ::testing::WithParamInterface<AnswerCase> {};

// Question (1)'s pair: each box's mark stands 0.168 in. left of its word.
TEST_P(FloridaAnswerTest, OnlyTheExactAnswerMarksItsBox)
{
    const int id = AddFlorida();
    // The first step of the second category answers question (1). The other steps keep the
    // fixture's ratings such as "^11", which are neither "Yes" nor "No" and so mark no box in the
    // same columns.
    SetStep(id, 1, 0, GetParam().rating, L"");
    PrintForm(id);
    // The question's own top edge picks out its pair, since "No" and "Yes" may be drawn for other
    // questions too.
    const int line = Drawn(L"(1)  Visible evidence of wood-destroying organisms observed:").rect.top;
    // Zero stands for "not found on this line"; the check that No lies at 3.4 in. or beyond then
    // stops the test before marks are looked for at a meaningless place.
    double no = 0;
    double yes = 0;
    for (const KitCall& call : recorder->DrawnTexts()) {
        if (call.rect.top != line)
            continue;
        if (call.text == L"No")
            no = Inches(call.rect.left);
        if (call.text == L"Yes")
            yes = Inches(call.rect.left);
    }
    ASSERT_GE(no, 3.4);
    EXPECT_NEAR(yes - no, 0.5, 0.005);
    const std::vector<double> marks = MarksAt();
    // Both boxes are checked in each case: for "Yes" one mark is wanted by that word and none by
    // "No", so a form marking both would fail.
    EXPECT_EQ(CountNear(marks, no - 0.168), GetParam().marksAtNo);
    EXPECT_EQ(CountNear(marks, yes - 0.168), GetParam().marksAtYes);
}

// "yes" and "No " must mark neither box: the answer is compared with its case and its blanks,
// without trimming.
INSTANTIATE_TEST_SUITE_P(Cases, FloridaAnswerTest,
                         ::testing::Values(AnswerCase{"Yes", L"Yes", 0, 1}, AnswerCase{"No", L"No", 1, 0},
                                           AnswerCase{"LowerCase", L"yes", 0, 0},
                                           AnswerCase{"TrailingBlank", L"No ", 0, 0}, AnswerCase{"Empty", L"", 0, 0}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(FloridaWdoTest, TheStepTextIsTheFormattedMaterialsFollowedByTheComments)
{
    const int id = AddFlorida();
    // Replaces the step's original "<C0.0>" comment, which is why that mark must be gone from the
    // page at the end.
    SetStep(id, 0, 0, L"", L"Carport not inspected.", L"House;Shed;");
    PrintForm(id);
    // Formatted with the delimiter from the options, so the expected text follows that setting
    // instead of fixing one here.
    const CString materials = FormatChoiceList(L"House;Shed;", GetOptions()->MaterialsDelimiter);
    // Guards the next check: were the formatted list empty, the comments alone would satisfy it.
    EXPECT_NE(materials.Find(L"Shed"), -1);
    // The comments follow the materials directly, with no separator added by the test, and both
    // must be drawn as one text.
    EXPECT_EQ(TimesDrawn((materials + L"Carport not inspected.").str()), 1);
    EXPECT_EQ(TimesDrawnWithin(L"<C0.0>"), 0);
}

struct FallbackCase {
    const char* name;
    const wchar_t* phone;
    const wchar_t* address;
};

class FloridaFallbackTest : public FloridaWdoTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FloridaFallbackTest, EmptySetupFieldsGiveTheOwnersCompanyAndAddress)
{
    // The address is stored on two lines; the expected text shows its line break turned into ", ".
    WriteOwner(L"Pat Inspector", L"Gulf Pest Control", L"9 Bay Road\r\nTampa, FL 33601", GetParam().phone);
    const int id = AddFlorida();
    // Emptying the document number brings in the owner's company as licensee, and emptying the two
    // client address columns brings in the owner's address.
    RunSql(INSPECTION_DATABASE,
           L"UPDATE Inspection SET InspectionNum = '', ClientAddress = '', ClientCSZ = '' WHERE InspectionID = ?",
           {id});
    PrintForm(id);
    const KitCall label = Drawn(L"Licensee Name:");
    const KitCall licensee = Drawn(L"Gulf Pest Control");
    // The same top and a greater left edge place the company on the label's row, after the label,
    // not merely somewhere on the sheet.
    EXPECT_EQ(licensee.rect.top, label.rect.top);
    EXPECT_GT(licensee.rect.left, label.rect.left);
    EXPECT_EQ(TimesDrawn(GetParam().address), 1);
    EXPECT_EQ(TimesDrawn(L"Pat Inspector"), 1);
}

// A telephone of 12 characters is added after " Tele#: ", one of 3 is left out with its caption.
// The cases do not fix where between those lengths the change lies.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloridaFallbackTest,
    ::testing::Values(FallbackCase{"LongPhone", L"813-555-0100", L"9 Bay Road, Tampa, FL 33601 Tele#: 813-555-0100"},
                      FallbackCase{"ShortPhone", L"555", L"9 Bay Road, Tampa, FL 33601"}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

TEST_F(FloridaWdoTest, TheDocumentNumberIsTheLicenseeAndTheSetupFieldsFillTheirLines)
{
    PrintForm(AddFlorida());
    // These values come from the fixture's default setup, which AddFlorida leaves alone. Whole
    // texts are compared, so the joins count too: the first address has a blank after the street,
    // the second a comma and a blank.
    for (const wchar_t* text : {L"A-77", L"Sam Agent", L"4 Oak Road Shelbyville, IL 62565", L"Main Street Realty",
                                L"Dana Client", L"12 Elm Street, Springfield, IL 62701"})
        EXPECT_EQ(TimesDrawn(text), 1) << CString(text).ToUtf8();
}

struct NoticeCase {
    const char* name;
    const wchar_t* materials;
    bool inspection;
    bool treatment;
};

class FloridaNoticeTest : public FloridaWdoTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(FloridaNoticeTest, TheNoticeBoxesAnswerFromTheNoticeStepsMaterials)
{
    const int id = AddFlorida();
    // Rating and comments are emptied so that the materials are all the step offers for marking a
    // box.
    SetStep(id, 1, 13, L"", L"", GetParam().materials);
    PrintForm(id);
    const std::vector<double> marks = MarksAt();
    // 1.67 in. and 2.77 in. are the left edges of the inspection and treatment marks; each is
    // counted apart from the other.
    EXPECT_EQ(CountNear(marks, 1.67), GetParam().inspection ? 1 : 0);
    EXPECT_EQ(CountNear(marks, 2.77), GetParam().treatment ? 1 : 0);
}

// "Inspection and treatment;" marks treatment alone: the word is found inside a longer item, but a
// capital letter keeps "Inspection" from matching.
INSTANTIATE_TEST_SUITE_P(Cases, FloridaNoticeTest,
                         ::testing::Values(NoticeCase{"Both", L"Notice of inspection;Notice of treatment;", true, true},
                                           NoticeCase{"InspectionWithACapital", L"Notice of Inspection;", false, false},
                                           NoticeCase{"CapitalAndTreatment", L"Inspection and treatment;", false, true},
                                           NoticeCase{"None", L"", false, false}),
                         [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

TEST_F(FloridaWdoTest, AMissingStepPrintsNothingOfAnotherStep)
{
    // Both categories are shorter than the form reads. The five steps that exist must each be
    // drawn once; a lookup running past the first category's end into the second would draw
    // "<C1.0>" twice.
    PrintForm(AddFlorida({2, 3}));
    EXPECT_EQ(recorder->SheetCount(), 1);
    for (const std::wstring mark : {L"<C0.0>", L"<C0.1>", L"<C1.0>", L"<C1.1>", L"<C1.2>"})
        EXPECT_EQ(TimesDrawn(mark), 1) << CString(mark.c_str()).ToUtf8();
}

TEST_F(FloridaWdoTest, LongTextsOverlapNoOtherTextAndStayOnThePage)
{
    const int id = AddFlorida();
    std::wstring words;
    // Thirty times 15 characters gives 450 for each step, long enough to need wrapping.
    for (int i = 0; i < 30; ++i)
        words += L"termite damage ";
    for (int k : {0, 1, 2, 3})
        SetStep(id, 0, k, L"", words);
    // These steps also answer "Yes", so the long comments are printed together with marked boxes.
    for (int k : {1, 3, 5, 6, 8, 9, 11, 12, 15, 16})
        SetStep(id, 1, k, L"Yes", words);
    PrintForm(id);
    ASSERT_EQ(recorder->SheetCount(), 1);
    const std::vector<KitCall> texts = recorder->DrawnTexts();
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_LE(Inches(DrawnExtent(texts[i]).bottom), 11.0) << CString(texts[i].text.c_str()).ToUtf8();
        // Starts after i, so a pair is compared once and no text is compared with itself.
        for (size_t j = i + 1; j < texts.size(); ++j) {
            // The date is written on the signature line's blank.
            if (texts[j].text.find(L"Signature of Licensee") == 0 || texts[i].text.find(L"Signature of Licensee") == 0)
                continue;
            EXPECT_FALSE(TextsOverlap(texts[i], texts[j], 9))
                << CString(texts[i].text.c_str()).ToUtf8() << " / " << CString(texts[j].text.c_str()).ToUtf8();
        }
    }
}

// Whether a level rule drawn on the page runs through the text's lines.
bool RuleThrough(const std::vector<KitCall>& rules, const KitCall& text)
{
    // Uses the extent the text was drawn in rather than its rectangle, which may be larger than
    // the letters.
    const RECT extent = DrawnExtent(text);
    for (const KitCall& rule : rules) {
        // Takes level lines of two points only; sloping or upright lines and outlines of more
        // points are passed over.
        if (rule.points.size() != 2 || rule.points[0].y != rule.points[1].y)
            continue;
        const int y = rule.points[0].y;
        // A rule may be drawn from right to left, so its ends are put in order before they are
        // compared.
        const int left = std::min(rule.points[0].x, rule.points[1].x);
        const int right = std::max(rule.points[0].x, rule.points[1].x);
        // The comparisons are strict: with an extent from 300 to 340, a rule at 339 runs through
        // the text and one at 340 just touches its foot and is allowed. It must also overlap the
        // text sideways.
        if (y > extent.top && y < extent.bottom && left < extent.right && right > extent.left)
            return true;
    }
    return false;
}

struct EmptyFieldCase {
    const char* name;
    const wchar_t* column;  // the setup field left empty
    // Texts sharing a row with the emptied field, fixed captions and values alike; each must be
    // drawn as one whole text to be found.
    std::vector<std::wstring> labels;
};

class FloridaEmptyFieldTest : public FloridaWdoTest, public ::testing::WithParamInterface<EmptyFieldCase> {};

TEST_P(FloridaEmptyFieldTest, EachRuleStandsBelowItsRowWhateverIsEmpty)
{
    WriteOwner(L"Pat Inspector", L"Gulf Pest Control", L"9 Bay Road\r\nTampa, FL 33601", L"813-555-0100");
    const int id = AddFlorida();
    // A column name cannot be bound as a parameter, so it is joined into the statement; it comes
    // from the case table below, while the inspection's id is bound.
    RunSql(INSPECTION_DATABASE,
           L"UPDATE Inspection SET " + std::wstring(GetParam().column) + L" = '' WHERE InspectionID = ?", {id});
    PrintForm(id);
    const std::vector<KitCall> rules = recorder->CallsOf(KitCallKind::Polyline);
    // Drawn reports a failure when a label is absent, so a row that vanished with its value does
    // not pass unnoticed.
    for (const std::wstring& label : GetParam().labels)
        EXPECT_FALSE(RuleThrough(rules, Drawn(label))) << CString(label.c_str()).ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(Cases, FloridaEmptyFieldTest,
                         ::testing::Values(EmptyFieldCase{"LicenceNumber",
                                                          L"ClientsAgent",
                                                          {L"Licensee Name:", L"A-77", L"License Number:"}},
                                           EmptyFieldCase{"IdentificationCard",
                                                          L"RealEstateCompany",
                                                          {L"Inspector:", L"Pat Inspector", L"Inspection Date:",
                                                           L"3/5/2024", L"Identification Card No.:"}},
                                           EmptyFieldCase{"Requester", L"ClientName", {L"Requested By:"}}),
                         [](const ::testing::TestParamInfo<EmptyFieldCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FloridaWdoTest, LongSetupFieldsStayBeforeTheLabelsThatFollowThem)
{
    const int id = AddFlorida();
    const std::wstring name = L"Gulf Coast Termite and Pest Control Services of Greater Tampa Bay Incorporated";
    RunSql(INSPECTION_DATABASE,
           L"UPDATE Inspection SET InspectionNum = ?, ClientsAgent = ?, RealEstateCompany = ? WHERE InspectionID = ?",
           {CString(name.c_str()), CString(L"JB 123456789 0123"), CString(L"ID 0000000000123456789"), id});
    // Chosen before printing, so that the form's own fitting of the values and the later layout
    // check measure with the same fonts.
    UsePrinterFonts(*recorder);
    PrintForm(id);
    // The two captions must keep their places however long the value before them is; the value has
    // to give way, not the caption.
    EXPECT_NEAR(Inches(Drawn(L"License Number:").rect.left), 5.1, 0.005);
    EXPECT_NEAR(Inches(Drawn(L"Identification Card No.:").rect.left), 4.87, 0.005);
    EXPECT_THAT(LayoutFaults(*recorder), ::testing::IsEmpty());
    // A value set smaller still reads whole; one cut is said once.
    EXPECT_LE(MessageTexts().size(), 1u);
}

TEST_F(FloridaWdoTest, RowFoursRuleStandsBelowItsLabelWhenItsTextIsLeftOut)
{
    const int id = AddFlorida();
    std::wstring words;
    // 1350 characters in each of the four steps, three times the amount used in the overlap test,
    // so the rows run out of room.
    for (int i = 0; i < 90; ++i)
        words += L"termite damage ";
    for (int k : {0, 1, 2, 3})
        SetStep(id, 0, k, L"", words);
    PrintForm(id);
    const std::vector<KitCall> rules = recorder->CallsOf(KitCallKind::Polyline);
    // The captions are looked for even where the text beside them was left out, as the rule must
    // still clear the caption's own height.
    for (const wchar_t* label : {L"Specific Structures Inspected:", L"Structures on Property NOT Inspected:",
                                 L"Areas of Structure(s) NOT Inspected:", L"Reason NOT Inspected:"})
        EXPECT_FALSE(RuleThrough(rules, Drawn(label))) << CString(label).ToUtf8();
}

TEST_F(FloridaWdoTest, ATextTooLongForThePageIsCutAtAWordWithOneMessageAndTheFormStaysWhole)
{
    const int id = AddFlorida();
    std::wstring words;
    // 6000 characters, far more than the sheet has room for.
    for (int i = 0; i < 400; ++i)
        words += L"termite damage ";
    SetStep(id, 1, 15, L"", words);
    // The step after the overlong one shows that cutting the comments does not cost the form what
    // follows them.
    SetStep(id, 1, 16, L"", L"Title Company");
    PrintForm(id, 2);
    EXPECT_EQ(recorder->SheetCount(), 2);
    // Each copy prints what fits of the comments, cut at a word.
    ASSERT_EQ(TimesDrawnWithin(L"termite damage"), 2);
    for (const KitCall& call : recorder->DrawnTexts()) {
        if (call.text.find(L"termite damage") == std::wstring::npos)
            continue;
        EXPECT_LT(call.text.size(), words.size());
        // The drawn text plus a blank must begin the original. "termite damage termite" passes;
        // "termite dam" fails, because the original goes on with "a" there.
        EXPECT_EQ(words.compare(0, call.text.size() + 1, call.text + L" "), 0) << "cut at a word";
    }
    EXPECT_EQ(TimesDrawn(L"Title Company"), 2);
    EXPECT_EQ(TimesDrawn(L"DACS 13645, Rev. 02-04 (Obsoletes Previous Editions)"), 2);
    // Two copies were printed with the same cut, yet one message is expected for the job.
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{NoRoomMessage(L"COMMENTS").str()});
    for (const KitCall& call : recorder->DrawnTexts())
        EXPECT_LE(Inches(DrawnExtent(call).bottom), 11.0);
}

TEST(FloridaWdoTexts, EachLineHasTheFormsLength)
{
    const FloridaWdoTexts& t = FloridaTexts();
    // Lengths count characters, blanks included. The at() calls throw if a paragraph has lost a
    // line, which GoogleTest reports as a failure.
    const std::vector<std::pair<const wchar_t*, size_t>> lines = {
        {t.definition.at(0), 146}, {t.definition.at(1), 50},   {t.visibilityOpening, 93}, {t.visibilityFragment, 30},
        {t.visibility.at(0), 161}, {t.visibility.at(1), 115},  {t.damageSentence, 39},    {t.damageFragment, 99},
        {t.damageLine, 141},       {t.warningFragment, 17},    {t.warning.at(0), 117},    {t.warning.at(1), 100},
        {t.fungiFragment, 13},     {t.fungi.at(0), 141},       {t.fungi.at(1), 140},      {t.fungi.at(2), 135},
        {t.fungi.at(3), 134},      {t.noGuarantee.at(0), 114}, {t.noGuarantee.at(1), 93}, {t.noInterest.at(0), 143},
        {t.noInterest.at(1), 64}};
    for (const auto& [line, length] : lines)
        EXPECT_EQ(std::wcslen(line), length) << CString(line).ToUtf8();
    // Two lines each for five paragraphs and four for the fungi make 14. A line added to one of
    // them fails here, instead of going unmeasured by the table above.
    EXPECT_EQ(t.definition.size() + t.visibility.size() + t.warning.size() + t.fungi.size() + t.noGuarantee.size() +
                  t.noInterest.size(),
              14u);
}

}  // namespace
