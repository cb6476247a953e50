// The check of a form's value places on a real form's table: the table as
// pinned passes, and a value moved 0.2 in. either way, set at another size
// or on another sheet, or a value the table leaves out, fails.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "forms/TexasMajorSystemsReport.h"
#include "tests/forms/FormFixture.h"
#include "tests/forms/FormPlaces.h"

namespace {

class ValuePlacesTest : public FormTest {
protected:
    // How many failures the check of the table reports on the last print.
    int FailuresOf(const std::vector<ValuePlace>& table) const
    {
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            ExpectValuePlaces(*recorder, table);
        }
        return failures.size();
    }
};

TEST_F(ValuePlacesTest, AValueOffItsPlaceOrLeftOutOfTheTableFails)
{
    const int id = AddInspection(kTexasType);
    AddTwoTexasSections(id);
    StoreTablesOwner();
    CTexasMajorSystemsReport(Options(id)).Print();
    const std::vector<ValuePlace> pinned = kTexasMajorSystemsPlaces;
    ASSERT_EQ(FailuresOf(pinned), 0);

    const struct {
        const char* name;
        std::function<void(std::vector<ValuePlace>&)> change;
    } cases[] = {
        {"right", [](std::vector<ValuePlace>& table) { table[0].x += 0.2; }},
        {"left", [](std::vector<ValuePlace>& table) { table[1].x -= 0.2; }},
        {"down", [](std::vector<ValuePlace>& table) { table[2].y += 0.2; }},
        {"0.007 in. down", [](std::vector<ValuePlace>& table) { table[2].y += 0.007; }},
        {"size", [](std::vector<ValuePlace>& table) { table[3].size -= 4; }},
        {"sheet", [](std::vector<ValuePlace>& table) { table.back().sheet = 2; }},
        {"left out", [](std::vector<ValuePlace>& table) { table.pop_back(); }},
        {"twice", [](std::vector<ValuePlace>& table) { table.push_back(table.front()); }},
    };
    for (const auto& c : cases) {
        std::vector<ValuePlace> table = pinned;
        c.change(table);
        EXPECT_GT(FailuresOf(table), 0) << c.name;
    }
}

}  // namespace
