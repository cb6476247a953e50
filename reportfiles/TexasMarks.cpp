/*
 * Turns the opening letters of rating texts into check-box marks, and reduces the ratings of
 * several steps to one text that can be marked in the same way.
 */
#include "reportfiles/TexasMarks.h"

#include <algorithm>

namespace {

bool BeginsWith(const CString& text, const wchar_t* prefix)
{
    return text.Left(static_cast<int>(wcslen(prefix))) == prefix;
}

}  // namespace

TexasMarks MarksOfRating(const CString& rating)
{
    TexasMarks marks;
    marks.repair = BeginsWith(rating, L"R ");
    marks.inspected = BeginsWith(rating, L"I ") || marks.repair || BeginsWith(rating, L"C ");
    marks.notInspected = BeginsWith(rating, L"NI ");
    marks.notPresent = BeginsWith(rating, L"NP ");
    return marks;
}

CString ItemMarkOfRatings(const std::vector<CString>& ratings)
{
    auto all = [&ratings](const wchar_t* prefix) {
        // std::all_of is true for an empty list; without this test, an item with no ratings would
        // be marked NI instead of I.
        return !ratings.empty() && std::all_of(ratings.begin(), ratings.end(),
                                               [prefix](const CString& r) { return BeginsWith(r, prefix); });
    };
    if (all(L"NI "))
        return L"NI ";
    if (all(L"NP "))
        return L"NP ";
    const auto repair =
        std::find_if(ratings.begin(), ratings.end(), [](const CString& r) { return BeginsWith(r, L"R "); });
    if (repair != ratings.end())
        return *repair;
    return L"I ";
}
