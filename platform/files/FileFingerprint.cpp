/*
 * Turns a file's size and contents into a short text, or into empty text when a read fails.
 * FileFingerprintOf opens the file and supplies a reader over its descriptor; FileFingerprint
 * splits the range into parts, hashes them in parallel and then hashes the list of part hashes.
 * The split is thus part of the result: changing any of the three constants can change the
 * fingerprint of an unchanged file.
 */
#include "platform/files/FileFingerprint.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A large file is read in up to four parts at once, each on a thread of its
// own: reading from the page cache is most of the cost, and it divides.
constexpr uint64_t kPartBytes = 8u << 20;
constexpr uint64_t kMostParts = 4;
constexpr size_t kReadBytes = 1u << 20;

struct StateDeleter {
    void operator()(XXH3_state_t* state) const { XXH3_freeState(state); }
};

// The hash of the bytes [begin, end); false when they cannot all be read.
bool HashPart(const FileByteReader& read, uint64_t begin, uint64_t end, XXH64_hash_t& hash)
{
    const std::unique_ptr<XXH3_state_t, StateDeleter> state(XXH3_createState());
    if (!state || XXH3_64bits_reset(state.get()) != XXH_OK)
        return false;
    std::vector<char> buffer(kReadBytes);
    // With begin equal to end nothing is read, so an empty file still gets the digest of no input.
    for (uint64_t at = begin; at < end;) {
        const size_t bytes = static_cast<size_t>(std::min<uint64_t>(buffer.size(), end - at));
        if (!read(buffer.data(), bytes, at) || XXH3_64bits_update(state.get(), buffer.data(), bytes) != XXH_OK)
            return false;
        at += bytes;
    }
    hash = XXH3_64bits_digest(state.get());
    return true;
}

}  // namespace

std::string FileFingerprint(uint64_t size, const FileByteReader& read)
{
    // 20 MiB gives 2 parts, and 100 MiB is held to 4. The lower bound of 1 also keeps the next
    // line from dividing by zero.
    const uint64_t parts = std::clamp<uint64_t>(size / kPartBytes, 1, kMostParts);
    const uint64_t partBytes = (size / parts + kReadBytes - 1) / kReadBytes * kReadBytes;
    std::vector<XXH64_hash_t> hashes(parts);
    // Chars, not bools: vector<bool> packs flags into shared bytes, which the threads could not
    // write independently.
    std::vector<char> done(parts, 0);
    {
        // The jthreads join when this block ends, so the flags and hashes are complete before they
        // are looked at.
        std::vector<std::jthread> readers;
        for (uint64_t part = 1; part < parts; ++part)
            readers.emplace_back([&, part] {
                done[part] = HashPart(read, part * partBytes, std::min(size, (part + 1) * partBytes), hashes[part]);
            });
        done[0] = HashPart(read, 0, std::min(size, partBytes), hashes[0]);
    }
    if (std::count(done.begin(), done.end(), 0) != 0)
        return {};
    char text[48];
    std::snprintf(text, sizeof text, "%" PRIu64 "-%016" PRIx64, size,
                  static_cast<uint64_t>(XXH3_64bits(hashes.data(), hashes.size() * sizeof hashes[0])));
    return text;
}

std::string FileFingerprintOf(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat status {};
    std::string fingerprint;
    if (::fstat(fd, &status) == 0 && status.st_size >= 0)
        fingerprint =
            FileFingerprint(static_cast<uint64_t>(status.st_size), [fd](char* buffer, size_t bytes, uint64_t offset) {
                while (bytes > 0) {
                    const ssize_t got = ::pread(fd, buffer, bytes, static_cast<off_t>(offset));
                    // A short read is continued, but zero means the file ended before the size
                    // fstat gave, so it counts as a failure.
                    if (got <= 0)
                        return false;
                    buffer += got;
                    bytes -= static_cast<size_t>(got);
                    offset += static_cast<uint64_t>(got);
                }
                return true;
            });
    ::close(fd);
    return fingerprint;
}
