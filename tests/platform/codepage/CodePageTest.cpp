/*
 * Converts Windows-1252 bytes to wide characters and back, as whole strings and one character at a
 * time, and checks that both directions agree. A round trip alone would miss a mistake made the
 * same way in both directions, so the results are also held against a short hand-written table and
 * against iconv's own. Characters with no byte are expected as question marks in strings and as -1
 * from AnsiByteOf. The iconv comparison needs a C library that knows the names WCHAR_T and
 * WINDOWS-1252.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "platform/codepage/CodePage.h"

namespace {

TEST(CodePageTest, EveryByteSurvivesARoundTrip)
{
    std::string all;
    // An int counter, since an unsigned char would wrap from 0xFF to 0 and the loop would not end.
    for (int b = 0; b <= 0xFF; ++b)
        all += static_cast<char>(b);
    const std::wstring wide = AnsiToWide(all);
    // Asserted, because the loop below indexes wide up to 255.
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(WideToAnsi(wide), all);
    for (int b = 0; b <= 0xFF; ++b) {
        EXPECT_EQ(AnsiByteOf(wide[static_cast<size_t>(b)]), b) << "byte " << b;
    }
}

struct Mapping {
    unsigned char byte;
    wchar_t ch;
};

TEST(CodePageTest, BytesMapToTheirWindows1252Characters)
{
    const Mapping cases[] = {
        {0x00, L'\0'},  {0x41, L'A'},   {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x85, 0x2026}, {0x8A, 0x0160},
        {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018}, {0x93, 0x201C}, {0x96, 0x2013}, {0x97, 0x2014},
        {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const auto& c : cases) {
        // Built by count rather than from a literal, so that byte 0x00 gives a string of one
        // character and not an empty one.
        EXPECT_EQ(AnsiToWide(std::string(1, static_cast<char>(c.byte))), std::wstring(1, c.ch)) << int(c.byte);
        EXPECT_EQ(AnsiByteOf(c.ch), c.byte) << int(c.byte);
    }
}

// The character of a byte in the C library's Windows-1252 table; none where
// the table leaves the byte undefined.
std::optional<wchar_t> SystemCharOfByte(iconv_t table, unsigned char byte)
{
    char in = static_cast<char>(byte);
    wchar_t out = 0;
    // iconv advances both pointers and lowers both counts, so it needs variables of its own to
    // change; the result is still read from out.
    char* inAt = &in;
    char* outAt = reinterpret_cast<char*>(&out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    // With one byte in and room for one wchar_t, a byte the table leaves undefined makes iconv
    // return -1, and out is then not used.
    if (iconv(table, &inAt, &inLeft, &outAt, &outLeft) == static_cast<size_t>(-1))
        return std::nullopt;
    return out;
}

TEST(CodePageTest, EveryByteMapsAsInTheSystemsWindows1252Table)
{
    // The target encoding comes first, the source second. A failure is reported as -1 cast to
    // iconv_t, not as null.
    const iconv_t table = iconv_open("WCHAR_T", "WINDOWS-1252");
    ASSERT_NE(table, reinterpret_cast<iconv_t>(-1)) << "the C library has no Windows-1252 table";
    // The bytes the code page leaves undefined stand for the C1 controls of the same value.
    const unsigned char undefined[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int b = 0; b <= 0xFF; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const std::optional<wchar_t> system = SystemCharOfByte(table, byte);
        const bool isUndefined = std::find(std::begin(undefined), std::end(undefined), byte) != std::end(undefined);
        // Also checks the list above: the system table must lack exactly these five bytes, so the
        // fallback below cannot hide some other gap.
        EXPECT_EQ(system.has_value(), !isUndefined) << "byte " << b;
        // For 0x81 the table has no character and U+0081 is expected; for 0x80 it gives U+20AC.
        const wchar_t expected = system.value_or(static_cast<wchar_t>(byte));
        EXPECT_EQ(AnsiToWide(std::string(1, static_cast<char>(byte))), std::wstring(1, expected)) << "byte " << b;
        EXPECT_EQ(AnsiByteOf(expected), b) << "byte " << b;
    }
    iconv_close(table);
}

TEST(CodePageTest, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // C1 controls that 0x80-0x9F hold other characters for, Latin Extended,
    // CJK, a character beyond the BMP, the replacement character.
    const wchar_t outside[] = {0x0080, 0x0083, 0x009F, 0x0100, 0x0141, 0x4E2D, 0x1F600, 0xFFFD, 0x20AD};
    for (wchar_t ch : outside) {
        EXPECT_EQ(AnsiByteOf(ch), -1) << static_cast<unsigned long>(ch);
        EXPECT_FALSE(IsAnsiRepresentable(ch)) << static_cast<unsigned long>(ch);
    }
    // Eight wide characters give eight bytes: the e acute and the euro sign have bytes of their
    // own (0xE9, 0x80), the CJK character and the one beyond the BMP become one question mark
    // each.
    EXPECT_EQ(WideToAnsi(std::wstring(L"caf\u00e9 \u4e2d\u20ac") + wchar_t(0x1F600)), "caf\xe9 ?\x80?");
    EXPECT_TRUE(IsAnsiRepresentable(0x20AC));
    EXPECT_TRUE(IsAnsiRepresentable(L'\0'));
}

TEST(CodePageTest, EmbeddedNulAndEmptyTextAreKept)
{
    // The length is passed because a string built from the literal alone would stop at the NUL.
    EXPECT_EQ(WideToAnsi(std::wstring(L"a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(AnsiToWide(std::string("a\0b", 3)), std::wstring(L"a\0b", 3));
    EXPECT_EQ(WideToAnsi(L""), "");
    EXPECT_EQ(AnsiToWide(""), L"");
}

}  // namespace
