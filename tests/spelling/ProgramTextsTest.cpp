// The program's own words pass its own spell check: every text literal of the
// sources that shows or prints (messages, labels, captions, report texts) is
// split into words and each is checked against the starter dictionary. The
// official forms' printed texts stay as the forms give them: of the forms'
// sources only the messages they show are read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "spelling/SpellChecker.h"
#include "tests/spelling/SpellTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Folders whose every text is the program's own.
const char* const kTextFolders[] = {"app",         "editor",   "common",      "spelling/ui", "exchange",
                                    "platform/ui", "printing", "reportfiles", "resources"};
// Sources of official form texts, read for their messages only.
const char* const kFormFolders[] = {"forms"};
const char* const kFormTextFiles[] = {"common/TexasFormTexts.cpp"};
// Calls whose texts are messages.
const char* const kMessageCalls[] = {"Alert(", "AfxMessageBox(", "MessageBox(", "Caution(", "NoRoomMessage("};

// Words the dictionary rightly lacks (compared without regard to case).
const std::set<std::string> kOwnWords = {
    // names: the program, its makers and editions, cities, fonts
    "moravel", "velmora", "tarnwick", "ombrell", "kestrune", "pellacor", "brackwell", "printerce", "maplewood", "arial",
    "serif",
    // key names
    "ctrl",
    // file kinds
    "cdb", "jpg", "bmp", "htm", "txt", "rtf", "dct",
    // short forms on labels and report headings
    "prev", "seq", "def", "lic", "nbr", "com", "pict", "clr", "mpls", "tele", "init",
    // trade words
    "franchisor", "footer", "picklist", "picklists", "tradesperson", "tradespeople", "microbial", "evaluator",
    "exclusions", "delaminated", "transferee",
    // the reports' French headings
    "inspecteur", "composante", "commentaires", "generale", "generales", "immobilier", "adresse", "etape",
    "d'inspection"};

// What is markup in a text: RTF control words, HTML tags, entities and
// attributes, and the "&" that marks a menu's mnemonic letter.
const std::regex kMarkup(R"(\\[a-zA-Z]+-?[0-9]* ?|\\'[0-9a-fA-F]{2}|<[^>]*(>|$)|&[a-z]+;|\b[A-Z]+ ?=)");
const std::regex kMnemonic("&");

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Literal {
    std::string text;
    size_t offset;  // of its opening quote
};

// The string literals of a C++ source, comments and preprocessor lines skipped.
std::vector<Literal> LiteralsOf(const std::string& source)
{
    std::vector<Literal> literals;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '#' && (i == 0 || source[i - 1] == '\n')) {
            i = source.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            i = source.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            i = source.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            ++i;
        } else if (c == '\'') {  // a character literal, '"' or '\'' among them
            for (++i; i < source.size() && source[i] != '\''; ++i)
                if (source[i] == '\\')
                    ++i;
        } else if (c == '"') {
            Literal literal{std::string(), i};
            for (++i; i < source.size() && source[i] != '"'; ++i) {
                if (source[i] != '\\') {
                    literal.text += source[i];
                    continue;
                }
                ++i;  // an escape: a line feed or a code stands for a space
                literal.text += (source[i] == '\\' || source[i] == '"' || source[i] == '\'') ? source[i] : ' ';
                if (source[i] == 'u' || source[i] == 'x')
                    while (i + 1 < source.size() && std::isxdigit(static_cast<unsigned char>(source[i + 1])))
                        ++i;
            }
            literals.push_back(std::move(literal));
        }
    }
    return literals;
}

// Where the arguments of the source's message calls begin and end.
std::vector<std::pair<size_t, size_t>> MessageCallsOf(const std::string& source)
{
    std::vector<std::pair<size_t, size_t>> calls;
    for (const char* call : kMessageCalls) {
        for (size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_'))
                continue;  // part of a longer name
            int depth = 0;
            size_t end = at;
            for (; end < source.size(); ++end) {
                if (source[end] == '(')
                    ++depth;
                else if (source[end] == ')' && --depth == 0)
                    break;
            }
            calls.emplace_back(at, end);
        }
    }
    return calls;
}

bool IsWordCharacter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '\'' || static_cast<unsigned char>(c) >= 0x80;
}

// A literal that is no text: SQL, an identifier, a measuring alphabet, a
// date format, or a key (one word in lower case or in capitals; labels begin
// with a capital or hold a space).
bool IsCode(const std::string& text)
{
    for (const char* mark : {"SELECT ", "INSERT ", "UPDATE ", "DELETE ", "CREATE ", " WHERE ", "PRAGMA ", " = ?",
                             "::", "_", "ABCDEF", "abcdef", "yyyy"})
        if (text.find(mark) != std::string::npos)
            return true;
    if (text.empty() || text.find(' ') != std::string::npos)
        return false;
    return std::islower(static_cast<unsigned char>(text[0])) ||
           std::none_of(text.begin(), text.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

bool IsOwnWord(std::string word)
{
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return kOwnWords.count(word) > 0;
}

// A word to check: letters, no inner capital (an identifier), and not an
// abbreviation in capitals of up to five letters.
bool IsPlainWord(const std::string& word)
{
    bool lower = false;
    int letters = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c >= 0x80)
            return false;  // accented words are the reports' own French texts
        if (std::islower(c))
            lower = true;
        else if (std::isupper(c) && lower)
            return false;
        letters += std::isalpha(c) ? 1 : 0;
    }
    return letters >= 2 && (lower || letters > 5);
}

