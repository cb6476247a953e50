// Escaping user text and encoding it as the bytes of an RTF file.
#include <gtest/gtest.h>

#include "tests/reportfiles/PrintCases.h"

#include "reportfiles/ReportRTFFile.h"
#include "reportfiles/RtfText.h"
#include "tests/support/CaseName.h"

namespace {

// Checks the two steps that make user text fit for an RTF file. EscapeRTF makes braces and
// backslashes literal and turns line breaks and tabs into control words, while RtfAnsiBytes turns
// wide text into ASCII bytes. Escaping has to come first, because it would double the backslashes
// that encoding writes: é passes through EscapeRTF unchanged and becomes \'e9 in RtfAnsiBytes. Two
// small tests cover the opening of a document and the hex digits.
struct EscapeCase {
    const wchar_t* text;
    const wchar_t* escaped;
};

void PrintTo(const EscapeCase& c, std::ostream* os)
{
    *os << CaseText(c.text);
}

class EscapeRtfTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeRtfTest, UserTextCannotChangeTheStructure)
{
    EXPECT_EQ(CReportRTFFile::EscapeRTF(GetParam().text).str(), GetParam().escaped);
}

// CR LF counts as one break and keeps a line feed after \par, while a lone CR or LF gives \par
// alone. Some literals are split after a hex escape because the compiler would read a following b
// or c as one more hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeRtfTest,
    ::testing::Values(EscapeCase{L"", L""}, EscapeCase{L"plain text", L"plain text"}, EscapeCase{L"{a}", L"\\{a\\}"},
                      EscapeCase{L"{{b}}", L"\\{\\{b\\}\\}"}, EscapeCase{L"{x", L"\\{x"},
                      EscapeCase{L"C:\\temp\\new", L"C:\\\\temp\\\\new"}, EscapeCase{L"\\par", L"\\\\par"},
                      EscapeCase{L"line1\r\nline2", L"line1\\par \nline2"}, EscapeCase{L"a\rb", L"a\\par b"},
                      EscapeCase{L"a\nb", L"a\\par b"}, EscapeCase{L"\n\n", L"\\par \\par "},
                      EscapeCase{L"a\x2029"
                                 L"b",
                                 L"a\\par b"},
                      EscapeCase{L"a\x00AC"
                                 L"b",
                                 L"a\\par b"},
                      EscapeCase{L"\r\n\r\n", L"\\par \n\\par \n"},
                      EscapeCase{L"caf\x00E9 \x65E5", L"caf\x00E9 \x65E5"}, EscapeCase{L"a\tb", L"a\\tab b"},
                      EscapeCase{L"\t\t", L"\\tab \\tab "},
                      EscapeCase{L"a\x01"
                                 L"b\x1F"
                                 L"c\x7F"
                                 L"d\x1B",
                                 L"abcd"}),
    [](const auto& info) { return CaseName(info.index, info.param.text); });

struct AnsiCase {
    const wchar_t* text;
    std::string bytes;
};

void PrintTo(const AnsiCase& c, std::ostream* os)
{
    *os << CaseText(c.text);
}

class RtfAnsiTest : public ::testing::TestWithParam<AnsiCase> {};

TEST_P(RtfAnsiTest, EveryCharacterAbove127IsWrittenInAsciiBytes)
{
    EXPECT_EQ(RtfAnsiBytes(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfAnsiTest,
    ::testing::Values(AnsiCase{L"abc", "abc"}, AnsiCase{L"O'Brien", "O'Brien"}, AnsiCase{L"\x007F", "\x7F"},
                      AnsiCase{L"\x00E9", "\\'e9"}, AnsiCase{L"\x00A0\x00FF", "\\'a0\\'ff"},
                      AnsiCase{L"\x20AC", "\\'80"}, AnsiCase{L"\x2022", "\\'95"}, AnsiCase{L"S\x00F8n 3", "S\\'f8n 3"},
                      AnsiCase{L"\x65E5", "\\u26085\\'3f"},
                      // The blank after a Unicode word is text, not its delimiter.
                      AnsiCase{L"\x2265 a", "\\u8805\\'3f a"},
                      // Above 0x7FFF the 16-bit unit is written signed.
                      AnsiCase{L"\xFF21", "\\u-223\\'3f"}, AnsiCase{L"\x1F600", "\\u-10179\\'3f\\u-8704\\'3f"},
                      AnsiCase{L"a\x0100"
                               L"b",
                               "a\\u256\\'3fb"},
                      // Positions Windows-1252 leaves undefined.
                      AnsiCase{L"\x81\x8D\x8F\x90\x9D", "\\u129\\'3f\\u141\\'3f\\u143\\'3f\\u144\\'3f\\u157\\'3f"}),
    [](const auto& info) { return CaseName(info.param.text); });

// The expected text opens a group and doesn't close it, so the code that writes the rest of the
// document must add the final brace.
TEST(RtfDocumentStartTest, DeclaresTheCodePageAndTheDefaultFont)
{
    EXPECT_EQ(RtfDocumentStart(0).str(), L"{\\rtf1\\ansi\\ansicpg1252\\deff0");
    EXPECT_EQ(RtfDocumentStart(1).str(), L"{\\rtf1\\ansi\\ansicpg1252\\deff1");
}

TEST(RtfHexTest, BytesBecomeLowercasePairs)
{
    std::string out = "x";
    // The zero byte shows that the length, not a terminator, ends the input. The bytes from 0x80
    // up are negative where char is signed and must still give two digits, "ab" and not
    // "ffffffab".
    const char bytes[] = {'\x00', '\x0f', '\xAB', '\xff', '\x7e'};
    AppendLowerHex(bytes, sizeof bytes, out);
    EXPECT_EQ(out, "x000fabff7e");
}

}  // namespace
