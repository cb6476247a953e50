// Speed of the spelling engine on the starter dictionary: loading it through
// the device folder, checking a 100,000-word text, and suggestions for 1,000
// misspellings; and loading personal word lists of 5,000 and 20,000 words.
// Aims: loading under 50 ms, checking at least as fast as hunspell, a word
// list loading in time in proportion to its length. When hunspell and its en_US dictionary are installed the same
// three run through it too, and the ratios are printed at the end: it loads
// its own American English dictionary, checks the same words (in UTF-8, the
// encoding of its dictionary) and asks suggestions for the same misspellings,
// so both sides answer the same questions on a dictionary of the same
// language.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "platform/files/DeviceFolder.h"
#include "platform/text/Utf8.h"
#include "spelling/SpellEngine.h"
#include "spelling/WordListFile.h"

#ifdef MORAVEL_HUNSPELL_DICTIONARY
#include <hunspell.hxx>

#include "platform/codepage/CodePage.h"
#endif

namespace {

constexpr size_t kTextWords = 100000;
constexpr size_t kMisspellings = 1000;
const char* const kWordList = "/usr/share/dict/american-english";
const char* const kDictionary = "/Program Files/Velmora/spell.dct";

std::vector<std::string> g_words;

// One letter of the word changed, deterministically.
std::string Misspelt(const std::string& word, size_t seed)
{
    std::string wrong = word;
    const size_t at = seed % wrong.size();
    wrong[at] = wrong[at] == 'z' ? 'q' : static_cast<char>('a' + (seed * 7) % 26);
    return wrong;
}

// A text of list words with every tenth word misspelt.
const std::vector<std::string>& Text()
{
    static std::vector<std::string> text = [] {
        std::vector<std::string> words;
        for (size_t i = 0; i < kTextWords; ++i) {
            const std::string& word = g_words[(i * 7919) % g_words.size()];
            words.push_back(i % 10 == 9 ? Misspelt(word, i) : word);
        }
        return words;
    }();
    return text;
}

void Load()
{
    ResetSpellingEngine();
    if (LoadDictionary(kDictionary) != 0) {
        std::fprintf(stderr, "the starter dictionary does not load from %s\n", MORAVEL_STARTER_DIR);
        std::exit(1);
    }
}

void BM_LoadDictionary(benchmark::State& state)
{
    for (auto _ : state)
        Load();
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CheckText(benchmark::State& state)
{
    Load();
    const std::vector<std::string>& text = Text();
    for (auto _ : state) {
        int good = 0;
        for (const std::string& word : text)
            good += CheckWord(word.c_str(), static_cast<int>(word.size()), 0) != 0;
        benchmark::DoNotOptimize(good);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CheckText)->Unit(benchmark::kMillisecond)->UseRealTime();

// Misspelt list words that the engine does not know.
const std::vector<std::string>& Misspellings()
{
    static std::vector<std::string> wrong = [] {
        Load();
        std::vector<std::string> words;
        for (size_t i = 0; words.size() < kMisspellings; ++i) {
            const std::string candidate = Misspelt(g_words[(i * 104729) % g_words.size()], i);
            if (!CheckWord(candidate.c_str(), static_cast<int>(candidate.size()), 0))
                words.push_back(candidate);
        }
        return words;
    }();
    return wrong;
}

void BM_Suggestions(benchmark::State& state)
{
    const std::vector<std::string>& wrong = Misspellings();
    Load();
    for (auto _ : state) {
        for (const std::string& word : wrong)
            MakeSuggestions(word.c_str());
        benchmark::DoNotOptimize(g_nSuggestions);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * wrong.size()));
}
BENCHMARK(BM_Suggestions)->Unit(benchmark::kMillisecond)->UseRealTime();

// A personal word list of that many words alike but for their numbers
// ("term0", "term1", ...), loaded from a throw-away device folder.
void BM_LoadPersonalWords(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("moravel-bench-words-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        std::ofstream list(folder / "newwords.txt", std::ios::binary);
        for (int64_t i = 0; i < state.range(0); ++i)
            list << "term" << i << '\n';
    }
    SetDeviceRoot(folder);
    for (auto _ : state) {
        if (LoadPersonalWords("/newwords.txt", 1) != 0)
            state.SkipWithError("the list did not load whole");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SetDeviceRoot(MORAVEL_STARTER_DIR);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadPersonalWords)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef MORAVEL_HUNSPELL_DICTIONARY
// The word lists are in the ANSI code page; hunspell's dictionary is UTF-8.
std::vector<std::string> ToUtf8(const std::vector<std::string>& words)
{
    std::vector<std::string> utf8;
    utf8.reserve(words.size());
    for (const std::string& word : words)
        utf8.push_back(WideToUtf8(AnsiToWide(word)));
    return utf8;
}

std::unique_ptr<Hunspell> LoadHunspell()
{
    const std::string base = MORAVEL_HUNSPELL_DICTIONARY;
    return std::make_unique<Hunspell>((base + ".aff").c_str(), (base + ".dic").c_str());
}

void BM_HunspellLoadDictionary(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadHunspell());
}
BENCHMARK(BM_HunspellLoadDictionary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HunspellCheckText(benchmark::State& state)
{
    const std::unique_ptr<Hunspell> hunspell = LoadHunspell();
    const std::vector<std::string> text = ToUtf8(Text());
    for (auto _ : state) {
        int good = 0;
        for (const std::string& word : text)
            good += hunspell->spell(word);
        benchmark::DoNotOptimize(good);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_HunspellCheckText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HunspellSuggestions(benchmark::State& state)
{
    const std::unique_ptr<Hunspell> hunspell = LoadHunspell();
    const std::vector<std::string> wrong = ToUtf8(Misspellings());
    for (auto _ : state) {
        size_t offered = 0;
        for (const std::string& word : wrong)
            offered += hunspell->suggest(word).size();
        benchmark::DoNotOptimize(offered);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * wrong.size()));
}
BENCHMARK(BM_HunspellSuggestions)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#endif

}  // namespace

int main(int argc, char** argv)
{
    CString error;
    if (!ReadWordList(kWordList, g_words, error)) {
        std::fprintf(stderr, "%s\n", error.ToUtf8().c_str());
        return 1;
    }
    SetDeviceRoot(MORAVEL_STARTER_DIR);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.AddRatio("LoadPersonalWords, per word, 20,000 words against 5,000", "BM_LoadPersonalWords/20000",
                      "BM_LoadPersonalWords/5000", "about 1", 4.0);
#ifdef MORAVEL_HUNSPELL_DICTIONARY
    for (const char* name : {"LoadDictionary", "CheckText", "Suggestions"})
        reporter.AddRatio(name, std::string("BM_") + name, std::string("BM_Hunspell") + name,
                          std::string(name) == "CheckText" ? "1 or less" : "none, for comparison");
#else
    std::printf("hunspell is not installed (scripts/install-bench-deps): no comparison\n");
#endif
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
