#include "platform/files/PartFiles.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPartMark = ".part-";

std::string PartPrefix(const fs::path& target)
{
    const std::string name = target.filename().string();
    return "." + name + kPartMark;
}

// The process id of "<pid>-<n>", both decimal; 0 for any other text.
pid_t WriterOf(const std::string& suffix)
{
    const size_t dash = suffix.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == suffix.size() || dash > 9)
        return 0;
    if (suffix.find_first_not_of("0123456789-") != std::string::npos || suffix.find('-', dash + 1) != std::string::npos)
        return 0;
    return static_cast<pid_t>(std::stol(suffix.substr(0, dash)));
}

bool IsRunning(pid_t process)
{
    return ::kill(process, 0) == 0 || errno == EPERM;
}

}  // namespace

bool IsPartName(const std::string& name)
{
    return !name.empty() && name.front() == '.' && name.find(kPartMark) != std::string::npos;
}

fs::path PartFileBeside(const fs::path& target)
{
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / (PartPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

namespace {

// The target's part entries whose writer has gone, files or folders.
std::vector<fs::path> LeftParts(const fs::path& target, bool folders)
{
    std::vector<fs::path> left;
    const std::string prefix = PartPrefix(target);
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const pid_t writer = WriterOf(name.substr(prefix.size()));
        std::error_code ignored;
        const bool kind = folders ? it->is_directory(ignored) : it->is_regular_file(ignored);
        if (writer > 0 && !IsRunning(writer) && kind)
            left.push_back(it->path());
    }
    return left;
}

}  // namespace

void RemoveLeftPartFiles(const fs::path& target)
{
    std::error_code ignored;
    for (const fs::path& file : LeftParts(target, false))
        fs::remove(file, ignored);
}

void RemoveLeftPartFolders(const fs::path& target)
{
    std::error_code ignored;
    for (const fs::path& folder : LeftParts(target, true))
        fs::remove_all(folder, ignored);
}
