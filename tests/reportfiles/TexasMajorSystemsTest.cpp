// The Texas item list: the general information on the cover page, the
// form's major systems and items, the item marks and the sub-items.
#include <gtest/gtest.h>

#include "reportfiles/ReportKinds.h"
#include "reportfiles/TexasItems.h"
#include "reportfiles/TexasMajorSystemsRTFFile.h"
#include "reportfiles/TexasMarks.h"
#include "tests/reportfiles/TexasReportFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Checks the Texas item list, in which a step's major system, such as "1A-Slab*", decides where it
// is printed and not its category. AddItemsCase() stores steps out of order, Items() writes and
// parses the report, and the tests then compare raw RTF and visible text. Steps of section 0 go to
// the cover page; the others are grouped by section and item letter, with one mark for the whole
// item. The functions behind this grouping and marking are tested on their own, without a
// database.
class TexasMajorSystemsTest : public TexasReportTest {
protected:
    // General information, an item with two sub-items, an item whose
    // further step says nothing, an item named by a step title, and a step
    // of no form section; one category marked not present. The major
    // systems sort "0-…", "1A-Foundation", "1A-Piers*", "1A-Slab*", "1B-…",
    // "2A", "2A-Breakers", "Other".
    void AddItemsCase()
    {
        AddTexasInspection(44);
        AddCategory(10, 44, 1, "General");
        Step(10, L"0.1", L"Weather", L"", L"Sunny {day}", L"0-Weather");
        // Without a comment the materials alone are enough to print the line "Present at
        // Inspection -  Buyer." The name comes from the major system, not from the title "People".
        Step(10, L"0.2", L"People", L"", L"", L"0-Present at Inspection", L"Buyer;");
        Step(10, L"0.3", L"Occupancy", L"Omit", L"OMITTED GENERAL", L"0-Occupancy");
        // The category is marked not present, yet its steps are still expected: the list follows
        // the major systems.
        AddCategory(20, 44, 2, "Structure", "", true);
        // Added before Foundation although it sorts after it. With no comment and no materials it
        // must not be named under item B.
        Step(20, L"1.05", L"Gutters", L"", L"", L"1B-Gutters");
        Step(20, L"1.01", L"Foundation", L"I Inspected", L"Slab {cracks}", L"1A-Foundation", L"Slab;");
        Step(20, L"1.02", L"Slab", L"R Repair", L"Crack", L"1A-Slab*");
        // Piers has the higher step number but sorts before Slab, so it becomes A2 and Slab A3.
        Step(20, L"1.03", L"Piers", L"NI Not Inspected", L"Not seen", L"1A-Piers*");
        Step(20, L"1.04", L"Drainage", L"NI Not Inspected", L"Blocked", L"1B-Drainage");
        AddCategory(30, 44, 3, "Electrical");
        // Stored before "2A", which sorts first and opens the item. Neither step has a text, so
        // the item keeps its caption and an empty comment, and neither name is printed.
        Step(30, L"2.02", L"Breakers", L"NP Not Present", L"", L"2A-Breakers");
        Step(30, L"2.01", L"Panel", L"NP Not Present", L"", L"2A");
        AddCategory(40, 44, 4, "Extras");
        // "Other" is cut like any major system: section "O", item "t". That is why the row is
        // lettered "t" and has a blank heading. Without a hyphen there is no name in it, so the
        // step's title "Gizmo" is used.
        Step(40, L"9.01", L"Gizmo", L"C Comment", L"Odd {thing}", L"Other");
    }

    std::string Items()
    {
        CTexasMajorSystemsRTFFile writer;
        return Run(writer, 44, RTF_KIND_MAJOR_SYSTEMS, "Items.rtf", L"Typed {title}");
    }
};

