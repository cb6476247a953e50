/*
 * Maps item codes and section keys of the Texas form to positions and headings by looking them up
 * in two fixed tables. TexasSectionHeading relies on TexasSectionNumber to reject bad keys before
 * it indexes.
 */
#include "common/TexasFormItems.h"

#include <iterator>

namespace {

// The order matters: a code's index here is its item number, so "2A" after the eleven codes of
// section 1 gives 11.
const wchar_t* const kItemCodes[] = {
    L"1A", L"1B", L"1C", L"1D", L"1E", L"1F", L"1G", L"1H", L"1I", L"1J", L"1K",         // structural systems
    L"2A", L"2B",                                                                        // electrical systems
    L"3A", L"3B", L"3C",                                                                 // heating and cooling
    L"4A", L"4B", L"4C", L"4D",                                                          // plumbing
    L"5A", L"5B", L"5C", L"5D", L"5E", L"5F", L"5G", L"5H", L"5I", L"5J", L"5K", L"5L",  // appliances
    L"6A", L"6B", L"6C", L"6D", L"6E", L"6F", L"6G", L"6H", L"6I",                       // optional systems
};
// Adding or dropping a code without changing the count stops the build.
static_assert(std::size(kItemCodes) == kTexasItemCount);

constexpr int kSectionCount = 6;
const wchar_t* const kSectionHeadings[kSectionCount] = {
    L"I. STRUCTURAL SYSTEMS", L"II. ELECTRICAL SYSTEMS", L"III. HEATING, VENTILATION AND AIR CONDITIONING SYSTEMS",
    L"IV. PLUMBING SYSTEM",   L"V. APPLIANCES",          L"VI. OPTIONAL SYSTEMS",
};

}  // namespace

int TexasItemIndex(const CString& code)
{
    for (std::size_t i = 0; i < kTexasItemCount; ++i)
        if (code == kItemCodes[i])
            return static_cast<int>(i);
    return -1;
}

int TexasSectionNumber(const CString& sectionKey)
{
    // The length is tested first, so an empty key is never indexed.
    if (sectionKey.GetLength() != 1 || sectionKey[0] < L'1' || sectionKey[0] >= L'1' + kSectionCount)
        return 0;
    return sectionKey[0] - L'0';
}

const wchar_t* TexasSectionHeading(const CString& sectionKey)
{
    const int number = TexasSectionNumber(sectionKey);
    return number == 0 ? nullptr : kSectionHeadings[number - 1];
}
