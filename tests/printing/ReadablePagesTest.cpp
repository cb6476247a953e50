// Every printed report on the recording device with what real inspections
// put in their header fields: ordinary values that wrap, every field at its
// column's size, and every optional field blank. On every sheet no two drawn
// words overlap, no picture tag prints, no word crosses a rule, nothing but the footer lies in the
// footer's band, nothing lies outside the printable area, and every word of
// every header value the report prints is drawn, or its field is named in
// the one message that says a value was cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "datastore/OptionsTable.h"
#include "platform/printkit/FixedFontMeasure.h"
#include "tests/printing/PrintedReportFixture.h"
#include "tests/printing/ReportRunner.h"
#include "tests/support/OwnerRecord.h"

namespace {

// The height is also handed to the printer in the fixture's constructor; the width is only
// compared against here, so it has to match the width the recording device lays pages out for.
constexpr LONG kAreaWidth = 2400;
constexpr int kAreaHeight = 3150;

// A word as the recording device lays it out, in printer pixels.
struct Word {
    std::wstring text;
    // The right and bottom ends are exclusive: right is left plus the number of letters times the
    // letter width, so a word may end at exactly the area's width.
    RECT box;
    // Index of the recorded call that drew the word. Words of one call are not compared with each
    // other, so the index decides which pairs can count as overlapping.
    size_t call;
};

struct Rule {
    RECT line;  // from (left, top) to (right, bottom)
    // True when both ends have the same y; the checks handle any other line as a vertical one
    // standing at its left value.
    bool horizontal;
};

struct Sheet {
    std::vector<Word> words;
    std::vector<Rule> rules;
    std::vector<RECT> pictures;
};

// Places words by character index, as a fixed-width font would. With a letter height of 40 the
// width is 20, so a four-letter word starting at index 5 of a run at x 100 gets the box from 200
// to 280. Blanks before the word count towards its position.
void AddWords(const KitCall& call, size_t index, Sheet& sheet)
{
    const int height = FixedFontMeasure::CharacterHeight(call.font);
    // A height of 1 would halve to 0, and a box without width overlaps nothing, so the word would
    // slip past the checks; at least one pixel keeps it visible to them.
    const int width = std::max(1, height / 2);
    for (const TextLine& line : call.lines) {
        for (const TextRun& run : line.runs) {
            size_t start = 0;
            while (start < run.text.size()) {
                if (run.text[start] == L' ') {
                    ++start;
                    continue;
                }
                size_t end = run.text.find(L' ', start);
                if (end == std::wstring::npos)
                    end = run.text.size();
                const LONG left = run.x + LONG(start) * width;
                const LONG right = run.x + LONG(end) * width;
                sheet.words.push_back(
                    {run.text.substr(start, end - start), RECT{left, line.top, right, line.top + height}, index});
                start = end;
            }
        }
    }
}

// Rebuilds the pages from whatever the recorder holds now, so calls of an earlier run must be
// cleared first or pages with the same number would be merged. A sheet gets an entry as soon as
// any call names it, even when nothing on it is a word, rule or picture.
std::map<int, Sheet> SheetsOf(const RecordingDevice& recorder)
{
    std::map<int, Sheet> sheets;
    const std::vector<KitCall>& calls = recorder.Calls();
    for (size_t i = 0; i < calls.size(); ++i) {
        const KitCall& call = calls[i];
        // Number 0 stands for no sheet here, so such calls never reach a page check.
        if (call.sheet == 0)
            continue;
        Sheet& sheet = sheets[call.sheet];
        // Tested before the switch, so that a call which draws a picture is not also taken for
        // text or for a frame of rules, whatever its kind.
        if (IsPictureDrawing(call)) {
            sheet.pictures.push_back(call.rect);
            continue;
        }
        switch (call.kind) {
        case KitCallKind::DrawText:
            // With DT_CALCRECT the call only measures and draws nothing. Counting it would add
            // words that are not on the paper, which could then overlap the same text when it is
            // really drawn.
            if (!(call.flags & DT_CALCRECT))
                AddWords(call, i, sheet);
            break;
        case KitCallKind::ObjectLine:
            sheet.rules.push_back({call.rect, call.rect.top == call.rect.bottom});
            break;
        case KitCallKind::Rectangle:
        // A frame is split into its four edges, so text standing inside it is fine and only text
        // that meets an edge is reported.
        case KitCallKind::ObjectRectangle: {
            const RECT& r = call.rect;
            sheet.rules.push_back({RECT{r.left, r.top, r.right, r.top}, true});
            sheet.rules.push_back({RECT{r.left, r.bottom, r.right, r.bottom}, true});
            sheet.rules.push_back({RECT{r.left, r.top, r.left, r.bottom}, false});
            sheet.rules.push_back({RECT{r.right, r.top, r.right, r.bottom}, false});
            break;
        }
        case KitCallKind::Polyline:
            // Each pair of neighbouring points gives one rule, so four points give three; starting
            // at 1 means that an empty or single-point line gives none.
            for (size_t k = 1; k < call.points.size(); ++k) {
                const POINT a = call.points[k - 1], b = call.points[k];
                sheet.rules.push_back({RECT{a.x, a.y, b.x, b.y}, a.y == b.y});
            }
            break;
        default:
            break;
        }
    }
    return sheets;
}

// Intervals that merely touch do not overlap: for 0 to 10 and 10 to 20 the test is 10 > 10, which
// is false. An empty or reversed interval overlaps nothing, so the ends are expected in ascending
// order.
bool Overlap(LONG a1, LONG a2, LONG b1, LONG b2)
{
    return std::min(a2, b2) > std::max(a1, b1);
}

// QString turns the text into UTF-8, so accented letters such as those of the client's name
// survive in the failure messages, which take narrow strings.
std::string Narrow(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

// A header set: the values of the inspection's header fields.
struct HeaderSet {
    const char* name;
    InspectionRow row;
};

// Numbers the words so that each is distinct and a lost one can be told from its neighbours. The 4
// leaves room for a blank and three digits, which keeps the result shorter than length up to word
// 999. Repeated(L"Heating", 30) stops at "Heating1 Heating2 Heating3", 26 characters, because 26 +
// 7 + 4 is not below 30.
std::wstring Repeated(const std::wstring& word, size_t length)
{
    std::wstring text;
    for (int k = 1; text.size() + word.size() + 4 < length; ++k)
        text += (text.empty() ? L"" : L" ") + word + std::to_wstring(k);
    return text;
}

// The order is relied on: the tests below take front() as the ordinary set and back() as the blank
// one.
std::vector<HeaderSet> HeaderSets()
{
    InspectionRow ordinary;
    ordinary.number = L"2024-0815-LKS";
    ordinary.clientName = L"Zoë O'Brien-Søndergaard & François Müller-Eriksson (trustees)";
    ordinary.clientAddress = L"c/o Lakeside Property Management, 77 West Wilson Street, Suite 5B";
    ordinary.clientCSZ = L"Madison, WI 53703-2712";
    ordinary.clientsAgent = L"Renée \"Rae\" Johnson-Whitfield, ABR, CRS, Badger State Realty";
    // The line breaks make this one value of three lines; WordsOf splits at them as it does at
    // blanks.
    ordinary.dwellingAddress = L"Lakeview Terrace Condominiums\r\nBuilding C, Unit 412\r\n1450 Lake Shore Drive East";
    ordinary.dwellingCSZ = L"Madison, WI 53715";
    ordinary.realEstateCompany = L"Lakeside Home & Land Realty Partners of Greater Dane County";

    // Each field repeats a word of its own, so a word drawn for one field cannot stand in for a
    // missing word of another.
    InspectionRow full;
    full.number = Repeated(L"Number", 255);
    full.clientName = Repeated(L"Client", 255);
    full.clientAddress = Repeated(L"Street", 255);
    full.clientCSZ = Repeated(L"Town", 255);
    full.clientsAgent = Repeated(L"Agent", 255);
    full.dwellingAddress = Repeated(L"Dwelling", 255);
    full.dwellingCSZ = Repeated(L"City", 255);
    full.realEstateCompany = Repeated(L"Company", 255);

    // Only these five fields are emptied; the number, the client's name and the dwelling's address
    // stay as InspectionRow sets them.
    InspectionRow blank;
    blank.clientAddress.clear();
    blank.clientCSZ.clear();
    blank.clientsAgent.clear();
    blank.dwellingCSZ.clear();
    blank.realEstateCompany.clear();
    return {{"ordinary", ordinary}, {"full", full}, {"blank", blank}};
}

// The header fields, each with the label a cut message names it by.
enum Field { NUMBER, CLIENT, CLIENT_ADDRESS, CLIENT_CITY, AGENT, DWELLING, DWELLING_CITY, COMPANY };
// One bit for each of the eight fields, NUMBER as bit 0 to COMPANY as bit 7; a ninth field would
// need a wider mask.
constexpr unsigned kEveryField = 0xFF;
// Sets the bit at each field's position in the enum: NUMBER, CLIENT, DWELLING and DWELLING_CITY
// are bits 0, 1, 5 and 6, which gives 1 + 2 + 32 + 64 = 99.
constexpr unsigned Fields(std::initializer_list<Field> fields)
{
    unsigned mask = 0;
    for (Field f : fields)
        mask |= 1u << f;
    return mask;
}

struct HeaderField {
    Field field;
    std::wstring label;
    std::wstring value;
};

// An address and its city line share one label, so a message naming "Client Address" excuses both
// CLIENT_ADDRESS and CLIENT_CITY, and likewise for the dwelling.
std::vector<HeaderField> HeaderFields(const InspectionRow& row)
{
    return {{NUMBER, L"Doc #", row.number},
            {CLIENT, L"Client Name", row.clientName},
            {CLIENT_ADDRESS, L"Client Address", row.clientAddress},
            {CLIENT_CITY, L"Client Address", row.clientCSZ},
            {AGENT, L"Client's Agent", row.clientsAgent},
            {DWELLING, L"Dwelling Address", row.dwellingAddress},
            {DWELLING_CITY, L"Dwelling Address", row.dwellingCSZ},
            {COMPANY, L"Real Estate Company", row.realEstateCompany}};
}

// Splits at any white space, line breaks included. A blank value gives no words, so a blank field
// passes the drawn-or-named check without anything being looked up.
std::vector<std::wstring> WordsOf(const std::wstring& text)
{
    std::vector<std::wstring> words;
    std::wistringstream in(text);
    for (std::wstring word; in >> word;)
        words.push_back(word);
    return words;
}

// A test stores an inspection, prints it, and then lets the Expect methods read the recorder and
// the message list. Those methods look at the last run only because PrintReport clears the
// recorded calls; the messages are not cleared, so callers note their count before each print.
class ReadablePagesTest : public PrintedReportTest {
protected:
    ReadablePagesTest()
    {
        StoreOwnerRecord(L"Jo Smith", L"Smith Inspections", L"1 Main St\r\nSuite 2\r\nSpringfield", L"555-0100");
        ChoosePrinterOfHeight(kAreaHeight);
        // The logos of the starter set, as every device has them.
        WritePicture("Program Files/Velmora/Logos/Logo1.jpg", 360, 120);
        WritePicture("Program Files/Velmora/Logos/Logo2.jpg", 220, 80);
        // The picture that the Thermostat step's comment names in its tag.
        WritePicture("My Documents/gauge.jpg", 300, 200);
    }

    // Takes the row by value, so the caller's header set stays unchanged while the type and the
    // general comment are filled in. The general comment and the comments of the first and third
    // categories end in "furnished.", "tested." and "run."; AParagraphStandsClearOfWhatFollowsIt
    // finds the paragraphs by these words, so a change of wording here has to be made there too.
    int AddReportInspection(Report report, int docTypeID, InspectionRow row)
    {
        row.docTypeID = docTypeID;
        row.docType = DocTypeOf(report);
        row.generalComment = L"The house was occupied and furnished.";
        const int id = builder.AddInspection(row);
        const int first = AddCategory(id, L"1", L"Electrical",
                                      L"Only a representative number of switches and receptacles were tested.");
        for (const StepRow& step : NumberedSteps(1, 3, L"Serviceable."))
            AddStep(first, step);
        const int second = AddCategory(
            id, L"2", L"Heating, ventilation and air conditioning equipment and its ducts, vents and controls");
        // The long remark gives the report a step text that has to share the page with headers and
        // footers over many lines, and helps it reach the second sheet that the first test insists
        // on.
        StepRow furnace(L"01", L"Furnace", L"Poor", LongComment());
        furnace.majorSystem = L"Heating";
        AddStep(second, furnace);
        // ExpectReadable reports any drawn word containing "***" or "Path=", so this step checks
        // that the tag is taken out of the comment before its text is drawn.
        AddStep(second,
                StepRow(L"02", L"Thermostat", L"Good", L"Works. ***Path=\\My Documents\\gauge.jpg;Scaling=100***"));
        const int third = AddCategory(
            id, L"3", L"Plumbing supply, waste and vent piping, fixtures, faucets and the water heater's venting",
            L"Only a representative number of fixtures and faucets were run.");
        for (const StepRow& step : NumberedSteps(1, 2, L"Serviceable."))
            AddStep(third, step);
        return id;
    }

    // The report of the inspection on fresh sheets.
    void PrintReport(Report report, int id, bool continuous, bool borders = false)
    {
        // Without this the sheets of the previous run would be read together with those of this
        // one, since both number their pages alike.
        recorder->ClearCalls();
        PrintOptions& options = Options(id);
        options.continuous = continuous;
        options.printBorders = borders;
        RunReport(report, options);
    }

    // A hundred numbered sentences, close to 5000 characters in all.
    static std::wstring LongComment()
    {
        std::wstring text;
        for (int k = 1; k <= 100; ++k)
            text += L"Sentence " + std::to_wstring(k) + L" of the inspector's long remark on it. ";
        return text;
    }

    // The footer's band of a sheet begins at its footer text's rule (the
    // lowest rule a little above the text), else at the text itself; the
    // footer's own texts stand on the footer text's line.
    void ExpectFooterBandClear(const std::string& name, int number, const Sheet& sheet) const
    {
        // Only the first word of the footer text is searched for, so the text must hold at least
        // one word for front() to be valid.
        const std::wstring footer = WordsOf(GetOptions()->FooterText.str()).front();
        // The same word may also occur in the body, so the lowest one on the sheet is taken as the
        // footer's. A sheet without the word has no band to check.
        const Word* first = nullptr;
        for (const Word& w : sheet.words)
            if (w.text == footer && (!first || w.box.top > first->box.top))
                first = &w;
        if (!first)
            return;
        // With the text's top at 3000, horizontal rules from 2911 to 3000 count and the topmost of
        // them starts the band; a rule at 2910 is too far up to belong to the footer.
        LONG band = first->box.top;
        for (const Rule& r : sheet.rules)
            if (r.horizontal && r.line.top <= first->box.top && r.line.top > first->box.top - 90)
                band = std::min(band, r.line.top);
        // A word is at fault when it starts above the footer text's line and reaches below the
        // band's top. With the band at 2950 and the text at 3000, a word from 2930 to 2970 is
        // reported, while one ending at 2950 or starting at 3000 is not.
        for (const Word& w : sheet.words) {
            if (w.box.bottom <= band || w.box.top >= first->box.top)
                continue;
            ADD_FAILURE() << name << " sheet " << number << ": \"" << Narrow(w.text) << "\" in the footer's band";
        }
    }

    // The word checks share one count for each sheet and describe only the first five faults, so
    // that a badly laid out page does not flood the log. The increment stands last in each
    // condition, after the fault itself has been established; moved forward, it would count words
    // that have nothing wrong with them.
    void ExpectReadable(const std::string& name)
    {
        for (const auto& [number, sheet] : SheetsOf(*recorder)) {
            const std::string where = name + " sheet " + std::to_string(number);
            int faults = 0;
            for (size_t i = 0; i < sheet.words.size(); ++i) {
                const Word& a = sheet.words[i];
                // Starting at i + 1 compares each pair once. Two words collide only when their
                // boxes overlap both across and down the page.
                for (size_t j = i + 1; j < sheet.words.size(); ++j) {
                    const Word& b = sheet.words[j];
                    if (a.call != b.call && Overlap(a.box.left, a.box.right, b.box.left, b.box.right) &&
                        Overlap(a.box.top, a.box.bottom, b.box.top, b.box.bottom) && ++faults <= 5)
                        ADD_FAILURE() << where << ": \"" << Narrow(a.text) << "\" over \"" << Narrow(b.text) << "\"";
                }
                // A rule crosses a word where it passes through its letters,
                // not through the room above or below them that a pixel's
                // rounding may give it.
                const LONG inset = (a.box.bottom - a.box.top) / 5;
                for (const Rule& r : sheet.rules) {
                    // For a word from 100 to 140 the inset is 8, so a horizontal rule crosses it
                    // from 109 to 131. A vertical rule has no such allowance: it crosses anywhere
                    // strictly between the word's left and right ends, and may stand on either of
                    // them.
                    const bool crosses = r.horizontal
                                             ? Overlap(a.box.left, a.box.right, r.line.left, r.line.right) &&
                                                   r.line.top > a.box.top + inset && r.line.top < a.box.bottom - inset
                                             : Overlap(a.box.top, a.box.bottom, std::min(r.line.top, r.line.bottom),
                                                       std::max(r.line.top, r.line.bottom)) &&
                                                   r.line.left > a.box.left && r.line.left < a.box.right;
                    if (crosses && ++faults <= 5)
                        ADD_FAILURE() << where << ": a rule crosses \"" << Narrow(a.text) << "\"";
                }
                if ((a.text.find(L"***") != std::wstring::npos || a.text.find(L"Path=") != std::wstring::npos) &&
                    ++faults <= 5)
                    ADD_FAILURE() << where << ": a picture tag printed: \"" << Narrow(a.text) << "\"";
                // A word's right and bottom are exclusive, so 2400 and 3150 themselves are still
                // inside.
                if ((a.box.left < 0 || a.box.right > kAreaWidth || a.box.top < 0 || a.box.bottom > kAreaHeight) &&
                    ++faults <= 5)
                    ADD_FAILURE() << where << ": \"" << Narrow(a.text) << "\" outside the printable area";
            }
            // A rule's coordinates are pixels it is drawn on, and the last pixel across is 2399,
            // so the comparison is strict here, unlike that for words and pictures.
            for (const Rule& r : sheet.rules)
                EXPECT_TRUE(std::max(r.line.left, r.line.right) < kAreaWidth &&
                            std::max(r.line.top, r.line.bottom) < kAreaHeight)
                    << where << ": a rule on or past the printable area's edge";
            for (const RECT& p : sheet.pictures)
                EXPECT_TRUE(p.left >= 0 && p.top >= 0 && p.right <= kAreaWidth && p.bottom <= kAreaHeight)
                    << where << ": a picture outside the printable area";
            // Fails only beyond five faults, to give the total where the single reports stopped.
            EXPECT_LE(faults, 5) << where << ": " << faults << " faults in all";
            ExpectFooterBandClear(name, number, sheet);
        }
    }

    // Every field the report prints is drawn whole, or named in the one
    // message that says values were cut.
    void ExpectHeaderWordsDrawnOrNamed(const std::string& name, const InspectionRow& row, unsigned printed,
                                       size_t messagesBefore)
    {
        // Words of all sheets go into one set, so a header value counts as drawn wherever it
        // stands. The match is exact, punctuation included, so a word broken in two counts as
        // missing.
        std::set<std::wstring> drawn;
        for (const auto& [number, sheet] : SheetsOf(*recorder))
            for (const Word& w : sheet.words)
                drawn.insert(w.text);
        const std::vector<RecordedMessage> messages = ui.Messages();
        EXPECT_LE(messages.size(), messagesBefore + 1) << name;
        // The last message is read only when this run added one; otherwise a message left by an
        // earlier run could excuse fields that this run lost.
        const std::wstring said = messages.size() > messagesBefore ? messages.back().text.str() : std::wstring();
        for (const HeaderField& f : HeaderFields(row)) {
            if (!(printed & (1u << f.field)) || said.find(f.label) != std::wstring::npos)
                continue;
            for (const std::wstring& w : WordsOf(f.value))
                EXPECT_TRUE(drawn.count(w) > 0)
                    << name << ": \"" << Narrow(w) << "\" of " << Narrow(f.label) << " neither drawn nor named as cut";
        }
    }
};

// Eight reports with three header sets make 24 inspections, each printed with and without
// continuous pages, 48 runs in all.
TEST_F(ReadablePagesTest, EveryReportPrintsItsHeaderFieldsWholeAndClearOfOneAnother)
{
    const struct {
        const char* name;
        Report report;
        int docTypeID;
        // The header fields the report prints.
        unsigned fields;
    } reports[] = {
        {"four columns", Report::General, 1, kEveryField},
        {"three columns", Report::General, 2, kEveryField},
        {"two columns", Report::General, 3, kEveryField},
        {"French", Report::General, 4, kEveryField},
        {"franchise", Report::Franchise, 5, kEveryField},
        {"rated", Report::Rated, 10, Fields({NUMBER, CLIENT, CLIENT_ADDRESS, DWELLING, DWELLING_CITY})},
        {"summary", Report::Summary, 3, Fields({NUMBER, CLIENT, DWELLING, DWELLING_CITY})},
        {"major systems", Report::MajorSystems, 3, Fields({NUMBER, CLIENT, DWELLING, DWELLING_CITY})},
    };
    for (const HeaderSet& set : HeaderSets()) {
        for (const auto& r : reports) {
            const int id = AddReportInspection(r.report, r.docTypeID, set.row);
            for (const bool continuous : {false, true}) {
                const std::string name = std::string(r.name) + ", " + set.name + (continuous ? ", continuous" : "");
                // Has to be taken before printing, as it is what separates this run's message from
                // the older ones.
                const size_t messagesBefore = ui.Messages().size();
                PrintReport(r.report, id, continuous);
                // A run that recorded no sheets would pass ExpectReadable, whose loop would have
                // nothing to visit; this assertion stops the test instead.
                ASSERT_GT(recorder->SheetCount(), 1) << name;
                ExpectReadable(name);
                ExpectHeaderWordsDrawnOrNamed(name, set.row, r.fields, messagesBefore);
            }
        }
    }
}

// The rated report's front pages with one long value at a time, among the
// header fields and the general conditions the introduction prints: what no
// longer fits above the footer goes on on a further sheet, below the header,
// and every sheet stays readable; nothing is left out.
TEST_F(ReadablePagesTest, TheRatedFrontPagesGoOnOnAFurtherSheetWhateverAValueTakes)
{
    const std::wstring value = Repeated(L"Long", 255);
    const InspectionRow ordinary = HeaderSets().front().row;
    // Both helpers return functions of the same signature, so header fields and general conditions
    // can share one table. The member pointer is captured by copy because it is a parameter that
    // ends with the call, while value outlives the table and may be captured by reference.
    const auto field = [&](std::wstring InspectionRow::*member) {
        return [&value, member](InspectionRow& row, std::wstring&) { row.*member = value; };
    };
    // Only records which title is to be long; the value itself is put in when the steps are added
    // below.
    const auto condition = [&](const wchar_t* title) {
        return [&value, title](InspectionRow&, std::wstring& step) { step = title; };
    };
    const struct {
        const char* name;
        std::function<void(InspectionRow&, std::wstring&)> lengthen;
    } cases[] = {
        {"client", field(&InspectionRow::clientName)},
        {"client address", field(&InspectionRow::clientAddress)},
        {"dwelling", field(&InspectionRow::dwellingAddress)},
        {"dwelling city", field(&InspectionRow::dwellingCSZ)},
        {"number", field(&InspectionRow::number)},
        {"description", condition(L"Description")},
        {"age", condition(L"Reported/ Estimated Age")},
        {"people", condition(L"People Present")},
        {"status", condition(L"Status")},
        {"temperature", condition(L"Approx. Temperature")},
        {"weather", condition(L"Weather/ Conditions")},
    };
    // These must match the titles in the table above letter for letter, since the long value goes
    // to the step whose title equals longStep. In the header cases longStep stays empty, equals
    // none of them, and every condition keeps its short text.
    const wchar_t* const conditions[] = {L"Description", L"Reported/ Estimated Age", L"People Present",
                                         L"Status",      L"Approx. Temperature",     L"Weather/ Conditions"};
    for (const auto& c : cases) {
        InspectionRow row = ordinary;
        std::wstring longStep;
        c.lengthen(row, longStep);
        const int id = AddReportInspection(Report::Rated, 10, row);
        const int general = AddCategory(id, L"0", L"GENERAL CONDITIONS");
        for (const wchar_t* title : conditions)
            AddStep(general, StepRow(L"01", title, L"", title == longStep ? value : L"As found on the day."));
        for (const bool continuous : {false, true}) {
            const std::string name = std::string("rated, long ") + c.name + (continuous ? ", continuous" : "");
            const size_t messagesBefore = ui.Messages().size();
            PrintReport(Report::Rated, id, continuous);
            ExpectReadable(name);
            ExpectHeaderWordsDrawnOrNamed(name, row, Fields({NUMBER, CLIENT, CLIENT_ADDRESS, DWELLING, DWELLING_CITY}),
                                          messagesBefore);
            // The conditions are not header fields, so ExpectHeaderWordsDrawnOrNamed does not
            // cover them. The value ends in "Long36 Long37", and its last 12 characters, "ong36
            // Long37", are missing from the sheets if the value was cut short.
            if (!longStep.empty()) {
                EXPECT_GT(SheetWithin(value.substr(value.size() - 12)), 0) << name << ": the value's end";
            }
            // The last words of the introduction and of the limitations.
            EXPECT_GT(SheetWithin(L"not to the franchisor."), 0) << name;
            // The additional comments must start on a later sheet than the one holding the
            // introduction's last words, however far a long value pushes the introduction.
            EXPECT_GT(SheetOf(L"ADDITIONAL COMMENTS"), SheetWithin(L"not to the franchisor.")) << name;
        }
    }
}

// A rated body page's footer names its category on one line, whatever the
// title's length: a long one is cut at a word, with its page number, and
// named in the message that says values were cut; a header title that wraps
// leaves its page's body that much less room.
TEST_F(ReadablePagesTest, TheRatedFooterKeepsTheCategoryToOneLine)
{
    InspectionRow row = HeaderSets().front().row;
    row.docTypeID = 10;
    row.docType = DocTypeOf(Report::Rated);
    // The titles come out at 26, 53 and 250 characters; the first is expected to fit the footer
    // whole and the other two to be cut.
    for (const size_t length : {size_t(30), size_t(64), size_t(255)}) {
        const std::wstring title = Repeated(L"Heating", length);
        const int id = builder.AddInspection(row);
        const int category = AddCategory(id, L"4", title);
        // Sixty steps spread the one category over several sheets, so its label is found in more
        // than one footer.
        for (const StepRow& step : NumberedSteps(1, 60, L"Serviceable and working on the day of the inspection."))
            AddStep(category, step);
        for (const bool continuous : {false, true}) {
            const std::string name = std::to_string(length) + (continuous ? ", continuous" : "");
            const size_t messagesBefore = ui.Messages().size();
            PrintReport(Report::Rated, id, continuous);
            ExpectReadable(name);
            int labels = 0;
            // A footer label is told from other drawn texts by starting with the title's first
            // word and also containing ".1"; rfind with position 0 is a test for the start of the
            // text. The titles have no dot, so the category's bare title is passed over.
            for (const KitCall& call : recorder->DrawnTexts()) {
                if (call.text.find(L".1") == std::wstring::npos || call.text.rfind(L"Heating1", 0) != 0)
                    continue;
                ++labels;
                EXPECT_EQ(call.lines.size(), 1u) << name << ": " << Narrow(call.text);
                // What stands before the last ": " is the title as shown, and it must be the
                // beginning of the full title. Without that separator the whole text is kept and
                // the comparison fails, because the title has no dot.
                std::wstring shown = call.text.substr(0, call.text.rfind(L": "));
                EXPECT_EQ(title.rfind(shown, 0), 0u) << name << ": " << Narrow(call.text);
            }
            // Guards the loop above, which would pass without checking anything if no label had
            // been recognised.
            EXPECT_GT(labels, 1) << name;
            const std::vector<RecordedMessage> messages = ui.Messages();
            // The count is compared first, so back() is not called on an empty list and an earlier
            // run's message is not taken for this one's.
            const bool cut = messages.size() > messagesBefore &&
                             messages.back().text.str().find(L"Category title") != std::wstring::npos;
            EXPECT_EQ(cut, length > 30) << name;
        }
    }
}

// Wide and tall pictures in every place a report prints one (the house
// photo, a category's picture beside its title, a step's own picture and the
// pictures tagged in its comment) keep inside the printable area and clear
// of every rule, the border's included, with borders on and off.
TEST_F(ReadablePagesTest, PicturesKeepInsideTheBordersAndThePrintableArea)
{
    // The wide picture is broader than the 2400 pixel area and so cannot be drawn at its own size.
    WritePicture("My Documents/wide.jpg", 4000, 800);
    WritePicture("My Documents/tall.jpg", 1200, 2400);
    const std::wstring wide = L" ***Path=\\My Documents\\wide.jpg;Scaling=100***";
    const std::wstring tall = L" ***Path=\\My Documents\\tall.jpg;Scaling=100***";
    const struct {
        const char* name;
        Report report;
        int docTypeID;
    } reports[] = {
        {"four columns", Report::General, 1}, {"three columns", Report::General, 2},
        {"two columns", Report::General, 3},  {"French", Report::General, 4},
        {"franchise", Report::Franchise, 5},  {"rated", Report::Rated, 10},
    };
    for (const auto& r : reports) {
        InspectionRow row;
        row.docTypeID = r.docTypeID;
        row.docType = DocTypeOf(r.report);
        row.generalComment = L"Seen from the street." + wide;
        const int id = builder.AddInspection(row);
        const int roof = AddCategory(id, L"1", L"Roof", L"Viewed from the ground." + wide);
        StepRow own(L"01", L"Covering", L"Poor", L"Worn.");
        // The step's own picture is given as a bare path, while the pictures in comments are given
        // as tags inside the text.
        own.picture = L"\\My Documents\\wide.jpg";
        AddStep(roof, own);
        AddStep(roof, StepRow(L"02", L"Gutters", L"Poor", L"Sagging." + wide));
        AddStep(roof, StepRow(L"03", L"Flashing", L"Poor", L"Loose." + tall));
        // The same inspection is printed four times, once for each pairing of borders and
        // continuous pages.
        for (const bool borders : {false, true}) {
            for (const bool continuous : {false, true}) {
                const std::string name =
                    std::string(r.name) + (borders ? ", borders" : "") + (continuous ? ", continuous" : "");
                PrintReport(r.report, id, continuous, borders);
                int drawn = 0;
                for (const auto& [number, sheet] : SheetsOf(*recorder)) {
                    for (const RECT& p : sheet.pictures) {
                        ++drawn;
                        const std::string where = name + " sheet " + std::to_string(number);
                        EXPECT_TRUE(p.left >= 0 && p.top >= 0 && p.right <= kAreaWidth && p.bottom <= kAreaHeight)
                            << where << ": a picture outside the printable area";
                        // A rule is drawn a few pixels wide about its line: a
                        // picture keeps that clear of a border, and may stand
                        // on a rule below it (a category's picture beside its title).
                        constexpr LONG kHalfRule = 3;
                        for (const Rule& rule : sheet.rules) {
                            const RECT& l = rule.line;
                            // For a picture from 100 to 500 down the page, a horizontal rule is at
                            // fault from 104 to 496, so it may lie up to 3 pixels inside an edge.
                            // Upright rules are held to the opposite: for a picture from 200 to
                            // 800 across, one is at fault from 198 to 802, which includes 2 pixels
                            // outside either edge.
                            const bool crosses =
                                rule.horizontal
                                    ? l.top > p.top + kHalfRule && l.top < p.bottom - kHalfRule &&
                                          Overlap(p.left, p.right, std::min(l.left, l.right), std::max(l.left, l.right))
                                    : l.left > p.left - kHalfRule && l.left < p.right + kHalfRule &&
                                          Overlap(p.top, p.bottom, std::min(l.top, l.bottom),
                                                  std::max(l.top, l.bottom));
                            EXPECT_FALSE(crosses) << where << ": a rule through a picture at (" << p.left << ", "
                                                  << p.top << ", " << p.right << ", " << p.bottom << ")";
                        }
                    }
                }
                // The franchise report prints no step rows, so no step's own picture.
                EXPECT_GE(drawn, 2) << name;
            }
        }
    }
}

// A paragraph of the general report (the general information, a category's
// comment) keeps a tenth of an inch free below its last line: the rule of
// the title or the column headings that follow stand clear of its letters.
TEST_F(ReadablePagesTest, AParagraphStandsClearOfWhatFollowsIt)
{
    const InspectionRow row = HeaderSets().back().row;
    for (const int docTypeID : {1, 2, 3}) {
        const int id = AddReportInspection(Report::General, docTypeID, row);
        for (const bool continuous : {false, true}) {
            PrintOptions& options = Options(id);
            options.continuous = continuous;
            recorder->ClearCalls();
            RunReport(Report::General, options);
            const std::string name = std::to_string(docTypeID) + (continuous ? " continuous" : "");
            int checked = 0;
            for (const auto& [number, sheet] : SheetsOf(*recorder)) {
                // Looks for the three words that end the paragraphs AddReportInspection stores,
                // and measures from each to the nearest thing below it, anywhere across the sheet.
                for (const Word& last : sheet.words) {
                    if (last.text != L"furnished." && last.text != L"tested." && last.text != L"run.")
                        continue;
                    // Starting from the area's height measures a paragraph that is last on its
                    // sheet against the bottom edge.
                    LONG below = kAreaHeight;
                    for (const Word& w : sheet.words)
                        if (w.box.top >= last.box.bottom)
                            below = std::min(below, w.box.top);
                    // Rules are taken from the word's top rather than its bottom, so one running
                    // through the letters counts as well: for a word from 1000 to 1040 a rule at
                    // 1030 gives a gap of -10 and fails.
                    for (const Rule& r : sheet.rules)
                        if (r.horizontal && r.line.top >= last.box.top)
                            below = std::min(below, r.line.top);
                    EXPECT_GE(below - last.box.bottom, 27) << name << ": after \"" << Narrow(last.text) << "\"";
                    ++checked;
                }
            }
            // One hit for each of the three paragraphs. A lower count means a paragraph's last
            // word was not drawn as expected, a higher one that it was drawn more than once.
            EXPECT_EQ(checked, 3) << name;
        }
    }
}

}  // namespace
