/*
 * Walks a folder recursively and turns each entry into one text, so two snapshots compare as plain
 * vectors.
 */
#include "tests/support/FolderContents.h"

#include <algorithm>
#include <fstream>
#include <iterator>

std::vector<std::string> FolderContents(const std::filesystem::path& folder)
{
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string line = std::filesystem::relative(entry.path(), folder).string();
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            line += '=';
            line.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        entries.push_back(line);
    }
    // Directory iteration has no fixed order, so without sorting two equal folders could give
    // different vectors.
    std::sort(entries.begin(), entries.end());
    return entries;
}
