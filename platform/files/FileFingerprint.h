// A fingerprint of a file's bytes: its size and a 64-bit hash of everything
// it holds (XXH3, over parts read at once), as text ("49094656-5d4dd65b…"). Two files with the
// same fingerprint hold the same bytes, save for a chance of one in 2^64.
// Reading a 50 MB file from the page cache takes a few milliseconds.
#pragma once

#include <filesystem>
#include <string>

// Empty when the file cannot be read to its end.
std::string FileFingerprint(const std::filesystem::path& file);
