#include "platform/files/PartFiles.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPartMark = ".part-";

std::string MarkedPrefix(const fs::path& target, const std::string& mark)
{
    std::string prefix(".");
    prefix += target.filename().string();
    prefix += mark;
    return prefix;
}

std::string PartPrefix(const fs::path& target)
{
    return MarkedPrefix(target, kPartMark);
}

// The process id of "<pid>-<n>", or of "<pid>-<n>-<m>"... with as many
// numbers as the mark's writer puts after its id: decimal numbers between
// single dashes. 0 for any other text.
pid_t WriterOf(const std::string& suffix, int numbersAfterId)
{
    const bool numbersAndDashes = !suffix.empty() && suffix.find_first_not_of("0123456789-") == std::string::npos &&
                                  suffix.front() != '-' && suffix.back() != '-' &&
                                  suffix.find("--") == std::string::npos;
    if (!numbersAndDashes || std::count(suffix.begin(), suffix.end(), '-') != numbersAfterId)
        return 0;
    const size_t dash = suffix.find('-');
    if (dash == std::string::npos || dash > 9)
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

// How a writer names its unfinished file: its mark, and how many numbers
// follow its process id.
struct WriteNaming {
    std::string mark;
    int numbersAfterId;
};

const WriteNaming kPartNaming{kPartMark, 1};

// The entries of the folder that are unfinished writes of the naming whose
// writer has gone, of the kind asked; with a prefix, only those of that
// target.
std::vector<fs::path> LeftWrites(const fs::path& folder, const std::string& prefix, const WriteNaming& naming,
                                 PartKind kind)
{
    std::vector<fs::path> left;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!prefix.empty() ? name.compare(0, prefix.size(), prefix) != 0 : !IsPartName(name))
            continue;
        const size_t mark = name.rfind(naming.mark);
        const pid_t writer = WriterOf(name.substr(mark + naming.mark.size()), naming.numbersAfterId);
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
    RemoveAll(LeftWrites(target.parent_path(), PartPrefix(target), kPartNaming, PartKind::File));
}

void RemoveLeftPartFolders(const fs::path& target)
{
    RemoveAll(LeftWrites(target.parent_path(), PartPrefix(target), kPartNaming, PartKind::Folder));
}

void RemoveLeftPartsIn(const fs::path& folder, PartKind kind)
{
    RemoveAll(LeftWrites(folder, std::string(), kPartNaming, kind));
}

void RemoveLeftMarkedFiles(const fs::path& target, const std::string& mark, int numbersAfterId)
{
    const WriteNaming naming{mark, numbersAfterId};
    RemoveAll(LeftWrites(target.parent_path(), MarkedPrefix(target, mark), naming, PartKind::File));
}
