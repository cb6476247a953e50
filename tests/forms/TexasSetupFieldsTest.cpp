// Both Texas reports on the recording printer: every setup value at its
// place, and with long setup fields the cover's file number stands on its
// line, and the property and document number of each body page's
// identification line keep to their places, over neither the page number
// nor the notice below.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "forms/TexasInspectionReport.h"
#include "forms/TexasMajorSystemsReport.h"
#include "tests/forms/DrawnLayout.h"
#include "tests/forms/FormFixture.h"
#include "tests/forms/FormPlaces.h"

namespace {

struct TexasReportCase {
    const char* name;
    std::function<void(PrintOptions&)> print;
    const std::vector<ValuePlace>* places;
};

class TexasSetupFieldsTest : public FormTest, public ::testing::WithParamInterface<TexasReportCase> {};

TEST_P(TexasSetupFieldsTest, EverySetupValueStandsAtItsPlace)
{
    const int id = AddInspection(kTexasType);
    AddTwoTexasSections(id);
    StoreTablesOwner();
    GetParam().print(Options(id));
    ExpectValuePlaces(*recorder, *GetParam().places);
}

TEST_P(TexasSetupFieldsTest, LongSetupFieldsKeepToTheirPlaces)
{
    InspectionRow setup;
    setup.docType = L"Texas";
    setup.number = L"2026-0412";
    setup.dwellingAddress = L"12345 North Westheimer Boulevard Apartment 1234";
    setup.dwellingCSZ = L"Missouri City, TX 77459-1234";
    const int id = builder.AddInspection(setup);
    AddTwoTexasSections(id);
    UsePrinterFonts(*recorder);
    GetParam().print(Options(id));
    ASSERT_EQ(recorder->SheetCount(), 3);

    const KitCall number = Drawn(L"2026-0412");
    EXPECT_EQ(number.sheet, 1);
    EXPECT_EQ(number.lines.size(), 1u);
    for (int sheet = 2; sheet <= 3; ++sheet)
        EXPECT_EQ(DrawnAt(sheet, L"Doc# 2026-0412").size(), 1u) << sheet;
    EXPECT_THAT(LayoutFaults(*recorder), ::testing::IsEmpty());
    EXPECT_THAT(MessageTexts(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Reports, TexasSetupFieldsTest,
    ::testing::Values(TexasReportCase{"PropertyInspection",
                                      [](PrintOptions& options) { CTexasInspectionReport(options).Print(); },
                                      &kTexasInspectionPlaces},
                      TexasReportCase{"MajorSystems",
                                      [](PrintOptions& options) { CTexasMajorSystemsReport(options).Print(); },
                                      &kTexasMajorSystemsPlaces}),
    [](const ::testing::TestParamInfo<TexasReportCase>& info) { return std::string(info.param.name); });

}  // namespace