TEST_F(TexasMajorSystemsTest, TheCoverPageHoldsTheGeneralInformationThenTheSystemsFollow)
{
    AddItemsCase();
    const std::string rtf = Items();
    // The general lines follow the major system too: "0-Present at Inspection" comes before
    // "0-Weather", although Weather has the lower step number. Sub-items take the item's letter
    // and count on from 2.
    ExpectInOrder({L"PROPERTY INSPECTION REPORT\tFile #:T/44", L"Prepared For:|Jo {Client}|",
                   L"Concerning:|12 Elm St  Springfield, IL|", L"This property inspection report is written",
                   L"\tADDITIONAL INFORMATION PROVIDED BY INSPECTOR\n\n", L"General \u00E9 notes",
                   L"Present at Inspection -  Buyer.  \n\n", L"Weather -  Sunny {day}\n\n",
                   L"This report is not complete", L"I. STRUCTURAL SYSTEMS", L"|A\n|Foundations \n", L"Foundation -  ",
                   L"Slab {cracks}", L"|A2\n|Piers*\nComments: \nNot seen", L"|A3\n|Slab*\n",
                   L"|B\n|Grading and Drainage \nComments: \nDrainage -  Blocked", L"II. ELECTRICAL SYSTEMS",
                   L"|A\n|Service Entrance and Panels \nComments: \n", L"|t\n| \nGizmo -  Odd {thing}"});
    // The general comment's paragraph ends before the general information.
    EXPECT_TRUE(check.HasText(L"Scaling=100*** end \nPresent at Inspection -  "));
    // "Panel -" has its dash because the form's own caption contains the word "Panels".
    for (const wchar_t* absent : {L"OMITTED", L"Typed", L"Legal text", L"Gutters", L"Breakers", L"Panel -"})
        EXPECT_FALSE(check.HasText(absent)) << CString(absent).ToUtf8();
    // Sections I, II and "Other" give three system pages, hence three column headings and three
    // headers, one after \sect\sectd and two without. The six item rows are A, A2, A3, B, II's A
    // and "t". Foundation itself is rated "I Inspected", so the repair in its row comes from Slab;
    // Slab's own row is the second one with that mark.
    const std::vector<std::pair<std::string, int>> counts = {
        {"This report is not complete", 1},
        {"\\pard\\sect\\sectd\\linex0\\endnhere{\\header ", 1},
        {"\\pard\\linex0\\endnhere{\\header ", 2},
        {"\\pard\\sect\\sbknone\\linex0\\endnhere", 1},
        {"I\\cell  NI\\cell NP\\cell R\\cell" + std::string(39, ' ') + "Inspection Item\\cell }", 3},
        {"{\\b\\fs24\\fi1400 I. STRUCTURAL SYSTEMS\\par}", 1},
        {"{\\b\\fs24\\fi1400 \\par}", 1},
        {"{\\cs17\\b\\fs20 Smith \\{Inspections\\}} \\par ", 1},
        {"\\tab\\fs20 File #:T/44} \\par}", 1},
        {"Page 1 of ___\\b0 }", 1},
        {"\\adjustright\\fs20{\\b Prepared For:}", 1},
        {"\\b Weather -  \\b0 Sunny \\{day\\}\\par\\par \\b0 ", 1},
        // The item's boxes: Foundation, Slab and Piers hold a repair.
        {"{X\\cell \\cell \\cell \\cell \\cell \\cell X\\cell }", 2},
        {"{\\cell \\cell X\\cell \\cell \\cell \\cell \\cell }", 1},
        {"{\\cell \\cell \\cell \\cell X\\cell\\cell \\cell }", 1},
        {"\\trowd \\trgaph108\\trleft-108\\cellx1710\\cellx2200\\cellx9810", 6},
        {"{\\cell}{\\b A2\\par\\cell\\ql Piers*\\par \\b0 \\i Comments: \\i0 \\par \\b0 Not seen\\par\\par ", 1},
        {"{\\cell}{\\b A3\\par\\cell\\ql Slab*\\par \\i Comments: \\i0 \\par Crack\\par\\par \\b0 ", 1},
        {"{\\cell}{\\b B\\par\\cell\\ql Grading and Drainage \\par\\b0 \\i Comments: \\i0 \\par "
         "\\b Drainage -  \\b0 Blocked\\par\\par \\par\\cell\\row}",
         1},
        {"{\\cell}{\\b A\\par\\cell\\ql Service Entrance and Panels \\par\\b0 \\i Comments: \\i0 \\par "
         "\\b0 \\par\\par \\par\\cell\\row}",
         1},
        {"{\\cell}{\\b t\\par\\cell\\ql  \\par \\b Gizmo -  \\b0 Odd \\{thing\\}\\par\\par \\par\\cell\\row}"
         "\\pard\\nowidctlpar\\widctlpar\\adjustright{\\fs8\\cgrid0\\par}}",
         1},
        // The first system's page keeps the items' footer across its continuous break.
        {"{\\fs18 Footer text\\par }", 4},
    };
    for (const auto& [fragment, count] : counts)
        EXPECT_EQ(CountOf(rtf, fragment), count) << fragment;
    // The fragment runs from the form's caption into the first step's name, which proves that
    // nothing stands between them. Sub-items have the plain "Comments:" instead, so the long
    // caption appears once.
    EXPECT_EQ(CountOf(rtf,
                      "Foundations \\par\\b0 \\i (If all crawl spaces are not inspected, provide an explanation) "
                      "\\par Comments (An opinion on performance is mandatory.): \\i0 \\par \\b Foundation -  \\b0 "),
              1);
}

