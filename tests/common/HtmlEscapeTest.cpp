/*
 * Checks the two stages that make text fit for an HTML page: EscapeHtml turns markup characters
 * into entities and leaves other characters alone, then HtmlPageBytes writes pure ASCII with
 * numeric references for the rest. HtmlPageEncoder does the second stage piece by piece, and its
 * output must not depend on where the page is cut.
 */
#include "common/HtmlEscape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The name becomes the end of the test's name, so it must be unique in its suite and made of
// letters, digits or underscores.
struct EscapeCase {
    const char* name;
    const wchar_t* text;
    const wchar_t* escaped;
};

class EscapeHtmlTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeHtmlTest, TurnsTheFourMarkupCharactersIntoEntities)
{
    EXPECT_EQ(EscapeHtml(GetParam().text).str(), GetParam().escaped);
}

// An entity the user typed is escaped again, so that the page shows the typed characters: &amp;
// becomes &amp;amp;. The single quote stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeHtmlTest,
    testing::Values(EscapeCase{"Empty", L"", L""}, EscapeCase{"Plain", L"Roof is sound.", L"Roof is sound."},
                    EscapeCase{"Ampersand", L"A & B", L"A &amp; B"},
                    EscapeCase{"EntityTypedByTheUser", L"&amp;", L"&amp;amp;"},
                    EscapeCase{"Tag", L"<script>x</script>", L"&lt;script&gt;x&lt;/script&gt;"},
                    EscapeCase{"Quotes", L"\"quoted\" 'single'", L"&quot;quoted&quot; 'single'"},
                    EscapeCase{"NonAsciiKept", L"Zo\u00eb \u00b0F \u2014", L"Zo\u00eb \u00b0F \u2014"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

struct BytesCase {
    const char* name;
    std::wstring page;
    std::string bytes;
};

class HtmlPageBytesTest : public testing::TestWithParam<BytesCase> {};

TEST_P(HtmlPageBytesTest, WritesAsciiAsItIsAndEveryOtherCharacterAsAReference)
{
    EXPECT_EQ(HtmlPageBytes(CString(GetParam().page)), GetParam().bytes);
}

// A surrogate pair counts as one character: 0xD83C and 0xDFE0 give 0x10000 + 0x3C * 0x400 + 0x3E0
// = 0x1F3E0, which is 127968. A high half without its partner is written under its own number,
// 55356.
INSTANTIATE_TEST_SUITE_P(
    Pages, HtmlPageBytesTest,
    testing::Values(
        BytesCase{"Ascii", L"<P>Roof</P>\r\n", "<P>Roof</P>\r\n"},
        BytesCase{"Latin", L"Caf\u00e9 \u00bd", "Caf&#233; &#189;"},
        BytesCase{"BeyondLatin", L"\u2014\u201c\u2713\u5317", "&#8212;&#8220;&#10003;&#21271;"},
        BytesCase{"AstralCharacter", std::wstring(1, static_cast<wchar_t>(0x1F3E0)), "&#127968;"},
        BytesCase{"SurrogatePair", std::wstring{static_cast<wchar_t>(0xD83C), static_cast<wchar_t>(0xDFE0)},
                  "&#127968;"},
        BytesCase{"LoneHighSurrogateThenText", std::wstring{static_cast<wchar_t>(0xD83C), L'a'}, "&#55356;a"},
        BytesCase{"LoneHighSurrogateAtTheEnd", std::wstring{L'a', static_cast<wchar_t>(0xD83C)}, "a&#55356;"}),
    [](const testing::TestParamInfo<BytesCase>& info) { return std::string(info.param.name); });

TEST(HtmlPageEncoderTest, GivesTheSameBytesHoweverThePageIsCut)
{
    const std::wstring page{L'x', static_cast<wchar_t>(0xD83C), static_cast<wchar_t>(0xDFE0), L'\u00e9', L'y'};
    const std::string whole = HtmlPageBytes(CString(page));
    // Both ends are included, so either piece may be empty. The cut at 2 falls between the two
    // surrogates, where the encoder must carry the first half over to the next Add.
    for (size_t cut = 0; cut <= page.size(); ++cut) {
        HtmlPageEncoder encoder;
        encoder.Add(std::wstring_view(page).substr(0, cut));
        std::string bytes = encoder.TakeBytes();
        encoder.Add(std::wstring_view(page).substr(cut));
        encoder.Finish();
        bytes += encoder.TakeBytes();
        EXPECT_EQ(bytes, whole) << "cut at " << cut;
    }
}

TEST(HtmlPageEncoderTest, HoldsBackAHighSurrogateUntilItsPartnerComes)
{
    HtmlPageEncoder encoder;
    encoder.Add(std::wstring{L'a', static_cast<wchar_t>(0xD83C)});
    EXPECT_EQ(encoder.TakeBytes(), "a");
    // The surrogate held back is not counted as pending, so a caller can't tell from this count
    // that a character is still incomplete.
    EXPECT_EQ(encoder.PendingBytes(), 0u);
    encoder.Add(std::wstring{static_cast<wchar_t>(0xDFE0)});
    encoder.Finish();
    EXPECT_EQ(encoder.TakeBytes(), "&#127968;");
}

}  // namespace
