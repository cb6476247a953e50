// Turning a word list into roots with flags ("munching"). Words are taken in
// ascending length, so every root a rule could lead to is decided before the
// word: a word the table accepts already is dropped; a word that a rule
// derives from a kept root gives that root the rule's flag and is dropped;
// any other word becomes a root.
#include "spelling/DictionaryBuilder.h"

#include <algorithm>
#include <unordered_map>

#include "spelling/DictionaryLoader.h"
#include "spelling/SuffixRules.h"
#include "spelling/WordCheck.h"
#include "spelling/WordTable.h"

namespace {

// The roots kept so far, found by their codes as the main table finds words
// (so a root stands for all its case forms).
class CKeptRoots {
public:
    explicit CKeptRoots(std::vector<DictionaryRoot>& roots) : m_roots(roots) {}

    static std::string CodesOf(const char* word, int length)
    {
        BYTE codes[kWordBufferBytes];
        const int count = EncodeWord(word, length, codes);
        return std::string(reinterpret_cast<const char*>(codes), static_cast<size_t>(count));
    }

    int Find(const char* word, int length) const
    {
        const std::string codes = CodesOf(word, length);
        if (codes.empty())
            return -1;
        const auto it = m_index.find(codes);
        return it == m_index.end() ? -1 : it->second;
    }

    void Add(const std::string& word)
    {
        m_index.emplace(CodesOf(word.c_str(), static_cast<int>(word.size())), static_cast<int>(m_roots.size()));
        m_roots.push_back({word, 0});
    }

    DictionaryRoot& operator[](int id) { return m_roots[static_cast<size_t>(id)]; }

private:
    std::vector<DictionaryRoot>& m_roots;
    std::unordered_map<std::string, int> m_index;
};

}  // namespace

CDictionaryBuilder::CDictionaryBuilder(std::vector<std::string> words) : m_words(std::move(words))
{
}

// The words the engine can code and check; the others are counted and left out.
std::vector<std::string> CDictionaryBuilder::KeepCodableWords()
{
    std::vector<std::string> kept;
    for (const std::string& word : m_words) {
        if (word.empty())
            continue;
        ++m_report.inputWords;
        if (static_cast<int>(word.size()) >= kMaxCheckedWordBytes) {
            ++m_report.tooLongWords;
            continue;
        }
        BYTE codes[kWordBufferBytes];
        if (EncodeWord(word.c_str(), static_cast<int>(word.size()), codes) == 0) {
            ++m_report.uncodableWords;
            continue;
        }
        kept.push_back(word);
    }
    return kept;
}

void CDictionaryBuilder::MunchRoots(const std::vector<std::string>& words)
{
    std::vector<std::string> byLength = words;
    std::stable_sort(byLength.begin(), byLength.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    m_roots.clear();
    CKeptRoots kept(m_roots);

    for (const std::string& word : byLength) {
        const char* text = word.c_str();
        const int length = static_cast<int>(word.size());
        if (length == 1 || kept.Find(text, length) >= 0)
            continue;

        auto askKept = [&](const char* root, int rootLength, WORD flag) {
            const int id = kept.Find(root, rootLength);
            if (id < 0)
                return RootAnswer::Missing;
            return (kept[id].flags & flag) ? RootAnswer::WithFlag : RootAnswer::WithoutFlag;
        };
        if (CheckSuffixesWith(text, length, askKept))
            continue;

        // The first kept root the rules reach would accept the word with its flag.
        int derivedFrom = -1;
        WORD derivedFlag = 0;
        auto askDerivable = [&](const char* root, int rootLength, WORD flag) {
            const int id = kept.Find(root, rootLength);
            if (id < 0)
                return RootAnswer::Missing;
            derivedFrom = id;
            derivedFlag = flag;
            return RootAnswer::WithFlag;
        };
        if (CheckSuffixesWith(text, length, askDerivable)) {
            kept[derivedFrom].flags |= derivedFlag;
            continue;
        }
        kept.Add(word);
    }
}

bool CDictionaryBuilder::VerifyAccepted(const std::vector<std::string>& words, CString& error) const
{
    int rejected = 0;
    CString examples;
    for (const std::string& word : words) {
        if (CheckWord(word.c_str(), static_cast<int>(word.size()), 0))
            continue;
        if (++rejected <= 5)
            examples += L" \"" + CString::FromUtf8(word) + L"\"";
    }
    if (rejected == 0)
        return true;
    error.Format(L"The built dictionary rejects %d words of the list:%s", rejected, examples.GetString());
    return false;
}

bool CDictionaryBuilder::Build(std::string& image, CString& error)
{
    m_report = DictionaryBuildReport();
    const LexTables lex = MakeLexTables(m_words);
    const std::string lexOnly = MakeLexOnlyImage(lex);
    if (LoadDictionaryImage(reinterpret_cast<const BYTE*>(lexOnly.data()), lexOnly.size()) != 0) {
        error = L"The lex tables do not load.";
        return false;
    }
    const std::vector<std::string> words = KeepCodableWords();
    MunchRoots(words);
    if (!MakeDictionaryImage(lex, m_roots, image, error))
        return false;
    if (LoadDictionaryImage(reinterpret_cast<const BYTE*>(image.data()), image.size()) != 0) {
        error = L"The built dictionary does not load.";
        return false;
    }

    const MainWordTable& table = GetMainTable();
    m_report.letters = lex.size - 1;
    m_report.pairCodes =
        static_cast<int>(std::count_if(lex.pairs.begin(), lex.pairs.end(), [](BYTE p) { return p != 0 && p != 255; }));
    m_report.roots = static_cast<int>(m_roots.size());
    m_report.entryCount = table.entryCount;
    m_report.stringBytes = static_cast<int>(table.strings.size());
    return VerifyAccepted(words, error);
}
