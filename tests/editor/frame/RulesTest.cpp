// The pure rules of the editor: "[*" comments, category copies, the View
// menu and the report choice, each by its table of cases.
#include <gtest/gtest.h>

#include "editor/frame/CategoryCopyRules.h"
#include "editor/frame/ReportChoice.h"
#include "editor/frame/StarComments.h"
#include "editor/frame/ViewKinds.h"
#include "editor/frame/ViewMenuRules.h"

namespace {

// Checks the editor's rules as plain functions: literal inputs go in, and the returned or changed
// values are compared, with no state shared between tests. Most tests keep an array of case rows
// and loop over it. The comparisons are EXPECT checks, so one wrong row does not hide the ones
// after it. On a failure the row's own input or its indexes are printed, and wide strings are
// turned into UTF-8 for that.
struct StarCase {
    const wchar_t* before;
    const wchar_t* linked;
    const wchar_t* after;
};

TEST(StarCommentsTest, AppendsByTheRule)
{
    // The marker goes up to the first "]", and so does the blank after it. Two blanks are put in
    // only where the existing comment ends in a full stop: "A." with "[*a]b]c" gives "A.  b]c"
    // although the linked text brings no blank. "Ends. " ends in a blank, so nothing is put in.
    const StarCase cases[] = {
        {L"Dry day.", L"[*1] Roof was wet.", L"Dry day.  Roof was wet."},
        {L"", L"[*1] Roof was wet.", L"Roof was wet."},
        {L"Dry day", L"[*]Sunny", L"Dry daySunny"},
        {L"Dry day.", L"Other text", L"Dry day."},   // not a "[*" comment
        {L"Dry day.", L"[Note] text", L"Dry day."},  // "[" alone is not enough
        {L"", L"[*no bracket", L"[*no bracket"},     // no "]": the whole text
        {L"A.", L"[*a]b]c", L"A.  b]c"},             // only up to the first "]"
        {L"Ends. ", L"[*1]More", L"Ends. More"},     // the full stop must end it
    };
    for (const StarCase& c : cases) {
        // AppendStarComment changes its first argument in place, so each row needs a fresh string.
        CString comment = c.before;
        AppendStarComment(comment, c.linked);
        EXPECT_EQ(comment, CString(c.after)) << CString(c.linked).ToUtf8();
    }
}

TEST(CategoryCopyRulesTest, StepNumbersAndTitles)
{
    EXPECT_EQ(CopyStepNumber(L"4", 2), CString(L"4.2"));
    // The copy number is added whole after one more dot, however many dots the step number already
    // has.
    EXPECT_EQ(CopyStepNumber(L"110.3", 12), CString(L"110.3.12"));
    EXPECT_EQ(NumberedCopyTitle(L"Roof", 3), CString(L"Roof #3"));
}

TEST(CategoryCopyRulesTest, CopyTitlesNumberOnFromTheTypedName)
{
    // The first copy takes the typed name and still uses up number 3, so the next ones are "Roof
    // #4" and "Roof #5".
    EXPECT_EQ(CopyTitles(L"Attic", L"Roof", 3, 3), (std::vector<CString>{L"Attic", L"Roof #4", L"Roof #5"}));
    EXPECT_EQ(CopyTitles(L"Attic", L"Roof", 3, 1), std::vector<CString>{L"Attic"});
    // A count of 0 still gives the typed name, the same as a count of 1; the list does not come
    // back empty.
    EXPECT_EQ(CopyTitles(L"Attic", L"Roof", 3, 0), std::vector<CString>{L"Attic"});
}

struct MajorCase {
    const wchar_t* keyword;
    int n;
    const wchar_t* majorSystem;
    bool numberTitle;
};

TEST(CategoryCopyRulesTest, MajorSystemKeywords)
{
    // Where a keyword changes, the copy number goes in straight after the digit and its blank: "3
    // Roof" with 2 becomes "3 2Roof". "2 Structure - Walls" with 5 also gets " #5" at its end and
    // is the one row that sets numberTitle. "8 Ext - Doors" has a dash too, but its 8 keeps it
    // unchanged. An empty keyword becomes "Other".
    const MajorCase cases[] = {
        {L"", 2, L"Other", false},
        {L"3 Roof", 2, L"3 2Roof", false},
        {L"0 Site", 4, L"0 4Site", false},
        {L"6 Heat Pump", 3, L"6 3Heat Pump", false},
        {L"7 Other", 2, L"7 Other", false},  // 7 to 9 stay as they are
        {L"9 Misc", 2, L"9 Misc", false},
        {L"3Roof", 2, L"3Roof", false},    // no blank
        {L"Roof 3", 2, L"Roof 3", false},  // no leading digit
        {L"2 Structure - Walls", 5, L"2 5Structure - Walls #5", true},
        {L"8 Ext - Doors", 2, L"8 Ext - Doors", false},
    };
    for (const MajorCase& c : cases) {
        const CopyMajorSystem result = MajorSystemOfCopy(c.keyword, c.n);
        EXPECT_EQ(result.majorSystem, CString(c.majorSystem)) << CString(c.keyword).ToUtf8();
        EXPECT_EQ(result.numberTitle, c.numberTitle) << CString(c.keyword).ToUtf8();
    }
}

// One row of the View-menu table: which item is checked and which greyed
// (L: list, 1: setup, 2: setup 2, C: category list, R: review, H: HTML report).
struct ViewMenuCase {
    int kind;
    bool hasDocument;
    const wchar_t* docType;
    // Index of the single item expected to be checked; the loop expects the others to be
    // unchecked.
    int checked;
    // '1' stands for enabled. The loop indexes this string by item, so it needs VIEW_ITEM_COUNT
    // characters.
    const char* enabled;  // six flags in menu order
};

TEST(ViewMenuRulesTest, FollowsTheTable)
{
    // For the setup kinds the last three items need both a document and a type that sorts after a
    // single blank, so L"" and L" " both give "111000". The step list checks the category list's
    // item.
    const ViewMenuCase cases[] = {
        {VIEW_INSPECTION_SETUP, true, L"Residential", VIEW_ITEM_INSPECTION_SETUP, "111111"},
        {VIEW_INSPECTION_SETUP, true, L"", VIEW_ITEM_INSPECTION_SETUP, "111000"},
        {VIEW_INSPECTION_SETUP, true, L" ", VIEW_ITEM_INSPECTION_SETUP, "111000"},
        {VIEW_INSPECTION_SETUP, true, L"  x", VIEW_ITEM_INSPECTION_SETUP, "111111"},  // greater than " "
        {VIEW_INSPECTION_SETUP, false, L"Residential", VIEW_ITEM_INSPECTION_SETUP, "111000"},
        {VIEW_INSPECTION_SETUP2, true, L"Residential", VIEW_ITEM_INSPECTION_SETUP2, "111111"},
        {VIEW_INSPECTION_SETUP2, true, L"", VIEW_ITEM_INSPECTION_SETUP2, "111000"},
        {VIEW_CATEGORY_LIST, true, L"", VIEW_ITEM_CATEGORY_LIST, "111111"},
        {VIEW_STEP_LIST, true, L"", VIEW_ITEM_CATEGORY_LIST, "111111"},
        {VIEW_INSPECTION_LIST, true, L"Residential", VIEW_ITEM_INSPECTION_LIST, "001000"},
        {VIEW_REVIEW_COMMENTS, true, L"", VIEW_ITEM_REVIEW_COMMENTS, "111111"},
        {VIEW_HTML_REPORT, true, L"Residential", VIEW_ITEM_HTML_REPORT, "111111"},
    };
    for (const ViewMenuCase& c : cases) {
        const auto state = ViewMenuFor(c.kind, c.hasDocument, c.docType);
        // The optional is dereferenced below, so an empty one has to end the test here.
        ASSERT_TRUE(state.has_value()) << c.kind;
        for (int item = 0; item < VIEW_ITEM_COUNT; ++item) {
            EXPECT_EQ((*state)[item].checked, item == c.checked) << "kind " << c.kind << " item " << item;
            EXPECT_EQ((*state)[item].enabled, c.enabled[item] == '1') << "kind " << c.kind << " item " << item;
        }
    }
    EXPECT_FALSE(ViewMenuFor(VIEW_CATEGORY_FORM, true, L"Residential").has_value());  // kind 7: no change
}

struct ReportCase {
    int kind;
    const wchar_t* docType;
    const wchar_t* style;
    PrintedReport report;
    // Stays empty for reports that are chosen without a city name.
    const wchar_t* city;
};

TEST(ReportChoiceTest, FirstMatchingRuleWins)
{
    using R = PrintedReport;
    // The kind is decided first: 1 gives the summary even for a Texas type. Among the kind 0 rows
    // "Texas RatingType" fits two rules, and the Texas one wins over the rated one. Brackwell
    // needs both the "BW" type and the "Full Narrative" style; either one alone falls back to
    // Inspection.
    const ReportCase cases[] = {
        {1, L"Texas Residential", L"", R::Summary, L""},
        {2, L"Texas Residential", L"", R::TexasMajorSystems, L""},
        {2, L"Residential 4 Column", L"", R::MajorSystems, L""},
        {2, L"texas lowercase", L"", R::MajorSystems, L""},  // letter case counts
        {0, L"Texas RatingType", L"", R::TexasInspection, L""},
        {0, L"Residential RatingType", L"", R::RatedInspection, L""},
        {0, L"FL Termite", L"", R::FloridaWdo, L""},
        {0, L"Termite NPMA-33", L"", R::Wdi, L""},
        {0, L"St Paul - Truth in Sale", L"", R::SaintPaul, L""},
        {0, L"Minneapolis - Truth in Sale", L"", R::Minneapolis, L"Minneapolis"},
        {0, L"Bloomington TISH", L"", R::CityEval, L"Bloomington"},
        {0, L"Maplewood", L"", R::Maplewood, L""},
        {0, L"Hopkins Truth in Sale", L"", R::Minneapolis, L"Hopkins"},
        {0, L"So. St. Paul", L"", R::CityEval, L"So. St. Paul"},
        {0, L"BW Buyers Inspection", L"Full Narrative", R::Brackwell, L""},
        {0, L"BW Buyers Inspection", L"4 Column", R::Inspection, L""},
        {0, L"Residential 4 Column", L"Full Narrative", R::Inspection, L""},
        {0, L"", L"", R::Inspection, L""},
    };
    // Report and city are compared as one value, so the right report with a wrong city fails too.
    for (const ReportCase& c : cases)
        EXPECT_EQ(ChooseReport(c.kind, c.docType, c.style), (ReportChoice{c.report, c.city}))
            << c.kind << " " << CString(c.docType).ToUtf8();
}

}  // namespace
