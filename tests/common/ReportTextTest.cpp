/*
 * Checks the helpers that cut stored text into parts: splitting at a delimiter, separating a name
 * from a licence at the first "#", and taking what follows the first "---". Each table pairs an
 * input with its exact result, blanks and empty pieces included. The helpers differ when their
 * mark is absent: the split gives no pieces, the name and the dashes give the whole text, and the
 * licence is empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ReportText.h"

namespace {

// Copies the pieces into standard strings, so that whole lists can be compared at once.
std::vector<std::wstring> Pieces(const CString& text, const CString& delimiter)
{
    CStringArray pieces;
    SplitAtDelimiter(text, pieces, delimiter);
    std::vector<std::wstring> out;
    for (const CString& piece : pieces)
        out.push_back(piece.str());
    return out;
}

struct SplitCase {
    const wchar_t* text;
    std::vector<std::wstring> pieces;
};

TEST(SplitAtDelimiterTest, CutsAtEverySemicolon)
{
    // A text without the delimiter gives no pieces at all, not one piece with the whole text.
    // Otherwise n delimiters give n + 1 pieces, so ";" gives two empty ones.
    const SplitCase cases[] = {
        {L"", {}},
        {L"abc", {}},
        {L";", {L"", L""}},
        {L"a;b", {L"a", L"b"}},
        {L"a;b;", {L"a", L"b", L""}},
        {L";a", {L"", L"a"}},
        {L"a;;b", {L"a", L"", L"b"}},
        {L"label: value;x", {L"label: value", L"x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pieces(c.text, L";"), c.pieces) << c.text;
}

TEST(SplitAtDelimiterTest, FieldSeparatorTreatsSemicolonAsText)
{
    // The 0xA4 character is added separately because a hex escape takes in all hex digits after
    // it: "\xA4c" would be one other character.
    const std::wstring text = std::wstring(L"a;b") + L'\xA4' + L"c" + L'\xA4';
    EXPECT_EQ(Pieces(CString(text), CString(L'\xA4')), (std::vector<std::wstring>{L"a;b", L"c", L""}));
}

TEST(SplitAtDelimiterTest, SecondCallReplacesThePieces)
{
    CStringArray pieces;
    SplitAtDelimiter(L"a;b;c", pieces, L";");
    SplitAtDelimiter(L"x:y", pieces, L":");
    ASSERT_EQ(pieces.GetSize(), 2);
    EXPECT_EQ(pieces[0].str(), L"x");
    // Even a call that finds no delimiter empties the array, so pieces of an earlier call cannot
    // be mistaken for its result.
    SplitAtDelimiter(L"no delimiter", pieces, L":");
    EXPECT_TRUE(pieces.IsEmpty());
}

TEST(SplitAtDelimiterTest, LongerDelimiterIsSkippedWhole)
{
    EXPECT_EQ(Pieces(L"a, b, c", L", "), (std::vector<std::wstring>{L"a", L"b", L"c"}));
    EXPECT_TRUE(Pieces(L"a;b", L"").empty());
}

struct NameCase {
    const wchar_t* key;
    const wchar_t* field;
    const wchar_t* part;
};

TEST(GetNameLicensePartTest, SplitsAtTheFirstHash)
{
    // The licence part keeps its "#", and later ones belong to it. Keys are case-sensitive, and an
    // unknown key gives "*ERROR*" even for an empty field.
    const NameCase cases[] = {
        {L"Inspector", L"Jo Smith#TX1234", L"Jo Smith"},
        {L"Inspector", L"Jo Smith", L"Jo Smith"},
        {L"Inspector", L"#TX1234", L""},
        {L"Inspector", L"Jo#1#2", L"Jo"},
        {L"Inspector", L"", L""},
        {L"License", L"Jo Smith#TX1234", L"#TX1234"},
        {L"License", L"Jo Smith", L""},
        {L"License", L"Jo#1#2", L"#1#2"},
        {L"License", L"Jo#", L"#"},
        {L"inspector", L"Jo#1", L"*ERROR*"},
        {L"LICENSE", L"Jo#1", L"*ERROR*"},
        {L"Name", L"", L"*ERROR*"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNameLicensePart(c.key, c.field).str(), c.part) << c.key << " / " << c.field;
}

TEST(GetNameLicensePartTest, NameAndLicenceGiveBackTheField)
{
    // Since the licence starts at the first "#", "A B" and "#12#34" join without loss.
    const CString field(L"A B#12#34");
    EXPECT_EQ((GetNameLicensePart(L"Inspector", field) + GetNameLicensePart(L"License", field)).str(), field.str());
}

struct DashCase {
    const wchar_t* text;
    const wchar_t* after;
};

TEST(GetTextAfterDashesTest, TakesTheTextAfterTheFirstMarker)
{
    // Four dashes match at the first three, which leaves "-x". Blanks after the marker are kept.
    const DashCase cases[] = {
        {L"Roof --- needs work ", L" needs work "},
        {L"---", L""},
        {L"a---b---c", L"b---c"},
        {L"a--b", L"a--b"},
        {L"", L""},
        {L"----x", L"-x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetTextAfterDashes(c.text).str(), c.after) << c.text;
}

}  // namespace
