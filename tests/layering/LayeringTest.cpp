// The source tree keeps its layering: every include of every source file
// follows the rules, and the rules refuse what they should.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/layering/LayeringRules.h"
#include "tests/support/CaseName.h"

namespace {

// A header of the QtWidgets module: it lies in one of the module's include folders.
bool IsQtWidgetsHeader(const std::string& header)
{
    // The macro holds the include folders as one string with "|" between them, set by the build.
    // The result depends on the Qt headers being present on the machine that runs the test.
    std::stringstream folders(MORAVEL_QT_WIDGETS_INCLUDES);
    std::string folder;
    while (std::getline(folders, folder, '|')) {
        // Both conditions are needed. The name check leaves out folders of other modules, so
        // "QString" is not taken for a widget header just because it exists somewhere on the list;
        // the file check then looks for the header itself.
        if (folder.find("QtWidgets") != std::string::npos &&
            std::filesystem::exists(std::filesystem::path(folder) / header))
            return true;
    }
    return false;
}

// One include with the verdict expected for it. The paths are only text to the rules, so a case
// does not need the files to exist.
struct RuleCase {
    const char* file;
    const char* include;
    bool angled;
    bool allowed;
};

class LayeringRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LayeringRuleTest, AllowsOrRefusesTheInclude)
{
    const RuleCase& c = GetParam();
    // The line number 1 is a filler, as the rules do not look at it. The widget check is the real
    // one, so the cases with Qt headers also test IsQtWidgetsHeader.
    const std::string rule = LayeringViolation(c.file, {1, c.include, c.angled}, IsQtWidgetsHeader);
    // An empty rule means allowed, so the two sides are compared as bools. The rule is added to
    // the message to show which one refused an include that should pass.
    EXPECT_EQ(rule.empty(), c.allowed) << c.file << " -> " << c.include << ": " << rule;
}

// Many cases come in pairs, one direction allowed and the other refused, such as forms to printing
// against printing to reportfiles. "QWidget" from common/ is refused as a widget header, while
// "sys/stat.h" passes because "sys" is no source folder. A change to a rule should bring a case
// for each side of it.
INSTANTIATE_TEST_SUITE_P(
    Rules, LayeringRuleTest,
    ::testing::Values(RuleCase{"editor/frame/MainFrame.cpp", "common/ui/Messages.h", false, true},
                      RuleCase{"app/main.cpp", "editor/frame/TarnwickApp.h", false, true},
                      RuleCase{"tests/editor/frame/FrameTest.cpp", "editor/frame/MainFrame.h", false, true},
                      RuleCase{"printing/PrintCommand.cpp", "editor/frame/MoravelDoc.h", false, false},
                      RuleCase{"tests/printing/PrintPageTest.cpp", "editor/frame/MoravelDoc.h", false, false},
                      RuleCase{"platform/ui/MessageBox.cpp", "platform/text/CString.h", false, true},
                      RuleCase{"platform/ui/MessageBox.cpp", "datastore/OptionsTable.h", false, false},
                      RuleCase{"datastore/StepTable.cpp", "resources/CommandIds.h", false, true},
                      RuleCase{"datastore/StepTable.cpp", "common/Conversions.h", false, false},
                      RuleCase{"common/TextLists.cpp", "datastore/PickersTable.h", false, true},
                      RuleCase{"common/TextLists.cpp", "common/ui/Messages.h", false, false},
                      RuleCase{"common/TextLists.cpp", "printing/PrintPage.h", false, false},
                      RuleCase{"common/LineEnds.h", "QString", true, true},
                      RuleCase{"common/LineEnds.h", "QWidget", true, false},
                      RuleCase{"common/ui/CommentDlg.cpp", "common/LineEnds.h", false, true},
                      RuleCase{"common/ui/CommentDlg.cpp", "reportfiles/RtfText.h", false, false},
                      RuleCase{"reportfiles/ExportRTF.cpp", "common/ui/ProgressDlg.h", false, true},
                      RuleCase{"reportfiles/ExportRTF.cpp", "printing/PrintPage.h", false, false},
                      RuleCase{"printing/PrintPage.cpp", "reportfiles/RtfText.h", false, false},
                      RuleCase{"forms/FormPage.cpp", "printing/PrintPage.h", false, true},
                      RuleCase{"exchange/ExportFile.cpp", "reportfiles/RtfText.h", false, true},
                      RuleCase{"exchange/ExportFile.cpp", "printing/PrintPage.h", false, false},
                      RuleCase{"spelling/ui/SpellingErrorDlg.cpp", "spelling/SpellChecker.h", false, true},
                      RuleCase{"spelling/ui/SpellingErrorDlg.cpp", "QDialog", true, true},
                      RuleCase{"spelling/SpellChecker.cpp", "common/EditionFolders.h", false, true},
                      RuleCase{"spelling/SpellChecker.cpp", "common/ui/Messages.h", false, false},
                      RuleCase{"spelling/SpellChecker.cpp", "QDialog", true, false},
                      RuleCase{"spelling/SpellChecker.cpp", "QString", true, true},
                      RuleCase{"spelling/SpellChecker.cpp", "spelling/ui/SpellingErrorDlg.h", false, false},
                      // Angle brackets find project headers on the same path: the same rules hold.
                      RuleCase{"printing/PrintPage.cpp", "editor/frame/MainFrame.h", true, false},
                      RuleCase{"common/TextLists.cpp", "common/ui/Messages.h", true, false},
                      RuleCase{"spelling/SpellChecker.cpp", "spelling/ui/SpellingErrorDlg.h", true, false},
                      RuleCase{"forms/FormPage.cpp", "printing/PrintPage.h", true, true},
                      RuleCase{"printing/PrintPage.cpp", "sys/stat.h", true, true},
                      RuleCase{"tests/printing/PrintPageTest.cpp", "gtest/gtest.h", true, true}),
    [](const auto& info) {
        // The word for the include style has to be in the name: common/TextLists.cpp with
        // common/ui/Messages.h is listed both quoted and angled, and gtest refuses two cases of
        // the same name.
        return CaseName(info.param.file, info.param.angled ? "includes angled" : "includes", info.param.include);
    });

TEST(LayeringTest, ReadsQuotedAndAngledIncludesWithTheirLines)
{
    const auto includes = ReadIncludes("// x\n#include \"a/b.h\"\n  #  include <QString>\nint x;\n");
    // The size is asserted and not just expected, because the lines below index both entries and
    // would read past the end of a shorter list.
    ASSERT_EQ(includes.size(), 2u);
    EXPECT_EQ(includes[0].line, 2);
    EXPECT_EQ(includes[0].target, "a/b.h");
    EXPECT_FALSE(includes[0].angled);
    EXPECT_EQ(includes[1].line, 3);
    EXPECT_EQ(includes[1].target, "QString");
    EXPECT_TRUE(includes[1].angled);
}

TEST(LayeringTest, EverySourceFileFollowsTheRules)
{
    // This runs on the real source tree, whose path the build puts into the macro, so the sources
    // must be there when the test runs and not only when it is built.
    const auto violations = FindLayeringViolations(MORAVEL_SOURCE_DIR, IsQtWidgetsHeader);
    // Each broken include becomes a failure of its own, with file, line and the include in its
    // original quotes or brackets, so one run shows all the places to change.
    for (const Violation& v : violations)
        ADD_FAILURE() << v.file << ":" << v.line << ": #include " << (v.angled ? '<' : '"') << v.include
                      << (v.angled ? '>' : '"') << ": " << v.rule;
    EXPECT_TRUE(violations.empty());
}

}  // namespace
