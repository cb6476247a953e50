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

// The entries of the folder that are parts whose writer has gone, of the
// kind asked; with a prefix, only the parts of that target.
std::vector<fs::path> LeftParts(const fs::path& folder, const std::string& prefix, PartKind kind)
{
    std::vector<fs::path> left;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!prefix.empty() ? name.compare(0, prefix.size(), prefix) != 0 : !IsPartName(name))
            continue;
        const size_t mark = name.rfind(kPartMark);
        const pid_t writer = WriterOf(name.substr(mark + std::string(kPartMark).size()));
        // As the entry is itself: a link of a part's name is no writer's.
        std::error_code ignored;
        const fs::file_type type = it->symlink_status(ignored).type();
        const bool isFolder = type == fs::file_type::directory;
        const bool isFile = type == fs::file_type::regular;
        const bool wanted = kind == PartKind::Either   ? isFolder || isFile
                            : kind == PartKind::Folder ? isFolder
                                                       : isFile;
        if (writer > 0 && !IsRunning(writer) && wanted)
            left.push_back(it->path());
    }
    return left;
}

void RemoveAll(const std::vector<fs::path>& entries)
{
    std::error_code ignored;
    for (const fs::path& entry : entries)
        fs::remove_all(entry, ignored);
}

}  // namespace

void RemoveLeftPartFiles(const fs::path& target)
{
    RemoveAll(LeftParts(target.parent_path(), PartPrefix(target), PartKind::File));
}

void RemoveLeftPartFolders(const fs::path& target)
{
    RemoveAll(LeftParts(target.parent_path(), PartPrefix(target), PartKind::Folder));
}

void RemoveLeftPartsIn(const fs::path& folder, PartKind kind)
{
    RemoveAll(LeftParts(folder, std::string(), kind));
}
