// The English suffix rules: a word ending in a known suffix is good when the
// root left after taking the suffix off (sometimes with a final "e" or "y"
// put back) carries the flag for that suffix. The rules ask a root lookup, so
// the engine runs them over its main table and the dictionary builder over
// the roots it has kept so far.
#pragma once

#include <array>
#include <cstring>
#include <optional>
#include <type_traits>

#include "platform/text/WinTypes.h"
#include "spelling/WordTable.h"

// Bit i of a root's flag word: the i-th letter of "vnxhygjdtrzspm".
enum SuffixFlag : WORD {
    kFlagV = 0x0001,  // "ive"
    kFlagN = 0x0002,  // "ion", "ication", "en"
    kFlagX = 0x0004,  // "ions", "ications", "ens"
    kFlagH = 0x0008,  // "th", "ieth"
    kFlagY = 0x0010,  // "ly"
    kFlagG = 0x0020,  // "ing"
    kFlagJ = 0x0040,  // "ings"
    kFlagD = 0x0080,  // "ed", "ied"
    kFlagT = 0x0100,  // "est", "iest"
    kFlagR = 0x0200,  // "er", "ier"
    kFlagZ = 0x0400,  // "ers", "iers"
    kFlagS = 0x0800,  // "s", "es", "ies"
    kFlagP = 0x1000,  // "ness", "iness"
    kFlagM = 0x2000,  // "'s"
};

// Per byte value: 1 vowel, 2 one of h s x z, 4 y, 8 apostrophe or letter.
enum LetterClass : BYTE { kClassVowel = 1, kClassHsxz = 2, kClassY = 4, kClassLetter = 8 };
extern const std::array<BYTE, 256> LetterClassTable;

// What a root lookup answers.
enum class RootAnswer { Missing, WithoutFlag, WithFlag };

// Runs the rules on a word of `length` bytes (lower-cased on a copy);
// `askRoot(root, rootLength, flag)` answers for a 0-terminated root.
template <class AskRoot>
class CSuffixRules {
public:
    // A word too long for the copy is left empty, which no rule accepts.
    CSuffixRules(const char* word, int length, AskRoot& askRoot) : m_askRoot(askRoot)
    {
        if (length >= kWordBufferBytes)
            return;
        while (m_length < length && word[m_length] != 0) {
            m_word[m_length] = static_cast<char>(LowerCaseTable[static_cast<unsigned char>(word[m_length])]);
            ++m_length;
        }
    }

    bool Accepts()
    {
        if (m_length < 4)
            return false;
        switch (Back(1)) {
        case 'd':
            return RuleD();
        case 'e':
            return RuleV();
        case 'g':
            return RuleG();
        case 'h':
            return RuleH();
        case 'n':
            return RuleN();
        case 'r':
            return RuleR();
        case 's':
            return RulesS();
        case 't':
            return RuleT();
        case 'y':
            return RuleY();
        default:
            return false;
        }
    }

private:
    // A step either ends the rule with an answer or lets it go on.
    using Step = std::optional<bool>;

    // The letter `k` places from the end (1 = the last); 0 before the start,
    // which is no vowel and none of the letters the rules test for.
    char Back(int k) const { return k <= m_length ? m_word[m_length - k] : 0; }
    bool EndsWith(const char* suffix) const
    {
        const int n = static_cast<int>(std::strlen(suffix));
        return n <= m_length && std::memcmp(m_word + m_length - n, suffix, static_cast<size_t>(n)) == 0;
    }
    static bool IsVowel(char c) { return LetterClassTable[static_cast<unsigned char>(c)] & kClassVowel; }
    static bool IsHsxz(char c) { return LetterClassTable[static_cast<unsigned char>(c)] & kClassHsxz; }
    // A consonant-like letter before "i" or "y": anything that is no vowel.
    bool NoVowelAt(int k) const { return !IsVowel(Back(k)); }

    // The word without its last `drop` letters, plus `tail` when not 0.
    RootAnswer Ask(int drop, char tail, WORD flag)
    {
        if (drop > m_length)
            return RootAnswer::Missing;  // more letters than the word has
        char root[kWordBufferBytes];
        int n = m_length - drop;
        std::memcpy(root, m_word, static_cast<size_t>(n));
        if (tail != 0)
            root[n++] = tail;
        root[n] = 0;
        return m_askRoot(root, n, flag);
    }
    // Try: accept when the root has the flag, else go on.
    Step Try(int drop, char tail, WORD flag)
    {
        if (Ask(drop, tail, flag) == RootAnswer::WithFlag)
            return true;
        return std::nullopt;
    }
    // Settle: a root that is there decides; a missing one lets the rule go on.
    Step Settle(int drop, char tail, WORD flag)
    {
        const RootAnswer answer = Ask(drop, tail, flag);
        if (answer == RootAnswer::Missing)
            return std::nullopt;
        return answer == RootAnswer::WithFlag;
    }
    // Last: the root decides, there or not.
    bool Last(int drop, char tail, WORD flag) { return Ask(drop, tail, flag) == RootAnswer::WithFlag; }

    bool RuleV()
    {
        if (!EndsWith("ive"))
            return false;
        if (Step s = Settle(3, 'e', kFlagV))
            return *s;
        if (Back(4) == 'e')
            return false;
        return Last(3, 0, kFlagV);
    }

