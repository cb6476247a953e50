// Rules every RTF layout keeps, checked on one file of each: a picture
// never stands directly after a table row (a word processor draws it in the
// next row), no paragraph runs on into a row (its text would show in the
// row's cell), every row definition has its row (a definition without one
// makes word processors run the sections after it together), no text stands
// between a row's last cell, its end and the next paragraph (some readers
// take it for another row and lose the paragraph after it), no column or
// section break alone parts two words (readers that ignore it join them),
// no text touches the control word before it (some readers drop a sign
// there), and every font the file names is in its font table.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tests/reportfiles/EveryLayoutFixture.h"

namespace {

// Whether text stands before the row definition at "at" with no paragraph
// end between them (only blanks, braces and control words): that text then
// belongs to the row's first cell and shows there, out of its place.
bool TextRunsIntoTheRow(const std::string& rtf, size_t at)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    size_t end = at;
    while (end > 0) {
        const char last = rtf[end - 1];
        if (last == ' ' || last == '\r' || last == '\n' || last == '{' || last == '}') {
            --end;
            continue;
        }
        size_t start = end;
        while (start > 0 && isDigit(rtf[start - 1]))
            --start;
        if (start > 0 && rtf[start - 1] == '-')
            --start;
        const size_t lettersEnd = start;
        while (start > 0 && isLetter(rtf[start - 1]))
            --start;
        if (start == lettersEnd || start == 0 || rtf[start - 1] != '\\')
            return true;
        const std::string word = rtf.substr(start, lettersEnd - start);
        if (word == "par" || word == "row" || word == "page" || word == "sect" || word == "fonttbl")
            return false;
        end = start - 1;
    }
    return false;
}

// The font table's entries, "{\fN\ffamily Name;}" each; an entry of another
// form is reported in problem.
std::set<int> FontTableNumbers(const std::string& rtf, std::string& problem)
{
    std::set<int> numbers;
    const size_t start = rtf.find("{\\fonttbl");
    if (start == std::string::npos) {
        problem = "no font table";
        return numbers;
    }
    const std::regex entry(R"(\{\\f(\d+)\\f[a-z]+ [^;{}\\]+;\})");
    size_t at = start + 9;
    while (at < rtf.size() && rtf[at] == '{') {
        const size_t end = rtf.find('}', at);
        const std::string text = rtf.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
        std::smatch found;
        if (!std::regex_match(text, found, entry)) {
            problem = "font table entry " + text;
            return numbers;
        }
        numbers.insert(std::stoi(found[1]));
        at = end + 1;
    }
    if (at >= rtf.size() || rtf[at] != '}')
        problem = "font table not closed after its entries";
    return numbers;
}

TEST_F(EveryLayoutTest, NoParagraphRunsIntoARow)
{
    AddLayoutInspections();
    for (const LayoutFile& file : EveryLayout()) {
        const std::string rtf = Write(file);
        for (size_t at = rtf.find("\\trowd"); at != std::string::npos; at = rtf.find("\\trowd", at + 1))
            EXPECT_FALSE(TextRunsIntoTheRow(rtf, at)) << file.name << ": " << rtf.substr(at > 80 ? at - 80 : 0, 100);
    }
}

TEST_F(EveryLayoutTest, NoPictureStandsDirectlyAfterATableRow)
{
    AddLayoutInspections();
    const std::regex pictureAfterRow(R"(\\row\s*\}\s*\{\\pict)");
    for (const LayoutFile& file : EveryLayout()) {
        const std::string rtf = Write(file);
        const RtfCheck check = CheckRtf(rtf);
        ASSERT_TRUE(check.Ok()) << file.name << ": " << check.problem;
        EXPECT_EQ(int(check.pictures.size()) > 0, file.pictures > 0) << file.name;
        EXPECT_FALSE(std::regex_search(rtf, pictureAfterRow)) << file.name;
    }
}

TEST_F(EveryLayoutTest, EveryRowDefinitionHasACell)
{
    AddLayoutInspections();
    for (const LayoutFile& file : EveryLayout()) {
        const RtfCheck check = CheckRtf(Write(file));
        ASSERT_TRUE(check.Ok()) << file.name << ": " << check.problem;
        EXPECT_EQ(RowDefinitionsWithoutACell(check), 0) << file.name;
    }
}

TEST_F(EveryLayoutTest, NoTextStandsAroundTheEndOfARow)
{
    AddLayoutInspections();
    // A blank after "\row" or after the last "\cell" before it, past the
    // blank that ends the control word.
    const std::regex textAfterRow(R"(\\row(?: \}* |\}+ ))");
    const std::regex textBeforeRow(R"(\\cell(?: \}* |\}+ )(?:\\(?!cell)[a-z]+-?\d* ?)*\\row(?![a-z]))");
    for (const LayoutFile& file : EveryLayout()) {
        const std::string rtf = Write(file);
        EXPECT_FALSE(std::regex_search(rtf, textAfterRow)) << file.name;
        EXPECT_FALSE(std::regex_search(rtf, textBeforeRow)) << file.name;
    }
}

TEST_F(EveryLayoutTest, NoBreakAlonePartsTwoWords)
{
    AddLayoutInspections();
    for (const LayoutFile& file : EveryLayout()) {
        const RtfCheck check = CheckRtf(Write(file));
        ASSERT_TRUE(check.Ok()) << file.name << ": " << check.problem;
        EXPECT_EQ(check.wordsJoinedByBreaks, 0) << file.name;
    }
}

TEST_F(EveryLayoutTest, NoTextTouchesAControlWord)
{
    AddLayoutInspections();
    // A word, its number, then a sign that is neither its blank nor the
    // start of the next word, group or table entry's end.
    const std::regex touching(R"(\\[a-z]+-?\d*[^ a-z0-9\\{};\r\n-])");
    for (const LayoutFile& file : EveryLayout()) {
        const std::string rtf = Write(file);
        std::smatch found;
        EXPECT_FALSE(std::regex_search(rtf, found, touching)) << file.name << ": " << found.str();
    }
}

TEST_F(EveryLayoutTest, EveryFontUsedIsInTheFontTable)
{
    AddLayoutInspections();
    const std::regex fontWord(R"((?:f|deff)(\d+))");
    for (const LayoutFile& file : EveryLayout()) {
        const std::string rtf = Write(file);
        const RtfCheck check = CheckRtf(rtf);
        ASSERT_TRUE(check.Ok()) << file.name << ": " << check.problem;
        std::string problem;
        const std::set<int> defined = FontTableNumbers(rtf, problem);
        EXPECT_EQ(problem, "") << file.name;
        for (const std::string& word : check.words) {
            std::smatch found;
            if (std::regex_match(word, found, fontWord)) {
                EXPECT_EQ(defined.count(std::stoi(found[1])), 1u) << file.name << ": \\" << word;
            }
        }
    }
}

}  // namespace
