// Speed of the spelling engine on the starter dictionary: loading it through
// the device folder, checking a 100,000-word text, and suggestions for 1,000
// misspellings. Aims: loading under 50 ms, checking at the speed of a lookup.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/DeviceFolder.h"
#include "spelling/SpellEngine.h"
#include "spelling/WordListFile.h"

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
    for (auto _ : state) Load();
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

void BM_CheckText(benchmark::State& state)
{
    Load();
    const std::vector<std::string>& text = Text();
    for (auto _ : state) {
        int good = 0;
        for (const std::string& word : text) good += CheckWord(word.c_str(), static_cast<int>(word.size()), 0) != 0;
        benchmark::DoNotOptimize(good);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CheckText)->Unit(benchmark::kMillisecond);

void BM_Suggestions(benchmark::State& state)
{
    Load();
    std::vector<std::string> wrong;
    for (size_t i = 0; wrong.size() < kMisspellings; ++i) {
        const std::string candidate = Misspelt(g_words[(i * 104729) % g_words.size()], i);
        if (!CheckWord(candidate.c_str(), static_cast<int>(candidate.size()), 0)) wrong.push_back(candidate);
    }
    for (auto _ : state) {
        for (const std::string& word : wrong) MakeSuggestions(word.c_str());
        benchmark::DoNotOptimize(g_nSuggestions);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * wrong.size()));
}
BENCHMARK(BM_Suggestions)->Unit(benchmark::kMillisecond);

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