class ProgramTextsTest : public SpellingTest {
protected:
    void SetUp() override
    {
        SpellingTest::SetUp();
        if (!fs::exists(MORAVEL_STARTER_DICTIONARY))
            GTEST_SKIP() << "the starter dictionary " << MORAVEL_STARTER_DICTIONARY << " has not been built";
        fs::create_directories(device.HostPath("Program Files/Velmora"));
        fs::copy_file(MORAVEL_STARTER_DICTIONARY, device.HostPath("Program Files/Velmora/spell.dct"));
        m_speller = std::make_unique<CSpellChecker>();
        ASSERT_EQ(m_speller->GetDictionaryFolder(), 0);
    }

    // Every word of the texts that fails, with the first place it stands.
    std::map<std::string, std::string> Misspelt(const std::vector<std::pair<std::string, std::string>>& texts)
    {
        std::map<std::string, std::string> failed;
        for (const auto& [literal, place] : texts) {
            if (IsCode(literal))
                continue;
            const std::string text = std::regex_replace(std::regex_replace(literal, kMarkup, " "), kMnemonic, "");
            for (size_t i = 0; i < text.size();) {
                if (!IsWordCharacter(text[i])) {
                    ++i;
                    continue;
                }
                size_t end = i;
                while (end < text.size() && (IsWordCharacter(text[end]) || text[end] == '-'))
                    ++end;
                std::string word = text.substr(i, end - i);
                i = end;
                while (!word.empty() && (word.back() == '\'' || word.back() == '-'))
                    word.pop_back();
                while (!word.empty() && (word.front() == '\'' || word.front() == '-'))
                    word.erase(0, 1);
                std::stringstream parts(word);  // a hyphened word is checked part by part
                for (std::string part; std::getline(parts, part, '-');) {
                    if (!IsPlainWord(part) || IsOwnWord(part) || failed.count(part))
                        continue;
                    if (!m_speller->IsWordOK(CString::FromUtf8(part)))
                        failed.emplace(part, place);
                }
            }
        }
        return failed;
    }

    std::unique_ptr<CSpellChecker> m_speller;
};

// The texts of the program's sources, each with its file and line.
std::vector<std::pair<std::string, std::string>> ProgramTexts()
{
    const fs::path root = MORAVEL_SOURCE_ROOT;
    std::set<fs::path> formTexts;
    for (const char* file : kFormTextFiles)
        formTexts.insert(root / file);
    std::vector<std::pair<std::string, std::string>> texts;
    const auto read = [&](const char* folder, bool messagesOnly) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h")
                continue;
            const bool onlyMessages = messagesOnly || formTexts.count(path);
            const std::string source = ReadFile(path);
            const auto calls = MessageCallsOf(source);
            for (const Literal& literal : LiteralsOf(source)) {
                const bool inMessage = std::any_of(calls.begin(), calls.end(), [&](const auto& call) {
                    return literal.offset > call.first && literal.offset < call.second;
                });
                if (onlyMessages && !inMessage)
                    continue;
                const auto line = std::count(source.begin(), source.begin() + literal.offset, '\n') + 1;
                texts.emplace_back(literal.text, fs::relative(path, root).string() + ":" + std::to_string(line));
            }
        }
    };
    for (const char* folder : kTextFolders)
        read(folder, false);
    for (const char* folder : kFormFolders)
        read(folder, true);
    return texts;
}

TEST_F(ProgramTextsTest, EveryWordTheProgramShowsPassesItsOwnSpellCheck)
{
    const auto texts = ProgramTexts();
    ASSERT_GT(texts.size(), 1000u);  // the sources were found
    std::string report;
    for (const auto& [word, place] : Misspelt(texts))
        report += "  " + word + " (" + place + ")\n";
    EXPECT_EQ(report, "") << "words the spell check does not know:\n" << report;
}

TEST_F(ProgramTextsTest, TheCheckFindsAMisspeltMessage)
{
    const auto failed = Misspelt({{"Delete All Inpsections", "menu"},
                                  {"SELECT Inpsection FROM Step", "sql"},
                                  {"The colour of mould", "British"},
                                  {"Can't open CStepTable", "identifier"},
                                  {"E&xit", "mnemonic"},
                                  {"\\pard\\fs18 The roof is sound, the \\b fllashing\\b0  is not.\\par", "rtf"},
                                  {"<TD VALIGN=TOP>Gutters &amp; downspouts</TD>", "html"}});
    EXPECT_EQ(failed.size(), 4u);
    EXPECT_TRUE(failed.count("fllashing"));
    EXPECT_TRUE(failed.count("Inpsections"));
    EXPECT_TRUE(failed.count("colour"));  // American spelling
    EXPECT_TRUE(failed.count("mould"));
}

}  // namespace
