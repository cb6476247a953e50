// The import fuzz target's seed corpus, replayed: every seed (among them the
// inputs that once broke the import) is staged whole or refused, and runs
// clean under the sanitizers.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/exchange/ImportFixture.h"
#include "tests/support/CaseName.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Seeds()
{
    std::vector<fs::path> seeds;
    if (fs::is_directory(MORAVEL_IMPORT_CORPUS_DIR)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(MORAVEL_IMPORT_CORPUS_DIR))
            if (entry.is_regular_file())
                seeds.push_back(entry.path());
    }
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

std::string Bytes(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::stringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

TEST(ImportCorpusTest, TheCorpusHoldsSeeds)
{
    EXPECT_FALSE(Seeds().empty()) << MORAVEL_IMPORT_CORPUS_DIR;
}

class ImportSeedTest : public ImportTest, public ::testing::WithParamInterface<fs::path> {};

TEST_P(ImportSeedTest, IsStagedWholeOrRefused)
{
    ExpectStagedWholeOrRefused(Bytes(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ImportSeedTest, ::testing::ValuesIn(Seeds()),
                         [](const auto& info) { return CaseName(info.param.filename().string()); });

}  // namespace
