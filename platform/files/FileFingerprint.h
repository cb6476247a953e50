// A fingerprint of a file's bytes: its size and a 64-bit hash of everything
// it holds (XXH3, over parts read at once), as text ("49094656-5d4dd65b…").
// Two files with the same fingerprint hold the same bytes, save for a chance
// of one in 2^64. A 50 MB file in the page cache takes a few milliseconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// Reads `bytes` bytes at `offset` into the buffer; false when it cannot.
// Called from several threads at once.
using FileByteReader = std::function<bool(char* buffer, size_t bytes, uint64_t offset)>;

// The fingerprint of a file of `size` bytes read through `read`; empty when
// a read fails.
std::string FileFingerprint(uint64_t size, const FileByteReader& read);

// The fingerprint of a file on the host; empty when it cannot be read.
std::string FileFingerprintOf(const std::filesystem::path& file);
