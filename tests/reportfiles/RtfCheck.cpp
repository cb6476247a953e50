/*
 * Walks the RTF bytes once from front to back, gathering visible text, control words and pictures
 * until the input ends or a first problem is recorded. Each step takes a brace, a control word or
 * one character, and a flag stack with one entry per open group decides where its text goes.
 * Control words act as soon as they are read, and those that need what follows them, such as a
 * Unicode fallback or picture data, move the shared read position on themselves. The counting
 * functions at the end work on the finished result or on the raw string.
 */
#include "tests/reportfiles/RtfCheck.h"

#include <algorithm>
#include <cctype>

#include "platform/codepage/CodePage.h"

namespace {

// The five bytes above 127 to which Windows-1252 assigns no character; HexCharacter turns them
// down before it converts.
bool IsUndefinedAnsi(unsigned char byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// Uppercase digits give -1 too, which is how both the \' escapes and the picture data are held to
// lowercase.
int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

// The byte of a "\'hh" at the text given; -1 without two lowercase digits.
int HexCharacterAt(const std::string& rtf, size_t at)
{
    if (at + 1 >= rtf.size())
        return -1;
    const int high = HexValue(rtf[at]);
    const int low = HexValue(rtf[at + 1]);
    // "fc" gives 15 * 16 + 12 = 252.
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// Keeps its state across steps and never resets it, so one Reader serves one Run.
class Reader {
public:
    explicit Reader(const std::string& rtf) : m_rtf(rtf) {}

    RtfCheck Run()
    {
        // rfind from position 0 can match only at the very start. m_at stays at 0, so the opening
        // brace and \rtf1 still go through Step and open the root group.
        if (m_rtf.rfind("{\\rtf1", 0) != 0)
            return Fail("the file does not start with {\\rtf1");
        // Every Step either moves m_at on or records a problem, so the loop ends.
        while (m_at < m_rtf.size() && m_result.problem.empty())
            Step();
        if (m_result.problem.empty() && !m_skip.empty())
            Fail("groups left open at the end");
        // A high surrogate in last place has no later character to flush it.
        FlushSurrogate();
        return m_result;
    }

private:
    // Only the first problem is kept. The position is where reading stood at that moment, which
    // can be just past the byte at fault.
    RtfCheck Fail(const std::string& problem)
    {
        if (m_result.problem.empty())
            m_result.problem = problem + " (at byte " + std::to_string(m_at) + ")";
        return m_result;
    }

    bool Skipping() const { return !m_skip.empty() && m_skip.back(); }
    // In a page header or footer, apart from the running text.
    bool Aside() const { return !m_aside.empty() && m_aside.back(); }

    void Text(wchar_t ch)
    {
        // An unpaired high surrogate came earlier in the file, so it goes out before this
        // character.
        FlushSurrogate();
        if (Skipping())
            return;
        m_result.text += ch;
        if (Aside())
            return;
        m_result.runningText += ch;
        const bool blank = ch == L' ' || ch == L'\n' || ch == L'\t' || ch == L'|';
        // In "end\sect Next" the "d" sets m_afterWord, Break turns that into m_breakAfterWord, and
        // the "N" counts one. With a blank before \sect, m_afterWord is already false and nothing
        // is counted.
        if (m_breakAfterWord && !blank)
            ++m_result.wordsJoinedByBreaks;
        m_breakAfterWord = false;
        m_afterWord = !blank;
    }

    // A column or section break after a word, before the next text.
    void Break()
    {
        if (Skipping() || Aside())
            return;
        m_breakAfterWord = m_afterWord;
        m_afterWord = false;
    }

    void Step()
    {
        const auto ch = static_cast<unsigned char>(m_rtf[m_at]);
        if (ch == '{') {
            // A new group starts with its parent's flags, so whatever is nested in a skipped group
            // or a header stays so. Both stacks are pushed and popped together, and closing the
            // group brings the parent's flags back.
            m_skip.push_back(Skipping());
            m_aside.push_back(Aside());
            m_groupStart = true;
            ++m_at;
            return;
        }
        if (ch == '}') {
            if (m_skip.empty()) {
                Fail("a group closes that was never opened");
                return;
            }
            m_skip.pop_back();
            m_aside.pop_back();
            ++m_at;
            // With the root group gone, anything left, even a line break, is a problem.
            if (m_skip.empty() && m_at != m_rtf.size())
                Fail("the root group closes before the end");
            return;
        }
        if (ch == '\\') {
            ControlWord();
            return;
        }
        m_groupStart = false;
        ++m_at;
        // Raw line breaks only wrap the file and are not text; paragraphs come from \par.
        if (ch == '\r' || ch == '\n')
            return;
        if (ch < 0x20 || ch == 0x7F) {
            Fail("a raw control byte");
            return;
        }
        if (ch > 0x7F) {
            Fail("a raw byte above 127");
            return;
        }
        Text(static_cast<wchar_t>(ch));
    }

    // "\'hh": a character of Windows-1252 by its byte.
    void HexCharacter()
    {
        const int byte = HexCharacterAt(m_rtf, m_at);
        if (byte < 0) {
            Fail("a \\' without two lowercase hexadecimal digits");
            return;
        }
        m_at += 2;
        // Plain ASCII must not be written this way: "\'41" fails although 0x41 is a letter.
        if (byte < 0x80 || IsUndefinedAnsi(static_cast<unsigned char>(byte))) {
            Fail("a \\' that is no Windows-1252 character above 127");
            return;
        }
        Text(AnsiToWide(std::string(1, static_cast<char>(byte)))[0]);
    }

    void ControlWord()
    {
        ++m_at;
        if (m_at >= m_rtf.size()) {
            Fail("a backslash at the end");
            return;
        }
        const char next = m_rtf[m_at];
        // Escaped braces are text and leave the group stacks alone.
        if (next == '\\' || next == '{' || next == '}') {
            ++m_at;
            m_groupStart = false;
            Text(static_cast<wchar_t>(next));
            return;
        }
        if (next == '\'') {
            ++m_at;
            m_groupStart = false;
            HexCharacter();
            return;
        }
        // A control symbol is one character long and adds no text. Only "\*" directly after the
        // opening brace marks its group as skipped.
        if (!std::islower(static_cast<unsigned char>(next))) {
            ++m_at;
            if (next == '*' && m_groupStart && !m_skip.empty())
                m_skip.back() = true;
            m_groupStart = false;
            return;
        }
        // Readers take letters of either case into a control word, so text
        // that follows a word without a blank runs into it.
        std::string word;
        while (m_at < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf[m_at])))
            word += m_rtf[m_at++];
        if (std::any_of(word.begin(), word.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); })) {
            Fail("text runs into the control word \\" + word);
            return;
        }
        std::string number;
        if (m_at < m_rtf.size() && m_rtf[m_at] == '-')
            number += m_rtf[m_at++];
        while (m_at < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf[m_at])))
            number += m_rtf[m_at++];
        // One blank ends the word and belongs to it; a second blank would be text.
        if (m_at < m_rtf.size() && m_rtf[m_at] == ' ')
            ++m_at;
        m_result.words.push_back(word + number);
        // Runs before m_groupStart is cleared, since Word tests it, and after the blank is taken,
        // so that Unicode and Picture find m_at on their fallback or data.
        Word(word, number);
        m_groupStart = false;
    }

    void Word(const std::string& word, const std::string& number)
    {
        // These words mark a group only as its first word; the mark lasts until that group closes.
        if (m_groupStart && (word == "header" || word == "footer") && !m_aside.empty())
            m_aside.back() = true;
        if (m_groupStart && (word == "fonttbl" || word == "colortbl" || word == "stylesheet") && !m_skip.empty())
            m_skip.back() = true;
        if (word == "par" || word == "row")
            Text(L'\n');
        if (word == "tab")
            Text(L'\t');
        if (word == "cell")
            Text(L'|');
        if (word == "column" || word == "sect")
            Break();
        // The goals wait here for the blip word, so they must stand before it in the file.
        if (word == "picwgoal")
            m_widthGoal = std::stoi(number);
        if (word == "pichgoal")
            m_heightGoal = std::stoi(number);
        if (word == "u")
            Unicode(number);
        if (word == "jpegblip" || word == "pngblip")
            Picture(word);
    }

    void Unicode(const std::string& number)
    {
        // m_at is just past the number and its blank, if there was one, so the fallback must start
        // exactly here.
        if (number.empty() || m_rtf.compare(m_at, 4, "\\'3f") != 0) {
            Fail("a \\u word without its number and its fallback \\'3f");
            return;
        }
        m_at += 4;
        // RTF writes units above 32767 as negative numbers: -10179 becomes 55357, which is 0xD83D.
        const auto unit = static_cast<unsigned>(static_cast<unsigned short>(std::stoi(number)));
        if (unit >= 0xD800 && unit < 0xDC00) {
            // A second high surrogate in a row leaves the first unpaired, so that one goes out
            // alone.
            FlushSurrogate();
            m_highSurrogate = unit;
            return;
        }
        if (unit >= 0xDC00 && unit < 0xE000 && m_highSurrogate) {
            // 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            const unsigned code = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00);
            // Cleared before Text, which would otherwise flush the high half ahead of the joined
            // character.
            m_highSurrogate = 0;
            Text(static_cast<wchar_t>(code));
            return;
        }
        Text(static_cast<wchar_t>(unit));
    }

    void FlushSurrogate()
    {
        if (!m_highSurrogate)
            return;
        const unsigned unit = m_highSurrogate;
        m_highSurrogate = 0;
        if (!Skipping())
            m_result.text += static_cast<wchar_t>(unit);
    }

    // Called with m_at on the first digit. The data run to the next closing brace, and a blank,
    // line break or further control word among them is a problem. A picture that fails is not
    // added.
    void Picture(const std::string& blip)
    {
        RtfPictureFound picture;
        picture.blip = blip;
        picture.widthGoal = m_widthGoal;
        picture.heightGoal = m_heightGoal;
        picture.skippable = Skipping();
        // Cleared so that a later picture without goals reports 0 and not these sizes.
        m_widthGoal = m_heightGoal = 0;
        const size_t end = m_rtf.find('}', m_at);
        if (end == std::string::npos) {
            Fail("picture data without an end");
            return;
        }
        const std::string hex = m_rtf.substr(m_at, end - m_at);
        if (hex.size() % 2 != 0) {
            Fail("picture data of odd length");
            return;
        }
        for (size_t i = 0; i < hex.size(); i += 2) {
            const int high = HexValue(hex[i]);
            const int low = HexValue(hex[i + 1]);
            if (high < 0 || low < 0) {
                Fail("picture data that are not lowercase hexadecimal pairs");
                return;
            }
            picture.bytes.append(static_cast<char>(high * 16 + low));
        }
        m_result.pictures.push_back(picture);
        // Left on the closing brace, so the next Step closes the picture's group.
        m_at = end;
    }

    const std::string& m_rtf;
    size_t m_at = 0;
    std::vector<bool> m_skip;  // one entry per open group: its text is not shown
    std::vector<bool> m_aside;
    bool m_groupStart = false;
    // 0 means none is waiting, which no high surrogate can equal.
    unsigned m_highSurrogate = 0;
    bool m_afterWord = false;       // the last text was no blank
    bool m_breakAfterWord = false;  // a break came after a word
    int m_widthGoal = 0;
    int m_heightGoal = 0;
    RtfCheck m_result;
};

}  // namespace

int RtfCheck::CountWord(const std::string& word) const
{
    // The whole entry must match, number included: "fs" does not count "fs24", nor "par" "pard".
    return static_cast<int>(std::count(words.begin(), words.end(), word));
}

RtfCheck CheckRtf(const std::string& rtf)
{
    return Reader(rtf).Run();
}

int RowDefinitionsWithoutACell(const RtfCheck& check)
{
    int empty = 0;
    bool open = false;  // a definition waits for its first cell
    for (const std::string& word : check.words) {
        if (word == "trowd" || word == "sect") {
            // A new definition or a section break settles the one before it: "trowd", "trowd",
            // "cell" gives 1, for the first.
            empty += open ? 1 : 0;
            open = word == "trowd";
        } else if (word == "cell") {
            open = false;
        }
    }
    // A definition still waiting at the end of the file counts as well.
    return empty + (open ? 1 : 0);
}

int CountOf(const std::string& haystack, const std::string& fragment)
{
    int count = 0;
    // Searching on from the next byte counts overlapping matches too: "aa" is found twice in
    // "aaa".
    for (size_t at = haystack.find(fragment); at != std::string::npos; at = haystack.find(fragment, at + 1))
        ++count;
    return count;
}
