/*
 * Fills an inspection with steps whose comments tell their own position, then runs the relocation
 * writer on it. The constructor adds the form's rating choices, AddRelocationInspection must come
 * next to create the rows, and SetStep can then change single ones before RunRelocation writes the
 * file. Because a marker names its category and step, a test can tell from the output which step a
 * line was read from.
 */
#include "tests/reportfiles/RelocationFixture.h"

#include "datastore/DbTransaction.h"
#include "reportfiles/RelocationRTFFile.h"
#include "reportfiles/ReportKinds.h"

// The index is the category position and the value its number of steps, 153 in all. StepID leaves
// room for 100 steps per category, so a larger count would make IDs collide.
const std::vector<int> RelocationTest::kFullForm = {9, 11, 21, 6, 4, 7, 7, 4, 4, 10, 19, 5, 20, 1, 6, 9, 4, 5, 1};

RelocationTest::RelocationTest()
{
    RunSql(TEMPLATE_DATABASE,
           "INSERT INTO RatingType (ID, RatingType) VALUES (2, 'Relocation');"
           "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, RedFlag) VALUES "
           "(2, 'Acceptable', 0, 0, 0), (2, 'Not Present', 0, 0, 0), (2, 'Not Inspected', 0, -1, 0), "
           "(2, 'Defective', -1, -1, -1), (2, 'Yes', 0, 0, 0), (2, 'No', 0, 0, 0)");
}

std::string RelocationTest::Marker(int category, int step)
{
    char text[16];
    std::snprintf(text, sizeof text, "K%02dP%02d", category, step);
    return text;
}

void RelocationTest::AddRelocationInspection(int style, const std::vector<int>& stepsPerCategory)
{
    // One transaction: a commit per row would take seconds.
    CDbTransaction transaction(INSPECTION_DATABASE);
    AddInspection(kInspection, style, "R-60", "Relocation");
    for (size_t c = 0; c < stepsPerCategory.size(); ++c) {
        const int category = static_cast<int>(c);
        // Two digits each, so the text order is the position order.
        AddCategory(CategoryID(category), kInspection, 10 + category,
                    "SECTION " + std::to_string(c) + " (C" + std::to_string(c) + ")");
        for (int s = 0; s < stepsPerCategory[c]; ++s) {
            char number[16];
            // Step numbers start at 1 but markers at 0: position 0 of category 5 has number
            // "05.01" and marker "K05P00".
            std::snprintf(number, sizeof number, "%02d.%02d", category, s + 1);
            AddStep(StepID(category, s), CategoryID(category), number, "Step", "", Marker(category, s));
        }
    }
    ASSERT_TRUE(transaction.Commit()) << transaction.GetError().ToUtf8();
}

void RelocationTest::SetStep(int category, int step, const std::string& rating, const std::string& comments,
                             const std::string& materials)
{
    // All three columns are overwritten, so the marker is lost unless it is passed again as the
    // comments, and omitted materials become empty.
    RunSql(INSPECTION_DATABASE, "UPDATE Step SET InspectResult = " + Sql(rating) + ", Comments = " + Sql(comments) +
                                    ", Materials = " + Sql(materials) +
                                    " WHERE StepID = " + std::to_string(StepID(category, step)));
}

// The check is stored but not asserted, since a cancelled run rightly returns no bytes; callers
// that expect a file must test check.Ok() themselves.
std::string RelocationTest::RunRelocation(const std::string& fileName)
{
    CRelocationRTFFile writer;
    const std::string rtf = RunWriter(writer, kInspection, RTF_KIND_INSPECTION, fileName);
    check = CheckRtf(rtf);
    return rtf;
}
