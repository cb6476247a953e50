// Rules every RTF layout keeps, checked on one file of each: a picture
// never stands directly after a table row (a word processor draws it in the
// next row), and every font the file names is in its font table.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tests/reportfiles/EveryLayoutFixture.h"

namespace {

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
