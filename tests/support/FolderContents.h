// What a folder holds, for tests that compare a folder before and after.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Every entry under the folder, as "relative/path" and, for a file,
// "relative/path=<its bytes>", in name order.
std::vector<std::string> FolderContents(const std::filesystem::path& folder);
