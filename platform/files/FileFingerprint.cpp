#include "platform/files/FileFingerprint.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <cerrno>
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

struct FileCloser {
    int fd;
    ~FileCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The hash of the bytes [begin, end) of the file; false when they cannot all
// be read.
bool HashPart(int fd, uint64_t begin, uint64_t end, XXH64_hash_t& hash)
{
    const std::unique_ptr<XXH3_state_t, StateDeleter> state(XXH3_createState());
    if (!state || XXH3_64bits_reset(state.get()) != XXH_OK)
        return false;
    std::vector<char> buffer(kReadBytes);
    for (uint64_t at = begin; at < end;) {
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(buffer.size(), end - at));
        const ssize_t got = ::pread(fd, buffer.data(), wanted, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || XXH3_64bits_update(state.get(), buffer.data(), static_cast<size_t>(got)) != XXH_OK)
            return false;
        at += static_cast<uint64_t>(got);
    }
    hash = XXH3_64bits_digest(state.get());
    return true;
}

}  // namespace

std::string FileFingerprint(const std::filesystem::path& file)
{
    const FileCloser opened{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat status {};
    if (opened.fd < 0 || ::fstat(opened.fd, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    const uint64_t size = static_cast<uint64_t>(status.st_size);
    const uint64_t parts = std::clamp<uint64_t>(size / kPartBytes, 1, kMostParts);
    const uint64_t partBytes = (size / parts + kReadBytes - 1) / kReadBytes * kReadBytes;
    std::vector<XXH64_hash_t> hashes(parts);
    std::vector<char> read(parts, 0);
    {
        std::vector<std::jthread> readers;
        for (uint64_t part = 1; part < parts; ++part)
            readers.emplace_back([&, part] {
                read[part] =
                    HashPart(opened.fd, part * partBytes, std::min(size, (part + 1) * partBytes), hashes[part]);
            });
        read[0] = HashPart(opened.fd, 0, std::min(size, partBytes), hashes[0]);
    }
    struct stat after {};
    if (std::count(read.begin(), read.end(), 0) != 0 || ::fstat(opened.fd, &after) != 0 ||
        after.st_size != status.st_size)
        return {};
    char text[48];
    std::snprintf(text, sizeof text, "%" PRIu64 "-%016" PRIx64, size,
                  static_cast<uint64_t>(XXH3_64bits(hashes.data(), hashes.size() * sizeof hashes[0])));
    return text;
}