TEST_F(TexasMajorSystemsTest, SectionBreaksBetweenSystemsFollowTheOption)
{
    AddItemsCase();
    // Has to be set before Items() writes the report. All three headers then follow \sect\sectd,
    // where the default gives one with it and two without.
    SetOption("YesNo35", "-1");  // SectionBreakBetweenCategories
    const std::string rtf = Items();
    EXPECT_EQ(CountOf(rtf, "\\pard\\sect\\sectd\\linex0\\endnhere{\\header "), 3);
    EXPECT_EQ(CountOf(rtf, "\\pard\\linex0\\endnhere"), 0);
}

// The name becomes the test's name, so it may hold only letters, digits and underscores and must
// be unique.
struct OnlyCase {
    const char* name;
    std::vector<std::pair<const wchar_t*, const wchar_t*>> steps;  // major system, rating
    std::wstring lastText;
};

void PrintTo(const OnlyCase& c, std::ostream* os)
{
    *os << c.name;
}

class TexasItemsEndTest : public TexasMajorSystemsTest, public ::testing::WithParamInterface<OnlyCase> {};

// A file without an open item row is still one document.
TEST_P(TexasItemsEndTest, CoverPageAloneOrWithGeneralInformation)
{
    AddTexasInspection(44);
    AddCategory(10, 44, 1, "General");
    int number = 0;
    // Counting up first gives the steps 0.1, 0.2 and so on. The pointer from GetString() belongs
    // to a temporary that lives until the whole call to Step is done.
    for (const auto& [system, rating] : GetParam().steps)
        Step(10, FormatString(L"0.%d", ++number).GetString(), L"Step", rating, L"Said", system);
    const std::string rtf = Items();
    EXPECT_TRUE(check.HasText(L"Prepared For:"));
    EXPECT_FALSE(check.HasText(L"Report Identification"));
    // No row end anywhere means that no item table was begun.
    EXPECT_EQ(CountOf(rtf, "\\row}"), 0);
    EXPECT_NE(check.text.rfind(GetParam().lastText), std::wstring::npos);
}

// An omitted step opens no page, even when its major system is on the form. Section 0 adds lines
// to the cover page whether the step is rated or not, so "0-Yard" with the comment "Said" gives
// "Yard -  Said".
INSTANTIATE_TEST_SUITE_P(
    Cases, TexasItemsEndTest,
    ::testing::Values(OnlyCase{"NoSteps", {}, L"General \u00E9 notes"},
                      OnlyCase{"OmitOnly", {{L"1A-Foundation", L"Omit"}}, L"General \u00E9 notes"},
                      OnlyCase{"GeneralOnly", {{L"0-Weather", L""}, {L"0-Yard", L"I Inspected"}}, L"Yard -  Said"}),
    [](const auto& info) { return std::string(info.param.name); });

// The ratings are those of one item's steps, in order. The expected marks keep their trailing
// blank, since MarksOfRating marks nothing for a bare "NI".
struct ItemMarkCase {
    std::vector<CString> ratings;
    const wchar_t* mark;
};

class ItemMarkTest : public ::testing::TestWithParam<ItemMarkCase> {};