    bool RuleG()
    {
        if (!EndsWith("ing"))
            return false;
        if (Step s = Try(3, 'e', kFlagG))
            return *s;
        if (m_length < 5 || Back(4) == 'e')
            return false;
        return Last(3, 0, kFlagG);
    }

    bool RuleD()
    {
        if (!EndsWith("ed"))
            return false;
        if (Step s = Try(1, 0, kFlagD))
            return *s;
        const char c = Back(3);
        if (c == 'i' && NoVowelAt(4)) {
            if (Step s = Try(3, 'y', kFlagD))
                return *s;
        }
        if (c == 'e' || (c == 'y' && NoVowelAt(4)))
            return false;
        return Last(2, 0, kFlagD);
    }

    bool RuleT()
    {
        if (!EndsWith("est"))
            return false;
        if (Step s = Try(2, 0, kFlagT))
            return *s;
        if (m_length < 5)
            return false;
        const char c = Back(4);
        if (c == 'i' && NoVowelAt(5))
            return Last(4, 'y', kFlagT);
        if (c == 'e' || (c == 'y' && NoVowelAt(5)))
            return false;
        return Last(3, 0, kFlagT);
    }

    bool RuleR()
    {
        if (!EndsWith("er"))
            return false;
        if (Step s = Try(1, 0, kFlagR))
            return *s;
        const char c = Back(3);
        if (c == 'i' && NoVowelAt(4))
            return Last(3, 'y', kFlagR);
        if (c == 'e' || (c == 'y' && NoVowelAt(4)))
            return false;
        return Last(2, 0, kFlagR);
    }

    bool RuleH()
    {
        if (!EndsWith("th"))
            return false;
        if (Back(4) == 'i' && Back(3) == 'e')
            return Last(4, 'y', kFlagH);
        if (Back(3) == 'y')
            return false;
        return Last(2, 0, kFlagH);
    }

    bool RuleY()
    {
        if (!EndsWith("ly"))
            return false;
        return Last(2, 0, kFlagY);
    }

    bool RuleN()
    {
        if (EndsWith("en")) {
            if (Back(3) == 'e' || Back(3) == 'y')
                return false;
            return Last(2, 0, kFlagN);
        }
        if (!EndsWith("ion"))
            return false;
        if (Step s = Settle(3, 'e', kFlagN))
            return *s;
        if (EndsWith("ication"))
            return Last(7, 'y', kFlagN);
        return false;
    }

    bool RulesS()
    {
        const char c = Back(2);
        if (c == '\'')
            return Last(2, 0, kFlagM);
        if (!IsHsxz(c) && c != 'y') {
            if (Step s = Try(1, 0, kFlagS))
                return *s;
        }
        switch (c) {
        case 'y':
            return IsVowel(Back(3)) && Last(1, 0, kFlagS);
        case 'e':
            if (IsHsxz(Back(3)))
                return Last(2, 0, kFlagS);
            if (Back(3) == 'i' && NoVowelAt(4))
                return Last(3, 'y', kFlagS);
            return false;
        case 's':
            return RuleP();
        case 'r':
            return RuleZ();
        case 'g':
            return RuleJ();
        case 'n':
            return RuleX();
        default:
            return false;
        }
    }

    bool RuleP()
    {
        if (m_length < 5 || !EndsWith("ness"))
            return false;
        const char c = Back(5);
        if (c == 'i' && NoVowelAt(6)) {
            if (Step s = Settle(5, 'y', kFlagP))
                return *s;
        }
        if (c == 'y' && NoVowelAt(6))
            return false;
        return Last(4, 0, kFlagP);
    }

    bool RuleZ()
    {
        if (!EndsWith("ers"))
            return false;
        if (Step s = Try(2, 0, kFlagZ))
            return *s;
        if (Back(4) == 'e')
            return false;
        if (Back(4) == 'i' && NoVowelAt(5))
            return Last(4, 'y', kFlagZ);
        return Last(3, 0, kFlagZ);
    }

    bool RuleJ()
    {
        if (!EndsWith("ings"))
            return false;
        if (Step s = Settle(4, 'e', kFlagJ))
            return *s;
        if (m_length < 5 || Back(5) == 'e')
            return false;
        return Last(4, 0, kFlagJ);
    }

    bool RuleX()
    {
        if (EndsWith("ens") && Back(4) != 'e' && Back(4) != 'y')
            return Last(3, 0, kFlagX);
        if (!EndsWith("ions"))
            return false;
        if (Step s = Try(4, 'e', kFlagX))
            return *s;
        if (m_length >= 8 && EndsWith("ications"))
            return Last(8, 'y', kFlagX);
        return false;
    }

    AskRoot& m_askRoot;
    char m_word[kWordBufferBytes] = {};
    int m_length = 0;
};

// True when a suffix rule accepts the word, with roots answered by askRoot.
template <class AskRoot>
bool CheckSuffixesWith(const char* word, int length, AskRoot&& askRoot)
{
    CSuffixRules<std::remove_reference_t<AskRoot>> rules(word, length, askRoot);
    return rules.Accepts();
}
