// Export files changed at random: whatever the bytes, the import either
// stages whole inspections whose categories and steps all have their parent
// staged, or refuses the file with one message and stages nothing. More
// rounds: MORAVEL_IMPORT_MUTATION_ROUNDS=N (run it under the sanitizers).
#include <algorithm>
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "tests/exchange/ImportFixture.h"

namespace {

int Rounds()
{
    const char* rounds = std::getenv("MORAVEL_IMPORT_MUTATION_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 60;
}

// Bytes flipped, dropped, added, or a terminator put in or taken out.
std::string Mutated(std::mt19937& random, std::string bytes)
{
    static const char kSpecial[] = {'\xA4', '\xA7', '\r', '\n', ' ', 'T', '\0'};
    for (int edits = 1 + random() % 4; edits > 0; --edits) {
        const size_t at = bytes.empty() ? 0 : random() % bytes.size();
        switch (random() % 5) {
        case 0:
            if (!bytes.empty())
                bytes[at] = static_cast<char>(random());
            break;
        case 1:
            if (!bytes.empty())
                bytes.erase(at, 1 + random() % 8);
            break;
        case 2:
            bytes.insert(at, 1, kSpecial[random() % sizeof kSpecial]);
            break;
        case 3:
            bytes.resize(random() % (bytes.size() + 1));
            break;
        default:  // a stretch repeated
            bytes.insert(at, bytes.substr(at, random() % 40));
        }
    }
    return bytes;
}

TEST_F(ImportTest, MutatedFilesAreStagedWholeOrRefused)
{
    const std::string seed = Banner() + Company() + Inspection() + Category() + Step() + Step() + Category() +
                             Inspection() + Category() + Step();
    std::mt19937 random(22);
    for (int round = 0, rounds = Rounds(); round < rounds; ++round) {
        SCOPED_TRACE(round);
        ExpectStagedWholeOrRefused(Mutated(random, seed));
    }
}

}  // namespace
