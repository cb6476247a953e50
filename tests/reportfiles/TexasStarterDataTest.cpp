// The starter set's "Texas" inspection type fits the Texas reports: every
// step's keyword places it on the form, sub-items follow their item's first
// step, and every rating but "Omit" marks a box.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "reportfiles/TexasItems.h"
#include "reportfiles/TexasMarks.h"
#include "tests/support/DeviceDatabases.h"

namespace {

// The first column of every row of the query on the starter template database.
std::vector<std::string> Column(const std::string& sql)
{
    // Kept in a variable because sqlite3_open_v2 takes a pointer into it.
    const std::string file = (BuildStarterFolder() / "My Documents" / "Template_Data.cdb").string();
    sqlite3* db = nullptr;
    std::vector<std::string> values;
    // Opened read-only and without the create flag, so a missing file is an error here and not a
    // new, empty database.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << file;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // A failed prepare leaves the statement null; the loop is then skipped and the caller gets an
    // empty list.
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // The statement has to go before the connection, or sqlite3_close would refuse with a busy
    // error. Finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return values;
}

// The order by keyword matters: the test below takes the first keyword it meets for an item as the
// one that opens it.
const char kTexasKeywords[] =
    "SELECT StepTemplate.Keyword FROM InspectionType"
    " JOIN InspectionTypeCategory ON InspectionTypeCategory.InspectionTypeID = InspectionType.ID"
    " JOIN CategoryStep ON CategoryStep.CategoryID = InspectionTypeCategory.CategoryID"
    " JOIN StepTemplate ON StepTemplate.ID = CategoryStep.StepID"
    " WHERE InspectionType.InspectionType = 'Texas' ORDER BY StepTemplate.Keyword";

TEST(TexasStarterDataTest, EveryStepHasAPlaceOnTheForm)
{
    const std::vector<std::string> keywords = Column(kTexasKeywords);
    // Stops the test on a short or empty result, with which the loop would check little or
    // nothing.
    ASSERT_GT(keywords.size(), 40u);
    std::map<std::string, int> stepsOfItem;
    for (const std::string& keyword : keywords) {
        const CString system = CString::FromUtf8(keyword);
        const CString section = SectionKeyOf(system);
        EXPECT_GT(system.Find(L'-'), 0) << keyword << " has no name";
        // Section 0 is general information for the cover page; it has no heading or caption and is
        // left out of the item count.
        if (section == L"0")
            continue;
        EXPECT_FALSE(SectionHeadingOf(section).IsEmpty()) << keyword << " is in no section of the form";
        EXPECT_FALSE(ItemCaptionsOf(section, ItemKeyOf(system)).IsEmpty()) << keyword << " is no item of the form";
        // An item opens with a step of its own; only later steps are sub-items.
        const bool first = stepsOfItem[(section + ItemKeyOf(system)).ToUtf8()]++ == 0;
        // The map starts each item at zero, so only its first keyword gets here. "1A-Foundation"
        // may open item 1A, but "1A-Slab*" may not.
        if (first) {
            EXPECT_LT(system.Find(L'*'), 0) << keyword << " sorts before its item's first step";
        }
    }
    // The map's size counts different pairs of section and item; further steps of an item only
    // raise its number.
    EXPECT_EQ(stepsOfItem.size(), 41u) << "every item of the form";
}

TEST(TexasStarterDataTest, EveryRatingButOmitMarksABox)
{
    const std::vector<std::string> ratings =
        Column("SELECT ChoiceName FROM RatingChoices JOIN RatingType ON RatingType.ID = RatingChoices.RatingTypeID"
               " WHERE RatingType.RatingType = 'TREC' ORDER BY RatingChoices.ChoiceField0");
    // The whole list is compared, so an added, missing or moved choice fails too.
    EXPECT_EQ(ratings, (std::vector<std::string>{"I Inspected", "NI Not Inspected", "NP Not Present", "R Repair",
                                                 "C Comment", "Omit"}));
    for (const std::string& rating : ratings) {
        const TexasMarks marks = MarksOfRating(CString::FromUtf8(rating));
        // Repair needs no term of its own, because an R rating marks inspected as well.
        const bool marked = marks.inspected || marks.notInspected || marks.notPresent;
        // Checked both ways: "Omit" must mark no box, just as the others must mark one.
        EXPECT_EQ(marked, rating != "Omit") << rating;
    }
}

}  // namespace