TEST_P(ItemMarkTest, OneMarkForTheWholeItem)
{
    EXPECT_EQ(ItemMarkOfRatings(GetParam().ratings).str(), GetParam().mark);
}

// The first rating that begins with "R " wins and is returned whole: "R Leak", not "R Crack", even
// after an NI. "NI " or "NP " results only when every rating has it. A mixture, an empty rating,
// or "NP" without its blank makes the item "I ".
INSTANTIATE_TEST_SUITE_P(Ratings, ItemMarkTest,
                         ::testing::Values(ItemMarkCase{{L"NI Not Inspected", L"NI Locked"}, L"NI "},
                                           ItemMarkCase{{L"NP Not Present", L"NP"}, L"I "},
                                           ItemMarkCase{{L"NP a", L"NP b"}, L"NP "},
                                           ItemMarkCase{{L"NI Not Inspected", L"NP Not Present"}, L"I "},
                                           ItemMarkCase{{L"NI Not Inspected", L""}, L"I "},
                                           ItemMarkCase{{L"I Inspected", L"R Leak", L"R Crack"}, L"R Leak"},
                                           ItemMarkCase{{L"NI Not Inspected", L"R Leak"}, L"R Leak"},
                                           ItemMarkCase{{L"C Comment"}, L"I "}),
                         [](const auto& info) { return CaseName(info.param.ratings); });

TEST(TexasItemsTest, KeysNamesHeadingsAndTheFormsCaptions)
{
    // The first character is the section and the second the item; a missing second one gives an
    // empty key. The name is all that follows the first hyphen, so "1A-Slab-on-grade*" keeps its
    // later hyphens and its star.
    EXPECT_EQ(SectionKeyOf(L"1A-Foundation").str(), L"1");
    EXPECT_EQ(ItemKeyOf(L"1A-Foundation").str(), L"A");
    EXPECT_EQ(ItemKeyOf(L"1").str(), L"");
    EXPECT_EQ(ItemNameOf(L"1A-Slab-on-grade*", L"Title").str(), L"Slab-on-grade*");
    EXPECT_EQ(ItemNameOf(L"Other", L"Title").str(), L"Title");
    EXPECT_EQ(SectionHeadingOf(L"3").str(), L"III. HEATING, VENTILATION AND AIR CONDITIONING SYSTEMS");
    EXPECT_EQ(SectionHeadingOf(L"7").str(), L"");
    EXPECT_EQ(SectionHeadingOf(L"O").str(), L"");
    // The captions are RTF, not plain text, and are compared to the last blank: 6/D ends without
    // one, 6/I with one. An unknown item of a form section, such as 1/Z, gives an empty string,
    // while sections "O" and "0" give a blank line. Callers can thus tell a wrong letter from a
    // step that has no place on the form.
    const std::vector<std::pair<std::pair<const wchar_t*, const wchar_t*>, const wchar_t*>> captions = {
        {{L"6", L"D"}, L"Outdoor Cooking Equipment \\par\\b0 \\i Energy Source: \\par Comments: \\i0 \\par"},
        {{L"6", L"I"}, L"Fire Protection Equipment \\par\\b0 \\i  Comments: \\i0 \\par "},
        {{L"4", L"C"},
         L"Water Heating Equipment \\par\\b0 \\i (Report as in need of repair those conditions specifically listed "
         L"as recognized hazards by TREC rules.) \\par Energy Source: \\par Comments: \\i0 \\par "},
        {{L"1", L"Z"}, L""},
        {{L"O", L"t"}, L" \\par "},
        {{L"0", L"W"}, L" \\par "},
    };
    for (const auto& [keys, text] : captions)
        EXPECT_EQ(ItemCaptionsOf(keys.first, keys.second).str(), text) << CString(keys.first).ToUtf8();
}

TEST_F(TexasMajorSystemsTest, TheFileNameIsFixedAndCancelLeavesNoFile)
{
    AddItemsCase();
    // Inspection 44 is the one AddItemsCase() stores, so the helper has to be given the same id.
    ExpectProposedNameAndCancel<CTexasMajorSystemsRTFFile>(44, RTF_KIND_MAJOR_SYSTEMS, L"TexasMajorSystems1.rtf");
}

}  // namespace
